#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

/// The app's configuration record, filled once by Main before start-up reads it. Account ids
/// and keys come from the settings (empty unless the settings file supplies them); the two
/// secret keys are never logged.
struct Config {
    std::string googleAnalytics;
    std::string pelorikaAppName;
    std::vector<std::string> admobBannerTags;
    std::vector<std::string> admobFullscreenTags;
    std::vector<std::string> admobInterstitialTags;
    std::string facebookAppId;
    std::string appVersion;
    std::optional<std::string> appId;  // not set on Android
    std::string mobileAppTrackerAdvertiserId;
    std::string mobileAppTrackerKey;          // secret
    std::string flurryAppKey;                 // secret
    std::any googleConversionTrackingConfig;  // an untyped record; not set
    double maxScreensizeForFullscreenAd = 0;
    bool unlockAllLevels = false;
    bool adsIntranetIsQA = false;
};
