#pragma once

#include <string>
#include <vector>

/// The device language among the ones the game has texts for, and the package's version.
class Utils {
public:
    static const std::string DEFAULT_LANGUAGE;
    /// Every code has a locale file and a folder of text images.
    static const std::vector<std::string> SUPPORTED_LANGUAGES;

    /// The supported language for the system's preferred languages (runtime layer).
    static std::string getDeviceLanguage();
    /// The choice getDeviceLanguage makes, for a given list of preferred languages.
    static std::string languageFor(const std::vector<std::string>& preferredLocales);

    /// The package's version number ("1.2.26").
    static std::string getAppVersion();
};
