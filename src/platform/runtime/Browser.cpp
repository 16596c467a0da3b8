/*
 * Decides whether a link may leave the program and hands it to a replaceable launcher function. A
 * link passes the scheme check first, then the check for an installed launcher, then the launch
 * itself, and each failing stage logs a line and returns its own outcome. The launcher is
 * process-wide state that starts empty.
 */
#include "platform/runtime/Browser.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/runtime/Console.h"

namespace runtime {

namespace {

Browser::Launcher& launcher() {
    static Browser::Launcher installed;
    return installed;
}

constexpr std::size_t kLongestSchemeLogged = 16;

/// The link's scheme for the log, never the rest of the link (it may come from outside).
std::string schemeOf(const std::string& url) {
    const std::size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0 || colon > kLongestSchemeLogged) return "?";
    const std::string scheme = url.substr(0, colon);
    const bool plain = std::all_of(scheme.begin(), scheme.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    });
    return plain ? scheme : "?";
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only `text` is lowered, so `prefix` must already be in lower case.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool Browser::isWebAddress(const std::string& url) {
    for (const std::string prefix : {"http://", "https://"}) {
        if (startsWithNoCase(url, prefix) && url.size() > prefix.size()) return true;
    }
    return false;
}

Browser::Outcome Browser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        Console::log("Browser", "a \"" + schemeOf(url) +
                                    ":\" link is not opened: only http and https links open here");
        return Outcome::Refused;
    }
    // Works on a copy, so a launcher that calls setLauncher() does not destroy itself while it
    // runs.
    Launcher current = launcher();
    if (!current) {
        Console::log("Browser", "no browser in this run: the link is not opened");
        return Outcome::NoBrowser;
    }
    std::string error;
    if (!current(url, error)) {
        Console::log("Browser", "the browser did not open: " + error);
        return Outcome::Failed;
    }
    return Outcome::Opened;
}

void Browser::setLauncher(Launcher installed) {
    launcher() = std::move(installed);
}

Browser::Launcher Browser::sdlLauncher() {
    return [](const std::string& url, std::string& error) {
#if SDL_VERSION_ATLEAST(2, 0, 14)
        if (SDL_OpenURL(url.c_str()) == 0) return true;
        error = SDL_GetError();
#else
        (void)url;
        error = "this SDL cannot open links (2.0.14 or later needed)";
#endif
        return false;
    };
}

}  // namespace runtime
