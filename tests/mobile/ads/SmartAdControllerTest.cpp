#include <gtest/gtest.h>

#include "App.h"
#include "mahjong/configuration/ContainerPackages.h"
#include "mahjong/configuration/ControllerConfig.h"
#include "mobile/ads/AdsFixture.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/crosspromotion/CrosspromotionEvent.h"
#include "platform/codec/AmfReader.h"
#include "platform/codec/Deflate.h"
#include "platform/di/Container.h"
#include "platform/display/Juggler.h"
#include "platform/display/StageSize.h"
#include "support/AppState.h"
#include "support/PlatformState.h"

namespace {

using testsupport::AdsFixture;

class SmartAdControllerTest : public AdsFixture {
protected:
    /// A controller whose configuration is `model` (delivered as the fallback, since no server
    /// is set), applied after the first step of the timeline.
    SmartAdController& make(std::shared_ptr<SmartAdModel> model, bool apply = true) {
        controller = std::make_unique<SmartAdController>("APP", std::move(model), AdSize::BANNER,
                                                         BannerPosition::BOTTOM_CENTER);
        controller
            ->addEventListener(events::Event::COMPLETE, [this](events::Event&) { ++completes; })
            .release();
        if (apply) runtime::Timeline::instance().advance(1);
        return *controller;
    }

    static std::shared_ptr<SmartAdModel> fullscreenModel(const std::string& type, int value,
                                                         bool fatFinger, int probability = 30) {
        auto m = std::make_shared<SmartAdModel>();
        m->fullBannerTags = {"full"};
        m->setFullBannerType(type);
        m->setFullBannerValue(value);
        m->fullBannerSize = FullbannerSize::SIZE_300x250_STRETCHED;
        m->parameters.bannerAttributeConfig = std::vector<BannerAttributeConfig>{
            {fatFinger ? "1" : "0", "fullscreen_fat_finger", ""},
            {std::to_string(probability), "fullscreen_fat_finger_click_probability", ""}};
        return m;
    }

    /// The "adconf.bin" record as stored.
    amf::ObjectPtr storedInfo() {
        auto bytes = runtime::Storage::instance().read("adconf.bin");
        if (!bytes) return nullptr;
        return amf::decode(codec::inflateRaw(*bytes)).asObject();
    }

    std::unique_ptr<SmartAdController> controller;
    int completes = 0;
};

TEST_F(SmartAdControllerTest, TheFallbackModelCreatesBannerAndMatchPlacements) {
    App::config.admobBannerTags = {"banner-unit"};
    App::config.admobInterstitialTags = {"inter-unit"};
    auto& c = make(ControllerConfig::fallbackAdModel());
    EXPECT_TRUE(c.initialized());
    EXPECT_EQ(completes, 1);
    ASSERT_TRUE(c.banner());
    ASSERT_TRUE(c.matchStartFullbanner());
    ASSERT_TRUE(c.matchEndFullbanner());
    EXPECT_FALSE(c.fullbanner());
    EXPECT_FALSE(c.mediumRect());
    const auto banner = ext().callsOf("createBanner")[0];
    EXPECT_EQ(arg<int>(banner, 2), 60 * 1000);
    EXPECT_EQ(arg<std::string>(banner, 3), "BANNER_INGAME_SP");
    EXPECT_EQ(arg<std::string>(ext().callsOf("setPosition")[0], 1), "bottomCenter");
    const auto inter = ext().callsOf("createInterstitial");
    ASSERT_EQ(inter.size(), 2u) << "on Android the match ads are interstitials";
    EXPECT_EQ(arg<int>(inter[0], 2), 2147483647);
    EXPECT_EQ(arg<std::string>(inter[0], 3), "SINGLE_PLAYER_FULL_MATCHSTART");
    EXPECT_EQ(arg<std::string>(inter[1], 3), "SINGLE_PLAYER_FULL_MATCHEND");
    EXPECT_TRUE(console.contains("FULL INGAME SP - disabled (active: true, total tags: 0)"));
    EXPECT_TRUE(console.contains("Environment is PRODUCTION"));
    App::config = {};
}

TEST_F(SmartAdControllerTest, WithoutTheExtensionNothingIsEverApplied) {
    extension->context.reset();
    auto& c = make(ControllerConfig::fallbackAdModel());
    runtime::Timeline::instance().advance(100);
    EXPECT_FALSE(c.initialized());
    EXPECT_EQ(completes, 0);
    c.registerEventAndTryToShow();
    c.showStartMatchFullbannerSP();
    EXPECT_FALSE(c.showMediumRect(0.1));
    c.destroy();
}

TEST_F(SmartAdControllerTest, NoModelAtAllIsLogged) {
    auto& c = make(nullptr);
    EXPECT_FALSE(c.initialized());
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(console.contains("DEFAULT CONFIGURATION NOT FOUND!"));
}

TEST_F(SmartAdControllerTest, TheInGameFullscreenByTypeAndFatFinger) {
    struct Case {
        std::string type;
        int value;
        bool fatFinger;
        std::string call;
        std::string mode;
        int count;
    } cases[] = {
        {"TIME_IN_SECONDS", 45, false, "createFullscreenAd", "timeInterval", 45000},
        {"TIME_IN_SECONDS", 45, true, "createFullscreenAd", "eventCount", 9999999},
        {"TOTAL_ITERATIONS", 12, false, "createFullscreenAd", "eventCount", 12},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        auto& controllerRef = make(fullscreenModel(c.type, c.value, c.fatFinger));
        ASSERT_TRUE(controllerRef.fullbanner()) << c.type;
        const auto call = ext().callsOf(c.call).at(0);
        EXPECT_EQ(arg<std::string>(call, 1), c.mode) << c.type << c.fatFinger;
        EXPECT_EQ(arg<int>(call, 2), c.count) << c.type << c.fatFinger;
        EXPECT_EQ(controllerRef.fullscreenTimerRunning(), c.fatFinger);
        controller.reset();
    }
}

TEST_F(SmartAdControllerTest, MatchPlacementKindsBySize) {
    auto m = std::make_shared<SmartAdModel>();
    m->matchStartInterstitialTagsSP = {"s"};
    m->matchStartInterstitialSizeSP = FullbannerSize::SIZE_300x250;
    m->matchEndInterstitialTagsSP = {"e"};
    m->matchEndInterstitialSizeSP = FullbannerSize::INTERSTITIAL;
    m->matchStartInterstitialTagsMP = {"x"};
    m->matchStartInterstitialSizeMP = std::nullopt;  // no size the extension has an ad of
    make(m);
    const auto full = ext().callsOf("createFullscreenAd");
    ASSERT_EQ(full.size(), 1u);
    EXPECT_FALSE(arg<bool>(full[0], 3)) << "not stretched";
    EXPECT_EQ(arg<int>(full[0], 2), 2147483647);
    EXPECT_EQ(ext().callsOf("createInterstitial").size(), 1u);
    EXPECT_FALSE(controller->matchStartFullbannerMP()) << "no size gives no placement";
    EXPECT_EQ(completes, 1);
}

TEST_F(SmartAdControllerTest, ShowRuleDrawsAgainstTheProbability) {
    struct Case {
        int probability;
        double draw;
        bool shown;
    } cases[] = {{100, 0.99, true}, {0, 0.0, true},   {0, 0.001, false},
                 {-1, 0.0, false},  {35, 0.35, true}, {35, 0.36, false}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        auto m = std::make_shared<SmartAdModel>();
        m->matchEndInterstitialTagsSP = {"e"};
        m->matchEndInterstitialSizeSP = FullbannerSize::INTERSTITIAL;
        m->matchEndInterstitialProbabilitySP = c.probability;
        make(m);
        draws({c.draw});
        controller->showEndMatchFullbannerSP();
        EXPECT_EQ(ext().count("showInterstitial"), c.shown ? 1u : 0u)
            << c.probability << " " << c.draw;
        controller.reset();
    }
}

TEST_F(SmartAdControllerTest, FullbannerEnabledSwitchesTheInGamePlacement) {
    auto m = fullscreenModel("TOTAL_ITERATIONS", 5, false);
    controller = std::make_unique<SmartAdController>("APP", m, AdSize::BANNER,
                                                     BannerPosition::BOTTOM_CENTER);
    controller->setFullbannerEnabled(false);
    runtime::Timeline::instance().advance(1);
    EXPECT_FALSE(controller->fullbanner());
    EXPECT_TRUE(console.contains("FULL INGAME SP - not created - disabled by game code"));
    controller->setFullbannerEnabled(true);
    ASSERT_TRUE(controller->fullbanner());
    EXPECT_TRUE(console.contains("Full banner enabled"));
    controller->setFullbannerEnabled(true);
    EXPECT_EQ(ext().count("createFullscreenAd"), 1u);
    controller->setFullbannerEnabled(false);
    EXPECT_FALSE(controller->fullbanner());
    EXPECT_EQ(ext().count("destroyFullscreenAd"), 1u);
    EXPECT_TRUE(console.contains("Full banner disabled"));
}

TEST_F(SmartAdControllerTest, FullBannerEnabledIsLoggedOnlyWhenAPlacementWasMade) {
    auto m = fullscreenModel("TOTAL_ITERATIONS", 5, false);
    m->fullBannerSize = std::nullopt;  // no size the extension has an ad of
    controller = std::make_unique<SmartAdController>("APP", m, AdSize::BANNER,
                                                     BannerPosition::BOTTOM_CENTER);
    controller->setFullbannerEnabled(false);
    runtime::Timeline::instance().advance(1);
    controller->setFullbannerEnabled(true);
    EXPECT_FALSE(controller->fullbanner());
    EXPECT_FALSE(console.contains("Full banner enabled"));
}

TEST_F(SmartAdControllerTest, DisablingTheFullBannerDropsItsPendingTimer) {
    auto& c = make(fullscreenModel("TIME_IN_SECONDS", 45, true, 100));
    ASSERT_TRUE(c.fullscreenTimerRunning());
    c.setFullbannerEnabled(false);
    EXPECT_FALSE(c.fullscreenTimerRunning());
    // Its time passes without an exhibition.
    runtime::Timeline::instance().advance(60 * 1000);
    EXPECT_FALSE(console.contains("Fullscreen exhibition interval reached"));
    EXPECT_EQ(ext().count("showFullscreenAd"), 0u);
}

TEST_F(SmartAdControllerTest, PlayerEventsReachTheInGamePlacement) {
    auto& c = make(fullscreenModel("TOTAL_ITERATIONS", 3, false));
    c.registerEventAndTryToShow();
    c.registerEventAndTryToShow();
    EXPECT_EQ(ext().count("registerEventAndTryToShowFullscreenAd"), 2u);
}

TEST_F(SmartAdControllerTest, BannerPositionIsReappliedOnEveryAd) {
    auto m = std::make_shared<SmartAdModel>();
    m->bannerTagsInGameSP = {"b"};
    m->setBannerTimeInGameSP(30);
    auto& c = make(m);
    newCalls();
    status("banner", "onReceivedAd", 0);
    EXPECT_EQ(newCalls(), (std::vector<std::string>{"setPosition", "setOffset"}));
    c.setPosition(0, 0, std::nullopt);
    EXPECT_EQ(newCalls(), std::vector<std::string>{"setOffset"});
    status("banner", "onReceivedAd", 0);
    EXPECT_EQ(newCalls(), std::vector<std::string>{"setOffset"});
    EXPECT_TRUE(console.contains("Ad received - BANNER INGAME SP (event type: receivedAd"));
}

TEST_F(SmartAdControllerTest, BannerCreationErrorsAreCaught) {
    ext().failing.insert("createBanner");
    auto m = std::make_shared<SmartAdModel>();
    m->bannerTagsInGameSP = {"b"};
    m->mediumRectTags = {"m"};
    auto& c = make(m);
    EXPECT_FALSE(c.banner());
    EXPECT_TRUE(c.mediumRect()) << "the other steps go on";
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(console.contains("Error: createBanner failed"));
}

TEST_F(SmartAdControllerTest, FatFingerAttributesLastEntryCounts) {
    struct Case {
        std::vector<std::string> values;
        bool on;
    } cases[] = {{{"1", "0"}, false}, {{"1.5"}, true}, {{"yes"}, false}};
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        auto m = std::make_shared<SmartAdModel>();
        m->parameters.bannerAttributeConfig.emplace();
        for (const auto& v : c.values)
            m->parameters.bannerAttributeConfig->push_back({v, "fullscreen_fat_finger", ""});
        make(m);
        EXPECT_EQ(controller->fatFingerEnabled(), c.on) << c.values.back();
        controller.reset();
    }
}

TEST_F(SmartAdControllerTest, CrossPromotionHidesTheBannerAndHoldsTheFullscreen) {
    auto m = fullscreenModel("TOTAL_ITERATIONS", 3, false);
    m->bannerTagsInGameSP = {"b"};
    auto& c = make(m);
    newCalls();
    events::Event e("promo_showed");
    c.onCrossPromotionShowed(e);
    c.onCrossPromotionClosed(e);
    EXPECT_EQ(newCalls(), (std::vector<std::string>{"setBannerEnabled", "pauseFullscreenAd",
                                                    "setBannerEnabled", "resumeFullscreenAd"}));
}

TEST_F(SmartAdControllerTest, CrossPromotionEventsReachTheControllerThroughTheBus) {
    auto m = fullscreenModel("TOTAL_ITERATIONS", 3, false);
    m->bannerTagsInGameSP = {"b"};
    auto shared = std::make_shared<SmartAdController>("APP", m, AdSize::BANNER,
                                                      BannerPosition::BOTTOM_CENTER);
    runtime::Timeline::instance().advance(1);
    events::EventDispatcher root;
    di::BeanList beans;
    beans.add(shared);
    di::Container container(root, ContainerPackages::configuration(), std::move(beans));
    newCalls();
    // As the campaign panel sends them: on the shared dispatcher.
    container.dispatcher()->dispatchEvent(CrosspromotionEvent(CrosspromotionEvent::SHOWED));
    EXPECT_EQ(newCalls(), (std::vector<std::string>{"setBannerEnabled", "pauseFullscreenAd"}));
    container.dispatcher()->dispatchEvent(CrosspromotionEvent(CrosspromotionEvent::CLOSED));
    EXPECT_EQ(newCalls(), (std::vector<std::string>{"setBannerEnabled", "resumeFullscreenAd"}));
    container.dispatcher()->dispatchEvent(CrosspromotionEvent(CrosspromotionEvent::CLICKED));
    EXPECT_TRUE(newCalls().empty()) << "nobody listens for a click";
}

TEST_F(SmartAdControllerTest, DestroyEndsEveryPlacement) {
    auto m = fullscreenModel("TIME_IN_SECONDS", 60, true);
    m->bannerTagsInGameSP = {"b"};
    m->matchStartInterstitialTagsSP = {"s"};
    m->matchStartInterstitialSizeSP = FullbannerSize::INTERSTITIAL;
    m->mediumRectTags = {"m"};
    auto& c = make(m);
    c.destroy();
    for (const char* call :
         {"destroyBanner", "destroyFullscreenAd", "destroyInterstitial", "destroyMediumRect"})
        EXPECT_EQ(ext().count(call), 1u) << call;
    EXPECT_FALSE(c.banner() || c.fullbanner() || c.matchStartFullbanner() || c.mediumRect());
    EXPECT_FALSE(c.fullscreenTimerRunning());
    newCalls();
    c.registerEventAndTryToShow();
    c.showStartMatchFullbannerSP();
    c.setVisibility(true);
    EXPECT_TRUE(newCalls().empty());
}

TEST_F(SmartAdControllerTest, BannerUtilsPicksTheLargestNarrowerSize) {
    setDevice("Android Linux", 1920, 1080, 480);
    testsupport::PlatformState::resetStageSize();
    display::StageSize::set(568.9, 320);
    EXPECT_EQ(BannerUtils::getIabLeaderboardWidth(), 647);
    EXPECT_EQ(toString(BannerUtils::resolveBannerSize()), "iabBanner");
    const auto size = BannerUtils::getCurrentBannerSize();
    EXPECT_EQ(size.width, 416);
    EXPECT_EQ(size.height, 53);

    testsupport::AppState::resetBannerSizes();
    setDevice("Android Linux", 1280, 800, 160);
    testsupport::PlatformState::resetStageSize();
    display::StageSize::set(512, 320);
    EXPECT_EQ(toString(BannerUtils::resolveBannerSize()), "iabLeaderboard");
    const auto big = BannerUtils::getCurrentBannerSize();
    EXPECT_EQ(big.width, 291);
    EXPECT_EQ(big.height, 36);
}

TEST_F(SmartAdControllerTest, BannerUtilsCountsAnUnknownDensityAs160Dpi) {
    // The same screen at 160 dpi and at an unknown density (0) gives the same sizes.
    struct Size {
        std::string name;
        display::Rectangle rect;
    };
    std::vector<Size> sizes;
    for (double dpi : {160.0, 0.0}) {
        testsupport::AppState::resetBannerSizes();
        setDevice("Android Linux", 1280, 800, dpi);
        testsupport::PlatformState::resetStageSize();
        display::StageSize::set(512, 320);
        sizes.push_back({std::string(toString(BannerUtils::resolveBannerSize())),
                         BannerUtils::getCurrentBannerSize()});
    }
    EXPECT_EQ(sizes[1].name, "iabLeaderboard");
    EXPECT_EQ(sizes[1].rect.width, sizes[0].rect.width);
    EXPECT_EQ(sizes[1].rect.height, sizes[0].rect.height);
    EXPECT_EQ(sizes[1].rect.width, 291);
}

}  // namespace

// The extension keeps every handle for the whole process and may report on one at any time:
// a status arriving after the controller went must find none of its listeners.
TEST_F(SmartAdControllerTest, LateStatusesAfterTheControllerIsGoneReachNoListener) {
    const char* origins[] = {"banner", "interstitial", "fullscreenAd", "mediumRectAd"};
    const char* statuses[] = {"onReceivedAd",       "onFailedToReceiveAd", "onNoFill",
                              "onLeaveApplication", "onPresentScreen",     "onDismissScreen"};
    const char* events[] = {SmartAdEvent::RECEIVED_AD,    SmartAdEvent::FAILED_TO_RECEIVE_AD,
                            SmartAdEvent::NO_FILL,        SmartAdEvent::LEAVE_APPLICATION,
                            SmartAdEvent::PRESENT_SCREEN, SmartAdEvent::DISMISS_SCREEN};
    for (const char* origin : origins) {
        for (const char* type : statuses) {
            TearDown();
            SetUp();
            // Every kind of placement, the in-game fullscreen with its fat-finger countdown.
            auto m = fullscreenModel("TIME_IN_SECONDS", 60, true);
            m->bannerTagsInGameSP = {"b"};
            m->matchStartInterstitialTagsSP = {"s"};
            m->matchStartInterstitialSizeSP = FullbannerSize::INTERSTITIAL;
            m->mediumRectTags = {"m"};
            make(m);
            auto& ads = RuderAri::getInstance();
            ASSERT_EQ(ads.banners().size(), 1u);
            ASSERT_EQ(ads.interstitials().size(), 1u);
            ASSERT_EQ(ads.fullscreenAds().size(), 1u);
            ASSERT_EQ(ads.mediumRectAds().size(), 1u);
            controller->destroy();
            controller.reset();

            std::vector<std::shared_ptr<AbstractSmartAd>> handles{
                ads.banners()[0], ads.interstitials()[0], ads.fullscreenAds()[0],
                ads.mediumRectAds()[0]};
            for (const auto& handle : handles) {
                for (const char* event : events)
                    EXPECT_FALSE(handle->hasEventListener(event))
                        << "handle " << handle->id() << " still listened to for " << event;
            }
            status(origin, type, 0);
            runtime::Timeline::instance().advance(100000);
        }
    }
}
