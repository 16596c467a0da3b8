#pragma once

// The system's web browser.
//
// Only web addresses (http and https) are handed over: a link from a setting or from
// downloaded data must not start whatever program the system keeps for another scheme, so
// every other link ("market:" store links, files, scripts) is refused with a log line, and a
// browser that cannot be started is logged as well. Until a launcher is installed (the
// windowed desktop installs SDL's) no browser exists: tests and headless runs open nothing,
// they only log the link's fate.

#include <functional>
#include <string>

namespace runtime {

class Browser {
public:
    /// Hands a web address to the system; false, with a message in `error`, on failure.
    using Launcher = std::function<bool(const std::string& url, std::string& error)>;

    enum class Outcome { Opened, Refused, Failed, NoBrowser };

    /// Opens `url` in the browser when it is a web address.
    static Outcome open(const std::string& url);
    /// Whether `url` is an http or https address (the scheme in any case).
    static bool isWebAddress(const std::string& url);
    /// Installs the launcher; an empty one means no browser.
    static void setLauncher(Launcher launcher);
    /// SDL_OpenURL: the system's default browser.
    static Launcher sdlLauncher();
};

}  // namespace runtime
