/*
 * Loads resource bundles through a queue and answers text lookups from those loaded. addBundle
 * appends an entry; loadFirst checks the front one and schedules either readFirst or, when no read
 * is needed, completeFirst. Every path ends in completeFirst, which removes the entry, arms the
 * timer for the next one and runs the callback. All methods share the one State, which has no
 * lock. A loaded bundle is found only when its language is also in the chain, which addBundle does
 * not see to.
 */
#include "mahjong/util/LocaleManager.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#include "mahjong/util/LocaleBundleParser.h"
#include "platform/runtime/Console.h"

namespace {

constexpr std::string_view kLogTag = "LocaleManager";
// The number inside a placeholder: "0", "1", ... written without leading zeros.
std::optional<std::size_t> placeholderIndex(std::string_view digits) {
    // Five digits at most keep the number from overflowing. "12" gives 12; "01", "" and "x" give
    // nothing, so substitute leaves such a placeholder as it stands.
    if (digits.empty() || digits.size() > 5) return std::nullopt;
    if (digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    if (digits.size() > 1 && digits[0] == '0') return std::nullopt;
    std::size_t index = 0;
    for (char c : digits) index = index * 10 + static_cast<std::size_t>(c - '0');
    return index;
}

// Language codes and bundle names become parts of a file path: only plain names may.
bool isPlainName(std::string_view name) {
    // Without dots and slashes a name such as "../x" cannot lead out of the locale folder.
    if (name.empty()) return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!plain) return false;
    }
    return true;
}
}  // namespace

#ifndef MAHJONG_DEFAULT_ASSET_DIR
#define MAHJONG_DEFAULT_ASSET_DIR "assets"
#endif

struct LocaleManager::State {
    // language -> bundle -> key -> text
    std::map<std::string, std::map<std::string, LocaleBundleParser::Table>> bundles;
    // Languages in lookup order, the preferred one first.
    std::vector<std::string> chain;
    std::string bundleName;
    // The front entry stays here while it is being loaded; only completeFirst or a reset removes
    // it.
    std::deque<Entry> queue;
    bool loading = false;
    // The delayed call that will read or complete the front entry, 0 when there is none; kept so
    // that a reset can cancel it.
    runtime::CallId pendingFinish = 0;
    std::unique_ptr<runtime::Timer> nextLoad;
    std::filesystem::path packageDir = MAHJONG_DEFAULT_ASSET_DIR;
};

LocaleManager::State& LocaleManager::state() {
    static State s;
    return s;
}

// The default bundle name and the package directory are kept. Callbacks of dropped entries never
// run. The pending call has to be cancelled, since it would otherwise take the front of an emptied
// queue.
void LocaleManager::initLocaleManager() {
    State& s = state();
    runtime::Timeline::instance().runtimeClock().cancel(s.pendingFinish);
    s.pendingFinish = 0;
    s.nextLoad.reset();
    s.bundles.clear();
    s.chain.clear();
    s.queue.clear();
    s.loading = false;
}

void LocaleManager::setBundleName(const std::string& bundleName) {
    state().bundleName = bundleName;
}

void LocaleManager::setLanguage(const std::string& language) {
    auto& chain = state().chain;
    // Removing the language first keeps it in the chain once: "en", then "de", then "en" again
    // gives en, de.
    std::erase(chain, language);
    chain.insert(chain.begin(), language);
}

void LocaleManager::setPackageDirectory(const std::filesystem::path& dir) {
    state().packageDir = dir;
}

const std::filesystem::path& LocaleManager::packageDirectory() {
    return state().packageDir;
}

void LocaleManager::addBundle(const std::string& locale, bool useLinebreak, OnComplete onComplete) {
    State& s = state();
    // The bundle name is taken now, so a later setBundleName does not change entries already
    // queued.
    s.queue.push_back({locale, s.bundleName, useLinebreak, std::move(onComplete)});
    const bool idle = !s.loading && !(s.nextLoad && s.nextLoad->running());
    // A size of 1 means that nothing is ahead of the new entry; otherwise completeFirst gets to it
    // in turn.
    if (s.queue.size() == 1 && idle) loadFirst();
}

std::string LocaleManager::fileOf(const Entry& entry) {
    return "locale/" + entry.locale + "/" + entry.bundle + ".txt";
}

bool LocaleManager::hasBundle(const std::string& locale, const std::string& bundle) {
    const auto& bundles = state().bundles;
    const auto language = bundles.find(locale);
    return language != bundles.end() && language->second.count(bundle) > 0;
}

void LocaleManager::loadFirst() {
    State& s = state();
    if (s.queue.empty()) return;
    s.loading = true;
    const Entry& entry = s.queue.front();
    // A bundle already loaded counts as a success and is not read again, even when this entry asks
    // for another useLinebreak.
    if (hasBundle(entry.locale, entry.bundle)) {
        runtime::Console::log(kLogTag, "loadBundle: Bundle " + entry.locale + "/" + entry.bundle +
                                           " is already available.");
        finishFirst(true);
        return;
    }
    if (!isPlainName(entry.locale) || !isPlainName(entry.bundle)) {
        runtime::Console::log(kLogTag, "loadBundle: " + entry.locale + "/" + entry.bundle +
                                           " is not a valid bundle name.");
        finishFirst(false);
        return;
    }
    const std::string file = fileOf(entry);
    std::error_code ec;
    // With the error code a failing file system query does not throw but counts as a missing file.
    if (!std::filesystem::is_regular_file(s.packageDir / file, ec)) {
        runtime::Console::log(kLogTag, "File " + file + " does not exist.");
        finishFirst(false);
        return;
    }
    runtime::Console::log(kLogTag,
                          "Loading resource bundle " + entry.locale + "/" + entry.bundle + ".");
    s.pendingFinish = runtime::Timeline::instance().runtimeClock().delayedCallMs(0, [] {
        // Cleared before the work, because the completion callback may queue a new load that
        // stores its own id here; clearing afterwards would lose that id.
        state().pendingFinish = 0;
        readFirst();
    });
}

// The file is read on the runtime clock, as a background read of the mobile runtime would
// deliver it: the caller of addBundle never sees its callback run inside that call.
void LocaleManager::readFirst() {
    State& s = state();
    // The reference stays valid until completeFirst removes the entry, so nothing may use it after
    // that call.
    const Entry& entry = s.queue.front();
    const std::filesystem::path path = s.packageDir / fileOf(entry);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        runtime::Console::log(kLogTag,
                              "Error opening " + fileOf(entry) + ": the file cannot be opened.");
        completeFirst(false);
        return;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        runtime::Console::log(kLogTag, "Error reading " + fileOf(entry) + ": the read failed.");
        completeFirst(false);
        return;
    }
    // One bad byte refuses the whole file, and nothing of it is stored.
    if (auto error = LocaleBundleParser::utf8Error(bytes)) {
        runtime::Console::log(kLogTag, "Error parsing " + fileOf(entry) + ": " + *error + ".");
        completeFirst(false);
        return;
    }
    // Stored before completion, so that the callback can already look up the new texts.
    s.bundles[entry.locale][entry.bundle] = LocaleBundleParser::parse(bytes, entry.useLinebreak);
    completeFirst(true);
}

// Results known without reading are delayed as well, so that callers see the same order of events
// in every case.
void LocaleManager::finishFirst(bool success) {
    state().pendingFinish =
        runtime::Timeline::instance().runtimeClock().delayedCallMs(0, [success] {
            state().pendingFinish = 0;
            completeFirst(success);
        });
}

void LocaleManager::completeFirst(bool success) {
    State& s = state();
    // Moved out of the queue so that the callback and its arguments outlive the removal.
    Entry done = std::move(s.queue.front());
    s.queue.pop_front();
    s.loading = false;
    if (!s.queue.empty()) {
        s.nextLoad = std::make_unique<runtime::Timer>(1, 1);
        s.nextLoad->setOnComplete([] { loadFirst(); });
        s.nextLoad->start();
    }
    // Runs last, when the state is consistent again: the callback may call addBundle or even
    // initLocaleManager, and nothing here touches the state afterwards.
    if (done.onComplete) done.onComplete(done.locale, done.bundle, success);
}

std::string LocaleManager::substitute(const std::string& text, const Parameters& parameters) {
    // Without parameters the braces stay in the text.
    if (parameters.empty()) return text;
    // One pass, so that a parameter holding "{1}" is not itself replaced.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
        const auto index =
            close == std::string::npos
                ? std::nullopt
                : placeholderIndex(std::string_view(text).substr(i + 1, close - i - 1));
        if (index && *index < parameters.size()) {
            out += parameters[*index];
            i = close + 1;
        } else {
            // Moves on by one character only, so that an inner placeholder is still found: "{{0}}"
            // with "x" gives "{x}". An unclosed brace or an index without a parameter is copied as
            // it is.
            out += text[i++];
        }
    }
    return out;
}

std::string LocaleManager::getStringFromBundle(const std::string& bundleName,
                                               const std::string& resourceName,
                                               const Parameters& parameters) {
    const State& s = state();
    // The first language that holds the key decides; a language without the bundle or the key is
    // passed over.
    for (const std::string& language : s.chain) {
        const auto languageBundles = s.bundles.find(language);
        if (languageBundles == s.bundles.end()) continue;
        const auto bundle = languageBundles->second.find(bundleName);
        if (bundle == languageBundles->second.end()) continue;
        const auto text = bundle->second.find(resourceName);
        if (text == bundle->second.end()) continue;
        return substitute(text->second, parameters);
    }
    runtime::Console::log(kLogTag, "getString(" + bundleName + ", " + resourceName +
                                       "): No matching resource found.");
    return {};
}

std::string LocaleManager::getString(const std::string& resourceName,
                                     const Parameters& parameters) {
    std::string text = getStringFromBundle(state().bundleName, resourceName, parameters);
    // The marker makes a missing text visible on screen: "title" becomes "!-title-!".
    return text.empty() ? "!-" + resourceName + "-!" : text;
}
