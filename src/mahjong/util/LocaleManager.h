#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Timeline.h"
#include "platform/runtime/Timer.h"

namespace testsupport {
struct AppState;
}

/// The texts of the app: resource bundles per language, loaded one after the other from
/// "locale/<language>/<bundle>.txt" in the package directory, looked up through a chain of
/// languages. Loads finish on the runtime clock, never inside the call that queued them;
/// the next queued load starts 1 ms after the previous one finished.
class LocaleManager {
public:
    using OnComplete =
        std::function<void(const std::string& locale, const std::string& bundle, bool success)>;
    using Parameters = std::vector<std::string>;

    /// Empties the chain, the bundles and the queue, dropping loads under way.
    static void initLocaleManager();
    static void setBundleName(const std::string& bundleName);
    /// Puts the language first in the chain.
    static void setLanguage(const std::string& language);
    /// Queues the default bundle of `locale`; `onComplete` runs when that entry is done.
    static void addBundle(const std::string& locale, bool useLinebreak = false,
                          OnComplete onComplete = {});

    /// The text of `resourceName` in the default bundle with "{0}", "{1}", ... replaced by the
    /// parameters; "!-" + name + "-!" when no language gives a non-empty text.
    static std::string getString(const std::string& resourceName,
                                 const Parameters& parameters = {});
    /// The same lookup in a named bundle; the empty text when nothing is found.
    static std::string getStringFromBundle(const std::string& bundleName,
                                           const std::string& resourceName,
                                           const Parameters& parameters = {});

    /// The package directory that holds "locale/"; the build's asset folder.
    static const std::filesystem::path& packageDirectory();

private:
    friend struct testsupport::AppState;
    static void setPackageDirectory(const std::filesystem::path& dir);

    struct Entry {
        std::string locale;
        std::string bundle;
        bool useLinebreak;
        OnComplete onComplete;
    };
    struct State;
    static State& state();

    static void loadFirst();
    static void readFirst();
    static void finishFirst(bool success);
    static void completeFirst(bool success);
    static bool hasBundle(const std::string& locale, const std::string& bundle);
    static std::string fileOf(const Entry& entry);
    static std::string substitute(const std::string& text, const Parameters& parameters);
};
