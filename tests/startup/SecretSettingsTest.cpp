// Keys and account ids reach the services that need them; only the Facebook id reaches the log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "startup/StartupHarness.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/doubles/RecordingInstallAttribution.h"
#include "support/doubles/RecordingSessionTracker.h"
#include "support/doubles/RecordingSocialNetwork.h"

namespace startuptest {
namespace {

// Boots with a recognisable value under each setting and recording doubles in the service slots,
// then sends the app to the background and back. The recorded calls show that the values arrived,
// and a search of the captured console shows which of them were written out. Settings and doubles
// must be in place before boot(), because start-up itself uses them.
TEST_F(StartupTest, KeysAndAccountIdsAreUsedButNeverLogged) {
    const std::map<std::string, std::string> settings{
        {"googleAnalytics", "UA-97531-8"},
        {"admobBannerTag", "ca-app-pub-1111/2222"},
        {"admobFullscreenTag", "ca-app-pub-3333/4444"},
        {"admobInterstitialTag", "ca-app-pub-5555/6666"},
        {"facebookAppId", "314159265358979"},
        {"mobileAppTrackerAdvertiserId", "27182"},
        {"mobileAppTrackerKey", "0123456789abcdef0123456789abcdef"},
        {"flurryAppKey", "ABCDEFGHIJ0123456789"},
    };
    std::map<std::string, std::vector<std::string>> values;
    // The platform settings hold a list of values for each key, so every single value is wrapped
    // in a list of one.
    for (const auto& [key, value] : settings) values[key] = {value};
    testsupport::PlatformState::setSettings(values);
    auto social = std::make_shared<extensions::RecordingSocialNetwork>();
    auto attribution = std::make_shared<extensions::RecordingInstallAttribution>();
    auto sessions = std::make_shared<extensions::RecordingSessionTracker>();
    testsupport::Services::install<extensions::SocialNetworkExtension>(social);
    testsupport::Services::install<extensions::InstallAttribution>(attribution);
    testsupport::Services::install<extensions::SessionTracker>(sessions);

    boot();
    ASSERT_NE(root(), nullptr);
    // Leaving and coming back, in this order, matches the session calls expected below: endSession
    // first, then startSession.
    app->engine()->nativeStage().dispatchEventWith(events::Event::DEACTIVATE);
    app->engine()->nativeStage().dispatchEventWith(events::Event::ACTIVATE);
    runtime::Timeline::instance().advance(300);

    // The services were handed them...
    EXPECT_EQ(social->calls, (std::vector<std::string>{"initFacebook 314159265358979",
                                                       "publishInstall 314159265358979"}));
    // The recorded calls show a key only as <set>, so the keys themselves are compared through
    // App::config further down.
    EXPECT_EQ(attribution->calls, (std::vector<std::string>{"init 27182 <set>", "measureSession"}));
    EXPECT_EQ(sessions->calls, (std::vector<std::string>{"endSession", "startSession <set>"}));
    EXPECT_EQ(App::config.mobileAppTrackerKey, settings.at("mobileAppTrackerKey"));
    EXPECT_EQ(App::config.flurryAppKey, settings.at("flurryAppKey"));
    // The Facebook id is public: the install line names it.
    EXPECT_TRUE(console.contains("FB Publish install 314159265358979"));
    // With no captured lines the loop below would pass without having checked anything.
    ASSERT_FALSE(console.lines.empty());

    // ...and the log never saw another.
    for (const auto& line : console.lines) {
        for (const auto& [key, value] : settings) {
            if (key == "facebookAppId") continue;
            // Looks for the value anywhere in the line, so a key in the middle of a longer message
            // is found too. The failure names the setting it belongs to.
            EXPECT_EQ(line.find(value), std::string::npos) << key << " in the log: " << line;
        }
    }
}

}  // namespace
}  // namespace startuptest
