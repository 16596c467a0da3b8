// Advertising inside the whole program, over a recording ads extension: the game screen's tile
// selections reach the in-game fullscreen ad, and the end-of-match popup's medium rectangle
// keeps the ad layer away.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/mediator/GameMediator.h"
#include "mahjong/mediator/WinGameMediator.h"
#include "mahjong/model/ScreenState.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/AdView.h"
#include "mahjong/view/game/GameView.h"
#include "mobile/ads/AdsFixture.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "platform/display/TouchPhase.h"
#include "startup/StartupHarness.h"
#include "support/AdAnswers.h"
#include "support/AppState.h"
#include "support/Services.h"
#include "support/doubles/RecordingAdsExtension.h"

namespace {

/// A banner, an in-game fullscreen ad that shows after 3 player events, and a medium
/// rectangle; no threshold and no switch, so the fullscreen ads count as enabled and the
/// end-of-match popup works in medium-rectangle mode.
std::shared_ptr<SmartAdModel> adModel() {
    auto m = std::make_shared<SmartAdModel>();
    m->bannerTagsInGameSP = {"banner-unit"};
    m->fullBannerTags = {"full-unit"};
    m->setFullBannerType(std::string("TOTAL_ITERATIONS"));
    m->setFullBannerValue(3);
    m->fullBannerSize = FullbannerSize::SIZE_300x250;
    m->mediumRectTags = {"rect-unit"};
    return m;
}

class GameAdsFlowTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        testsupport::AppState::resetRuderAri();
        savedArchitecture_ = testsupport::AppState::cpuArchitecture();
        testsupport::AppState::cpuArchitecture() = "ARM";
        testsupport::Services::install<ads::AdsExtension>(extension);
        testsupport::Services::install<ads::AdConfigTransport>(transport);
        testsupport::AdAnswers::info().reset();
    }
    void TearDown() override {
        // The extension and the ad controller listen on the engine's native stage: they go
        // before the engine does.
        controller.reset();
        adMediator.reset();
        gameMediator.reset();
        mahjong.reset();
        testsupport::AppState::resetRuderAri();
        StartupTest::TearDown();
        testsupport::AppState::cpuArchitecture() = savedArchitecture_;
        testsupport::Services::install<ads::AdsExtension>(nullptr);
        testsupport::Services::install<ads::AdConfigTransport>(nullptr);
        testsupport::AdAnswers::info().reset();
    }

    di::Container& container() { return *root()->container; }
    ads::RecordingAdsContext& ext() { return *extension->context; }
    void status(const std::string& origin, const std::string& type, const std::string& id) {
        ext().status(origin, type, {"0", "0", id, "tag"});
    }
    void send(events::Event&& event) { container().dispatcher()->dispatchEvent(event); }

    /// Starts the program, lets the ad configuration arrive and a banner ad come in (so that
    /// touches during play are left to the game screen), then opens the second easy level.
    void startAndOpenAMatch() {
        boot();
        ASSERT_NE(root(), nullptr);
        runFor(2000);
        controller = container().getBean<SmartAdController>();
        adMediator = container().getBean<AdMediatorADX>();
        ASSERT_TRUE(controller->isSupported());
        controller->onTagReceived(adModel());
        ASSERT_TRUE(adMediator->configured()) << "the ad layer was put on the stage";
        ASSERT_NE(controller->fullbanner(), nullptr);
        status("banner", "onReceivedAd", "BANNER_INGAME_SP");
        auto config = container().getBean<MatchConfig>();
        config->difficulty = 1;
        config->level = 2;
        send(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_GAME));
        runFor(2500);  // the transition and the reveal
        gameMediator = container().getBean<GameMediator>();
        mahjong = container().getBean<MahjongGame>();
        ASSERT_NE(gameMediator->view(), nullptr);
        ASSERT_NE(mahjong->state(), nullptr);
    }

    void tapTile(int id) {
        auto tile = gameMediator->view()->tileAt(id);
        ASSERT_NE(tile, nullptr);
        const auto p = tile->localToGlobal({tile->width() / 2, tile->height() / 2});
        auto& touches = app->engine()->touchProcessor();
        touches.enqueue(0, display::TouchPhase::BEGAN, p.x, p.y);
        frame(16);
        touches.enqueue(0, display::TouchPhase::ENDED, p.x, p.y);
        frame(16);
    }

    std::shared_ptr<ads::RecordingAdsExtension> extension =
        std::make_shared<ads::RecordingAdsExtension>();
    std::shared_ptr<testsupport::ScriptedTransport> transport =
        std::make_shared<testsupport::ScriptedTransport>();
    std::shared_ptr<SmartAdController> controller;
    std::shared_ptr<AdMediatorADX> adMediator;
    std::shared_ptr<GameMediator> gameMediator;
    std::shared_ptr<MahjongGame> mahjong;

private:
    std::string savedArchitecture_;
};

TEST_F(GameAdsFlowTest, ASelectionWithAFreePartnerIsOnePlayerEventOfTheInGameFullscreen) {
    startAndOpenAMatch();
    const auto pair = mahjong->hint(true);
    ASSERT_EQ(pair.size(), 2u);
    const auto events = [&] { return ext().count("registerEventAndTryToShowFullscreenAd"); };
    const std::size_t before = events();

    tapTile(pair[0]->id);  // selected, and its partner is free
    ASSERT_EQ(events(), before + 1);
    const auto call = ext().callsOf("registerEventAndTryToShowFullscreenAd").back();
    EXPECT_EQ(std::any_cast<int>(call.args.at(0)), 0) << "the in-game fullscreen's handle";

    tapTile(pair[0]->id);  // deselected
    EXPECT_EQ(events(), before + 1);
    tapTile(pair[0]->id);
    tapTile(pair[1]->id);  // the pair leaves: nothing stays selected
    EXPECT_EQ(events(), before + 2);
}

TEST_F(GameAdsFlowTest, TheEndPopupsMediumRectangleKeepsTheAdLayerHidden) {
    startAndOpenAMatch();
    // The medium rectangle has been loaded before the end of the match.
    controller->preloadMediumRect(true);
    status("mediumRectAd", "onReceivedAd", "MEDIUM_RECT");
    ASSERT_TRUE(controller->mediumRectAvailable());
    const auto layer = adMediator->view();
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->visible());

    const std::size_t destroyed = ext().count("destroyMediumRect");
    send(GameEvent::GameFinished::make({500, 300}));
    // From the threshold on, the game screen switches the in-game fullscreen on and destroys
    // the rectangle's ad; the controller keeps the handle, and the popup still shows it.
    EXPECT_EQ(ext().count("destroyMediumRect"), destroyed + 1);
    EXPECT_TRUE(controller->fullbannerEnabled());
    runFor(1000);
    ASSERT_TRUE(container().getBean<ScreenState>()->IN_ENDGAME_SCREENS);
    EXPECT_TRUE(container().getBean<WinGameMediator>()->showingMediumRect());
    EXPECT_FALSE(layer->visible()) << "the popup asked to hide the ads";
    EXPECT_FALSE(controller->mediumRectAvailable()) << "shown, so no longer waiting";

    // While the popup shows its rectangle, neither a resume nor a new context brings the
    // layer back over it.
    send(AdEvent(AdEvent::SHOW_ALL));
    ASSERT_TRUE(layer->visible());
    send(ScreenNavigationEvent(ScreenNavigationEvent::HANDLE_RECREATED_CONTEXT));
    EXPECT_FALSE(layer->visible());
    send(AdEvent(AdEvent::SHOW_ALL));
    ASSERT_TRUE(layer->visible());
    send(GameEvent(GameEvent::GAME_RESUME));
    EXPECT_FALSE(layer->visible());
}

}  // namespace
