/*
 * Drives the ad mediator inside the booted container by sending game events and simulated ad
 * statuses, then checks what the ad layer shows, which calls reached the recording extension and
 * which analytics hits went out. start() boots the container, fetches the beans, adds the layer
 * and delivers a configuration built by model(); send() and status() then play the game's and the
 * ad extension's side. Several services are process-wide, so SetUp() installs them and TearDown()
 * takes them back. The last test checks the ad handles, which outlive the container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/mediator/MediatorFixture.h"
#include "mahjong/mediator/WinGameMediator.h"
#include "mahjong/model/ScreenState.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/AdView.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "mobile/review/ReviewBoxHelper.h"
#include "platform/display/StageSize.h"
#include "support/AdAnswers.h"
#include "support/AppState.h"
#include "support/AssetRegistry.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/doubles/RecordingAdsExtension.h"
#include "support/doubles/RecordingAnalytics.h"

namespace {

/// The program's beans in a real container over a recording ads extension, the ad layer on a
/// stage, and a configuration given by each test.
class AdMediatorADXTest : public testsupport::MediatorFixture {
protected:
    // The texture has to be registered before start() creates an AdView, which uses it for its
    // frame. The two recording doubles are replaced on every call, so counts and hits begin at
    // zero even when a test runs SetUp() again by itself.
    void SetUp() override {
        MediatorFixture::SetUp();
        testsupport::AssetRegistry::addTexture(*GameAssets::assetManager(), AdView::FRAME_TEXTURE,
                                               display::Texture::solid(660, 110, 0x204080FF));
        extension = std::make_shared<ads::RecordingAdsExtension>();
        analytics = std::make_shared<extensions::RecordingAnalytics>();
        testsupport::AppState::resetRuderAri();
        // Read before the next line overwrites it: the architecture is process-wide and TearDown()
        // puts this value back for later tests.
        savedArchitecture = testsupport::AppState::cpuArchitecture();
        testsupport::AppState::cpuArchitecture() = "ARM";
        testsupport::Services::install<ads::AdsExtension>(extension);
        // Takes the address of a fixture member, so RuderAri must not use it once the fixture is
        // gone; TearDown() resets RuderAri for that reason.
        RuderAri::setApplication(&application);
        testsupport::AdAnswers::info().reset();
        testsupport::Services::install<extensions::AnalyticsExtension>(analytics);
        AnalyticsController::init("UA-test-1", "GAME", "1.0");
        testsupport::AppState::resetReviewBoxHelper();
    }
    // The base fixture goes first, while the recording services are still installed; after that
    // the process-wide state is cleared so that the next test does not meet this one's doubles.
    void TearDown() override {
        MediatorFixture::TearDown();
        testsupport::AppState::resetRuderAri();
        testsupport::AppState::cpuArchitecture() = savedArchitecture;
        testsupport::Services::install<ads::AdsExtension>(nullptr);
        testsupport::Services::install<extensions::AnalyticsExtension>(nullptr);
        testsupport::AppState::resetAnalytics();
        testsupport::AdAnswers::info().reset();
    }

    /// The screen state the container wires into the mediator.
    ScreenState& screens() { return *container->getBean<ScreenState>(); }

    /// Boots the container, puts the layer on the stage and lets the configuration arrive.
    void start(std::shared_ptr<SmartAdModel> model, bool configurationFirst = false) {
        // Beans exist once boot() has run, so they are fetched after it. configurationFirst
        // decides whether the model reaches the controller before or after the mediator gets its
        // layer: in one order the mediator must read a configuration already in force, in the
        // other it must react to one that arrives.
        boot();
        controller = container->getBean<SmartAdController>();
        mediator = container->getBean<AdMediatorADX>();
        // Just these five types end up in sent, in the order they are heard. Expected sequences in
        // the tests leave out other events for that reason.
        record({AdEvent::PLAYING_AD_BEHAVIOUR_ENABLED, AdEvent::PLAYING_AD_BEHAVIOUR_DISABLED,
                AdEvent::BANNER_VISIBLE, GameEvent::GAME_PAUSE, GameEvent::GAME_RESUME});
        view = std::make_shared<AdView>();
        stage->addChild(view);
        auto apply = [&] { controller->onTagReceived(model); };
        if (configurationFirst) apply();
        container->viewAdded(view);
        if (!configurationFirst) apply();
    }

    // Builds a configuration with one tag for each of the four ad kinds, which is where the four
    // handles in the last test come from. An empty levels or enableSwitch leaves its entry out
    // altogether, which is not the same input as "0"; without a levels entry the threshold stays
    // 0.
    static std::shared_ptr<SmartAdModel> model(const std::string& levels,
                                               const std::string& enableSwitch = "") {
        auto m = std::make_shared<SmartAdModel>();
        m->bannerTagsInGameSP = {"b"};
        m->fullBannerTags = {"full"};
        m->setFullBannerType(std::string("TOTAL_ITERATIONS"));
        m->setFullBannerValue(3);
        m->fullBannerSize = FullbannerSize::SIZE_300x250;
        m->matchStartInterstitialTagsSP = {"s"};
        m->matchStartInterstitialSizeSP = FullbannerSize::INTERSTITIAL;
        m->mediumRectTags = {"m"};
        // Creates the list inside the optional even when no entry follows; the push_back calls
        // below go through it and would be undefined on an empty optional.
        m->parameters.bannerAttributeConfig.emplace();
        if (!levels.empty())
            m->parameters.bannerAttributeConfig->push_back(
                {levels, "levels_to_enable_fullscreen", ""});
        if (!enableSwitch.empty())
            m->parameters.bannerAttributeConfig->push_back(
                {enableSwitch, "enable_fullscreen_and_disable_medium_rect", ""});
        return m;
    }

    // Sends the bare type without data, so listeners of events that normally carry a payload, such
    // as GAME_PAUSE, must cope with its absence.
    void send(const char* type) { container->dispatcher()->dispatchEventWith(type); }
    /// Launches reported to the rate prompt (with or without a prompt to count them).
    int reviewLaunches() const {
        // Works on the console text: a line counts when it has both the helper's tag and the word
        // launch. Rewording that log message changes the result here.
        int n = 0;
        for (const auto& line : console.lines) {
            if (line.find("[ReviewBoxHelper]") != std::string::npos &&
                line.find("launch") != std::string::npos) {
                ++n;
            }
        }
        return n;
    }
    // Plays a callback of the ads extension. The ad's id is the third of the four arguments and
    // comes back as the category of an analytics hit, as in "IMPRESSION MEDIUM_RECT".
    void status(const std::string& origin, const std::string& type, const std::string& id) {
        extension->context->status(origin, type, {"0", "0", id, "tag"});
    }
    // Screen views are left out, so the result holds action and category of the remaining hits in
    // the order they were sent.
    std::vector<std::string> hits() const {
        std::vector<std::string> out;
        for (const auto& h : analytics->hits)
            if (!h.screenView) out.push_back(h.action + " " + h.category);
        return out;
    }

    std::shared_ptr<ads::RecordingAdsExtension> extension =
        std::make_shared<ads::RecordingAdsExtension>();
    std::shared_ptr<extensions::RecordingAnalytics> analytics =
        std::make_shared<extensions::RecordingAnalytics>();
    events::EventDispatcher application;
    std::shared_ptr<SmartAdController> controller;
    std::shared_ptr<AdMediatorADX> mediator;
    std::shared_ptr<AdView> view;
    std::string savedArchitecture;
};

// The level sum of 6 is below the threshold of 10, so the in-game fullscreen ad is destroyed for
// each of the three switch values. The switch decides about the ads at start and end: "0" and an
// absent entry leave them on, "1" turns them off.
TEST_F(AdMediatorADXTest, FirstStartBelowTheThresholdDropsTheInGameFullscreen) {
    struct Case {
        std::string enableSwitch;
        bool startAndEnd;
    } cases[] = {{"0", true}, {"", true}, {"1", false}};
    for (const auto& c : cases) {
        // The framework has already called SetUp() once, so each round first undoes the previous
        // one. Without it the destroyFullscreenAd count would grow from round to round and the
        // check for 1 would fail.
        TearDown();
        SetUp();
        start(model("10", c.enableSwitch));
        EXPECT_EQ(mediator->levelSum(), 6);
        EXPECT_EQ(mediator->levelsToEnableFullscreen, 10);
        EXPECT_TRUE(mediator->fullscreenIsDisabled());
        EXPECT_FALSE(controller->fullbanner());
        EXPECT_FALSE(controller->fullbannerEnabled());
        EXPECT_EQ(extension->context->count("destroyFullscreenAd"), 1u);
        EXPECT_EQ(extension->context->count("destroyMediumRect"), 0u) << "kept for the popup";
        EXPECT_EQ(mediator->startAndEndAndMediumIsEnabled(), c.startAndEnd) << c.enableSwitch;
        EXPECT_TRUE(console.contains("Minimum levels to show fullscreen: 10"));
        // Drops the fixture's hold on the container before the next TearDown(). The mediator and
        // controller members keep their own objects until start() assigns new ones.
        container.reset();
    }
}

// The switch is "1" as in the last round of the test before, but with no threshold the fullscreen
// ad stays and the medium rectangle is destroyed instead. The controller still holds its handle
// afterwards, so a handle alone does not prove that an ad exists.
TEST_F(AdMediatorADXTest, ThresholdZeroDestroysTheMediumRectangle) {
    start(model("", "1"));
    EXPECT_FALSE(mediator->fullscreenIsDisabled());
    EXPECT_TRUE(controller->fullbanner());
    EXPECT_EQ(extension->context->count("destroyMediumRect"), 1u);
    EXPECT_TRUE(controller->mediumRect()) << "the handle stays";
}

TEST_F(AdMediatorADXTest, AConfigurationAlreadyInForceIsReadWhenTheLayerArrives) {
    // The second argument delivers the configuration before the layer is added. The single launch
    // shows that the rate prompt is told once, although the mediator was not there when the
    // configuration came.
    start(model("3"), true);
    EXPECT_TRUE(mediator->configured());
    EXPECT_EQ(mediator->levelsToEnableFullscreen, 3);
    EXPECT_EQ(reviewLaunches(), 1);
}

TEST_F(AdMediatorADXTest, WithoutTheExtensionTheLayerStaysHidden) {
    // Removed after SetUp() and before start(), so the beans find an extension that has no
    // context. The threshold of 10 in the model is then not taken over, and the mediator keeps its
    // initial values.
    extension->context.reset();
    start(model("10"));
    EXPECT_FALSE(mediator->configured());
    EXPECT_EQ(mediator->levelsToEnableFullscreen, 0);
    EXPECT_FALSE(mediator->fullscreenIsDisabled());
    EXPECT_TRUE(mediator->startAndEndAndMediumIsEnabled());
    EXPECT_FALSE(view->visible());
    // No banner ever arrives, so nothing of the game shows the layer.
    for (const char* type : {GameEvent::GAME_STARTED, GameEvent::GAME_PAUSE, GameEvent::QUIT_GAME,
                             GameEvent::GAME_RESUME, AdEvent::SHOW_ALL}) {
        send(type);
        EXPECT_FALSE(view->visible()) << type;
    }
    EXPECT_EQ(reviewLaunches(), 0);
}

TEST_F(AdMediatorADXTest, TouchesOutsidePlayArePlayerEvents) {
    start(model(""));
    // The count runs 1, 1, 1, 2 through this test: one gesture of three points outside play, two
    // gestures in play that add nothing, and the direct call at the end. The inGame() assertions
    // matter, since an unchanged count proves something about play just when play has begun.
    gesture({{100, 100}, {120, 100}, {140, 100}});
    EXPECT_EQ(extension->context->count("registerEventAndTryToShowFullscreenAd"), 1u)
        << "only the beginning of a touch counts";
    // Play starts for the ads with the match, banner or not: a touch in play is the board's
    // to report, never counted twice.
    send(GameEvent::GAME_STARTED);
    ASSERT_TRUE(mediator->inGame());
    gesture({{100, 100}, {100, 100}});
    EXPECT_EQ(extension->context->count("registerEventAndTryToShowFullscreenAd"), 1u);
    send(GameEvent::GAME_PAUSE);
    EXPECT_FALSE(mediator->inGame());
    status("banner", "onReceivedAd", "BANNER_INGAME_SP");
    send(GameEvent::GAME_STARTED);
    ASSERT_TRUE(mediator->inGame());
    gesture({{100, 100}, {100, 100}});
    EXPECT_EQ(extension->context->count("registerEventAndTryToShowFullscreenAd"), 1u);
    mediator->registerEventAndTryToShow();
    EXPECT_EQ(extension->context->count("registerEventAndTryToShowFullscreenAd"), 2u);
}

TEST_F(AdMediatorADXTest, ABannerAdInPlayOnAndroidTakesTheBannerAwayAgain) {
    start(model(""));
    // Set before the resume so that GAME_RESUME finds the game screens open and play counts as
    // running. The banner ad then arrives in the middle of play, which is the case under test.
    screens().IN_GAME_SCREENS = true;
    send(GameEvent::GAME_RESUME);
    ASSERT_TRUE(mediator->inGame());
    // Drops what start() and the resume recorded, so that the comparison covers the reaction to
    // the banner alone.
    sent.clear();
    status("banner", "onReceivedAd", "BANNER_INGAME_SP");
    EXPECT_EQ(sent, (std::vector<std::string>{AdEvent::PLAYING_AD_BEHAVIOUR_ENABLED,
                                              AdEvent::BANNER_VISIBLE}));
    EXPECT_TRUE(view->visible());
    // The layer itself is visible while its background is hidden and the banner disabled: during
    // play the two are switched separately from the layer, and the pause below brings them back.
    EXPECT_FALSE(view->bannerBackground->visible());
    EXPECT_FALSE(controller->banner()->enabled());

    sent.clear();
    send(GameEvent::GAME_PAUSE);
    // The mediator's own event is handled inside the pause, before the pause's later listeners.
    EXPECT_EQ(sent, (std::vector<std::string>{AdEvent::PLAYING_AD_BEHAVIOUR_DISABLED,
                                              GameEvent::GAME_PAUSE}));
    EXPECT_TRUE(view->bannerBackground->visible());
    EXPECT_TRUE(controller->banner()->enabled());
    EXPECT_FALSE(mediator->inGame());
}

TEST_F(AdMediatorADXTest, OnIOSTheBannerStaysDuringPlay) {
    // Set before start(), so that the beans and the layer are both created for this device. The
    // banner remains enabled in play here, unlike in the Android test above.
    setDevice("iOS 7", 1136, 640, 326);
    start(model(""));
    status("banner", "onReceivedAd", "BANNER_INGAME_SP");
    send(GameEvent::GAME_STARTED);
    EXPECT_TRUE(mediator->inGame());
    EXPECT_TRUE(controller->banner()->enabled());
    EXPECT_TRUE(view->bannerBackground->visible());
}

TEST_F(AdMediatorADXTest, HideAllAndShowAll) {
    start(model(""));
    send(AdEvent::HIDE_ALL);
    EXPECT_FALSE(view->visible());
    EXPECT_FALSE(controller->banner()->enabled());
    status("banner", "onReceivedAd", "BANNER_INGAME_SP");
    EXPECT_TRUE(view->visible()) << "a banner ad brings the layer back";
    EXPECT_TRUE(controller->banner()->enabled()) << "outside play on Android";
    // Hidden a second time so that SHOW_ALL has something to undo. It works because a banner ad
    // has arrived by now; in the test without the extension the same event leaves the layer
    // hidden.
    send(AdEvent::HIDE_ALL);
    send(AdEvent::SHOW_ALL);
    EXPECT_TRUE(view->visible());
    EXPECT_TRUE(controller->banner()->enabled());
    send(AdEvent::BANNER_HIDDEN);
    EXPECT_FALSE(view->visible());
}

TEST_F(AdMediatorADXTest, TheEndPopupsMediumRectangleHidesTheLayerOnResume) {
    start(model(""));
    status("banner", "onReceivedAd", "BANNER_INGAME_SP");
    ASSERT_TRUE(view->visible());
    // Both flags are needed to hide the layer. With showingMediumRect set but the end-of-game
    // screens closed a resume leaves it visible; once both are true the same event hides it.
    screens().showingMediumRect = true;
    screens().IN_ENDGAME_SCREENS = false;
    send(GameEvent::GAME_RESUME);
    EXPECT_TRUE(view->visible()) << "the popup has closed";
    screens().IN_ENDGAME_SCREENS = true;
    send(GameEvent::GAME_RESUME);
    EXPECT_FALSE(view->visible());
    // Shown again by hand, because the layer is already hidden and the recreated context could not
    // otherwise be seen to hide it.
    view->setVisible(true);
    send(ScreenNavigationEvent::HANDLE_RECREATED_CONTEXT);
    EXPECT_FALSE(view->visible());
}

TEST_F(AdMediatorADXTest, ImpressionsClicksAndThePauseAroundFullscreenAds) {
    start(model(""));
    // Three ads are received but two impressions follow: the interstitial counts when it is
    // presented, not when it is loaded. Its presentation adds the third hit and its click the
    // fourth, while leaving the application through the banner adds none, so the total stays at 4.
    status("mediumRectAd", "onReceivedAd", "MEDIUM_RECT");
    status("fullscreenAd", "onReceivedAd", "SINGLE_PLAYER_FULL_INGAME");
    status("interstitial", "onReceivedAd", "SINGLE_PLAYER_FULL_MATCHSTART");
    EXPECT_EQ(hits(), (std::vector<std::string>{"IMPRESSION MEDIUM_RECT",
                                                "IMPRESSION SINGLE_PLAYER_FULL_INGAME"}));
    sent.clear();
    status("interstitial", "onPresentScreen", "SINGLE_PLAYER_FULL_MATCHSTART");
    status("interstitial", "onDismissScreen", "SINGLE_PLAYER_FULL_MATCHSTART");
    EXPECT_EQ(hits().back(), "IMPRESSION SINGLE_PLAYER_FULL_MATCHSTART");
    EXPECT_EQ(sent.front(), GameEvent::GAME_PAUSE);
    // Searched for instead of read at a fixed place, as other recorded events may stand between
    // the pause and the resume.
    EXPECT_NE(std::find(sent.begin(), sent.end(), GameEvent::GAME_RESUME), sent.end());
    status("interstitial", "onLeaveApplication", "SINGLE_PLAYER_FULL_MATCHSTART");
    status("banner", "onLeaveApplication", "BANNER_INGAME_SP");
    EXPECT_EQ(hits().back(), "CLICK SINGLE_PLAYER_FULL_MATCHSTART");
    EXPECT_EQ(hits().size(), 4u) << "a touched banner is no click";
}

TEST_F(AdMediatorADXTest, GameFinishedAndQuitEndPlay) {
    start(model(""));
    // A match ends on a level: the end-of-match components read it.
    auto match = container->getBean<MatchConfig>();
    match->difficulty = 0;
    match->level = 1;
    status("banner", "onReceivedAd", "BANNER_INGAME_SP");
    send(GameEvent::GAME_STARTED);
    send(GameEvent::GAME_FINISHED);
    EXPECT_FALSE(mediator->inGame());
    EXPECT_TRUE(controller->banner()->enabled());
    // Play is started again because GAME_FINISHED has already ended it, and quitting must be seen
    // to end play by itself.
    send(GameEvent::GAME_STARTED);
    send(GameEvent::QUIT_GAME);
    EXPECT_FALSE(mediator->inGame());
}

TEST_F(AdMediatorADXTest, RemovingTheLayerEndsAdvertising) {
    start(model(""));
    // Taking the layer away has to reach the controller, which gives up its banner and destroys it
    // in the extension once.
    container->viewRemoved(view);
    EXPECT_FALSE(controller->banner());
    EXPECT_EQ(extension->context->count("destroyBanner"), 1u);
}

TEST_F(AdMediatorADXTest, TheFrameSitsAtTheFootOfTheStage) {
    struct Case {
        std::string manufacturer;
        int w, h;
        double dpi, stageW;
        double frameW, frameH;
    } cases[] = {{"Android Linux", 1920, 1080, 480, 568.9, 302.4, 53.4},
                 {"iOS 7 iPad", 2048, 1536, 264, 426.7, 330, 55}};
    for (const auto& c : cases) {
        setDevice(c.manufacturer, c.w, c.h, c.dpi);
        // The stage size is process-wide, so it is cleared and set again for each device before
        // the layer is built, as the frame is measured from it. For the first row x is (568.9 -
        // 302.4) / 2 = 133.25 and y is 320 - 53.4 = 266.6.
        testsupport::PlatformState::resetStageSize();
        display::StageSize::set(c.stageW, 320);
        AdView layer;
        EXPECT_FALSE(layer.visible());
        EXPECT_FALSE(layer.touchable());
        EXPECT_NEAR(layer.bannerBackground->width(), c.frameW, 0.1) << c.manufacturer;
        EXPECT_NEAR(layer.bannerBackground->height(), c.frameH, 0.1) << c.manufacturer;
        EXPECT_NEAR(layer.bannerBackground->x(), (c.stageW - c.frameW) / 2, 0.1);
        EXPECT_NEAR(layer.bannerBackground->y(), 320 - c.frameH, 0.1);
    }
    // Uses the numbers of the second row: 320 * 264 / 160 is 528 pixels, and 528 / 2048 * 426.7
    // gives about 110 stage units.
    EXPECT_NEAR(AdView::BANNER_WIDTH, 320 * 264 / 160.0 / 2048 * 426.7, 0.01);
}

}  // namespace

// The ad handles live as long as the process; a status after the program's beans went must
// find none of their listeners.
TEST_F(AdMediatorADXTest, StatusesAfterTheBeansAreGoneReachNoListener) {
    start(model(""));
    container->viewRemoved(view);
    // The fixture's own pointers have to go as well as the container, since either of them would
    // keep its bean alive and hide a listener that was left behind.
    mediator.reset();
    controller.reset();
    container.reset();
    auto& ads = RuderAri::getInstance();
    std::vector<std::shared_ptr<AbstractSmartAd>> handles(ads.banners().begin(),
                                                          ads.banners().end());
    handles.insert(handles.end(), ads.interstitials().begin(), ads.interstitials().end());
    handles.insert(handles.end(), ads.fullscreenAds().begin(), ads.fullscreenAds().end());
    handles.insert(handles.end(), ads.mediumRectAds().begin(), ads.mediumRectAds().end());
    // One handle for each kind of ad. The check also keeps the loop below from passing on an empty
    // list.
    ASSERT_EQ(handles.size(), 4u);
    for (const auto& handle : handles) {
        for (const char* event : {SmartAdEvent::RECEIVED_AD, SmartAdEvent::FAILED_TO_RECEIVE_AD,
                                  SmartAdEvent::NO_FILL, SmartAdEvent::LEAVE_APPLICATION,
                                  SmartAdEvent::PRESENT_SCREEN, SmartAdEvent::DISMISS_SCREEN})
            EXPECT_FALSE(handle->hasEventListener(event)) << handle->id() << " " << event;
    }
    // Sends each of the six statuses from each of the four origins, 24 in all. No expectation
    // follows: the loop passes if delivery returns although the beans are gone.
    for (const char* origin : {"banner", "interstitial", "fullscreenAd", "mediumRectAd"}) {
        for (const char* type : {"onReceivedAd", "onFailedToReceiveAd", "onNoFill",
                                 "onLeaveApplication", "onPresentScreen", "onDismissScreen"})
            status(origin, type, "ID");
    }
}
