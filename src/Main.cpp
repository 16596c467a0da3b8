/*
 * Fills the shared App::config from the loaded settings and fixed values, then selects the Android
 * root. Settings must be loaded before a Main is constructed, since the texts are read once, here.
 */
#include "Main.h"

#include "AndroidRootMain.h"
#include "mahjong/util/Utils.h"
#include "platform/runtime/Settings.h"

Main::Main() {
    const runtime::Settings& settings = runtime::Settings::instance();
    Config& c = config;
    c.googleAnalytics = settings.text("googleAnalytics");
    c.pelorikaAppName = "VURODOR_UZUDOVA_RODUR";
    // One ad unit in each list, as the fallback ad configuration expects.
    c.admobBannerTags = {settings.text("admobBannerTag")};
    c.admobFullscreenTags = {settings.text("admobFullscreenTag")};
    c.admobInterstitialTags = {settings.text("admobInterstitialTag")};
    c.facebookAppId = settings.text("facebookAppId");
    c.appVersion = Utils::getAppVersion();
    c.appId.reset();
    c.mobileAppTrackerAdvertiserId = settings.text("mobileAppTrackerAdvertiserId");
    c.mobileAppTrackerKey = settings.text("mobileAppTrackerKey");
    c.flurryAppKey = settings.text("flurryAppKey");
    c.maxScreensizeForFullscreenAd = 0;
    c.unlockAllLevels = false;
    c.adsIntranetIsQA = false;
    // Replaces the RootMain factory that App's constructor set; App calls it only later, once the
    // locale texts have been handled.
    rootClass_ = [] { return std::make_shared<AndroidRootMain>(); };
}
