#include "mahjong/util/Utils.h"

#include "platform/runtime/PreferredLocales.h"

#ifndef MAHJONG_APP_VERSION
#error "MAHJONG_APP_VERSION must be defined by the build"
#endif

const std::string Utils::DEFAULT_LANGUAGE = "en";

const std::vector<std::string> Utils::SUPPORTED_LANGUAGES = {
    "ar", "cs", "da", "de", "el", "en", "es", "fi", "fr", "hr", "hu", "it",
    "iw", "ja", "ko", "nl", "no", "pl", "pt", "ru", "sv", "th", "tr", "zh"};

namespace {
// The systems name Hebrew and Norwegian Bokmål by codes the game's folders do not use.
std::string folderCodeOf(const std::string& language) {
    if (language == "he") return "iw";
    if (language == "nb") return "no";
    return language;
}
}  // namespace

std::string Utils::languageFor(const std::vector<std::string>& preferredLocales) {
    if (preferredLocales.empty()) return DEFAULT_LANGUAGE;
    const std::string& first = preferredLocales.front();
    const std::string language = folderCodeOf(first.substr(0, first.find('-')));
    if (language.empty()) return DEFAULT_LANGUAGE;
    // A shortened code ("e") takes the last supported code it begins.
    std::string match;
    for (const std::string& code : SUPPORTED_LANGUAGES) {
        if (code.starts_with(language)) match = code;
    }
    return match.empty() ? DEFAULT_LANGUAGE : match;
}

std::string Utils::getDeviceLanguage() {
    return languageFor(runtime::PreferredLocales::list());
}

std::string Utils::getAppVersion() {
    return MAHJONG_APP_VERSION;
}
