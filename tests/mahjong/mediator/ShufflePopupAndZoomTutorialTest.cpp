/*
 * Runs the shuffle popup and the zoom tutorial inside the booted program: a navigation event
 * brings a view up, simulated time lets it finish its animation, then a touch or the back key ends
 * it. The effects are read from the shared log, whose entries stand in the order they happened.
 * Time has to be run after showing a view and again after closing it, as the tests expect it to be
 * gone only once the closing animation has had its time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/PopupFixture.h"
#include "mahjong/mediator/ShufflePopupMediator.h"
#include "mahjong/mediator/ZoomTutorialMediator.h"
#include "mahjong/view/ShufflePopupView.h"
#include "mahjong/view/ZoomTutorialView.h"
#include "platform/display/KeyboardEvent.h"
#include "support/PlatformState.h"

namespace {

using Nav = ScreenNavigationEvent;
using Log = std::vector<std::string>;

class ShufflePopupTest : public testsupport::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        mediator = container->getBean<ShufflePopupMediator>();
        ASSERT_NE(mediator, nullptr);
        // The injected player is swapped for one that writes to the same log as the bus events, so
        // the order of sound and events can be checked.
        mediator->soundController = std::make_shared<RecordingSound>(log);
        startMatch(1, 1);
        // Listening begins after the match has started, so events sent by the start stay out of
        // the log.
        listen({GameEvent::SHUFFLE, Nav::REMOVE_POPUP_SHUFFLE});
    }

    std::shared_ptr<ShufflePopupMediator> mediator;
};

TEST_F(ShufflePopupTest, TheButtonDealsTheTilesAnewThenClosesThePopup) {
    EXPECT_EQ(mediator->mahjong, mahjong);
    send(Nav(Nav::NAVIGATE_TO_POPUP_SHUFFLE));
    auto view = mediator->view();
    ASSERT_NE(view, nullptr);
    runFor(0.6);  // it zooms in, untouchable until it stands
    const std::size_t pieces = mahjong->pieces().size();

    tap(view->shuffle());
    EXPECT_EQ(log, (Log{"sound:botao", "shuffle", "removePopupShuffle"}));
    runFor(0.6);  // it zooms out and leaves
    EXPECT_EQ(mediator->view(), nullptr);
    EXPECT_EQ(view->parent(), nullptr);
    // The count taken before the tap must still hold: dealing anew may move tiles but not add or
    // drop any.
    EXPECT_EQ(mahjong->pieces().size(), pieces);

    // Gone, its button does nothing; shown again, it works again.
    log.clear();
    // The old view is put back on the stage without the navigation event, so it can be touched but
    // the mediator no longer serves it.
    stage->addChild(view);
    tap(view->shuffle());
    EXPECT_TRUE(log.empty());
    view->removeFromParent();
    send(Nav(Nav::NAVIGATE_TO_POPUP_SHUFFLE));
    EXPECT_EQ(mediator->view(), view) << "one popup for the run";
    runFor(0.6);
    tap(view->shuffle());
    EXPECT_EQ(log, (Log{"sound:botao", "shuffle", "removePopupShuffle"}));
}

TEST_F(ShufflePopupTest, ThePanelStandsAboveTheMiddleWithItsButtonUnderTheTitle) {
    ShufflePopupView view;
    // On the 568 by 320 stage the 260 by 100 panel comes to (154, 80), 30 above the middle. The
    // title, 140 wide, is centred in it at (214, 90), and the button, 148 wide, at (210, 125).
    EXPECT_DOUBLE_EQ(view.panel()->x(), (568 - 260) / 2.0);
    EXPECT_DOUBLE_EQ(view.panel()->y(), (320 - 100) / 2.0 - 30);
    EXPECT_DOUBLE_EQ(view.title()->x(), view.panel()->x() + (260 - 140) / 2.0);
    EXPECT_DOUBLE_EQ(view.title()->y(), view.panel()->y() + 10);
    EXPECT_DOUBLE_EQ(view.shuffle()->x(), view.panel()->x() + (260 - 148) / 2.0);
    EXPECT_DOUBLE_EQ(view.shuffle()->y(), view.title()->y() + 35);
    EXPECT_DOUBLE_EQ(view.title()->alpha(), 0.999);
}

class ZoomTutorialTest : public testsupport::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        mediator = container->getBean<ZoomTutorialMediator>();
        ASSERT_NE(mediator, nullptr);
        // The flag is raised here so that a test can see the tutorial clear it when it ends.
        playerInfo->setFirstTime(true);
        startMatch(1, 3);
        listen({GameEvent::GAME_PAUSE, GameEvent::GAME_RESUME, Nav::REMOVE_ZOOM_TUTORIAL});
    }

    /// The tutorial as the game screen asks for it; it stands once it has slid in.
    std::shared_ptr<ZoomTutorialView> show() {
        send(Nav(Nav::NAVIGATE_TO_ZOOM_TUTORIAL));
        auto view = mediator->view();
        runFor(0.6);
        return view;
    }

    std::shared_ptr<ZoomTutorialMediator> mediator;
};

TEST_F(ZoomTutorialTest, ItPausesTheMatchAndPinchesInACycleOfStepsOverTheWholeStage) {
    auto view = show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(log, Log{"gamePause"});
    EXPECT_EQ(view->blackBkg->getBounds(stage.get()), (display::Rectangle{0, 0, 568, 320}));
    EXPECT_DOUBLE_EQ(view->blackBkg->alpha(), 0.7);
    EXPECT_EQ(view->getChildIndex(view->pinchHand.get()), 3) << "the hand is on top";
    EXPECT_DOUBLE_EQ(view->pinchHand->x(), 568 / 2.0 - 35);
    EXPECT_DOUBLE_EQ(view->tiles->x(), 568 / 2.0);

    // Made at a time of 0 and slid in over 0.6 s: the step has moved on twice by now.
    testsupport::PlatformState::resetTimeline();
    auto fresh = std::make_shared<ZoomTutorialView>();
    EXPECT_EQ(fresh->numChildren(), 0) << "nothing before init";
    fresh->init();
    // The samples are 0.3 s apart and the step changes once between them, going 1, 2, 3, 2 and
    // then round again, so seven samples cover a full cycle and part of the next. The tiles' scale
    // follows the step: 0.4 at 1, 0.7 at 2, 1 at 3.
    std::vector<int> steps;
    std::vector<double> scales;
    for (int i = 0; i < 7; ++i) {
        steps.push_back(fresh->step());
        scales.push_back(fresh->tiles->scaleX());
        EXPECT_EQ(fresh->pinchHand->texture(),
                  BaseView::gameTexture("Ingame_PintchHand0" + std::to_string(fresh->step())));
        runFor(0.3);
    }
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3, 2, 1, 2, 3}));
    EXPECT_EQ(scales, (std::vector<double>{0.4, 0.7, 1, 0.7, 0.4, 0.7, 1}));
}

TEST_F(ZoomTutorialTest, AnyGestureEndsItForGoodWhenItsFingerIsLifted) {
    struct Case {
        const char* what;
        std::vector<display::Point> finger0, finger1;
    };
    const std::vector<Case> cases = {
        {"a tap", {{100, 100}, {100, 100}}, {}},
        {"a drag off the phone", {{300, 160}, {350, 170}, {500, 300}}, {}},
        {"a pinch", {{250, 150}, {230, 140}, {200, 120}}, {{320, 170}, {340, 180}, {380, 200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        playerInfo->setFirstTime(true);
        auto view = show();
        ASSERT_NE(view, nullptr);
        log.clear();
        // Every point but the last: nothing happens while the fingers are down.
        for (std::size_t i = 0; i + 1 < c.finger0.size(); ++i) {
            // With two points, as for the tap, the loop sends just the touch-down; with three it
            // sends one move as well. finger1 is read with the same index, so it must be empty or
            // as long as finger0.
            const display::TouchPhase phase =
                i == 0 ? display::TouchPhase::BEGAN : display::TouchPhase::MOVED;
            touches.enqueue(0, phase, c.finger0[i].x, c.finger0[i].y);
            if (!c.finger1.empty()) touches.enqueue(1, phase, c.finger1[i].x, c.finger1[i].y);
            touches.advance();
        }
        EXPECT_TRUE(log.empty());
        EXPECT_TRUE(playerInfo->firstTime());
        touches.enqueue(0, display::TouchPhase::ENDED, c.finger0.back().x, c.finger0.back().y);
        if (!c.finger1.empty()) {
            // Both fingers are lifted in the same advance, and the log must still hold one resume
            // and one removal, not a pair for each finger.
            touches.enqueue(1, display::TouchPhase::ENDED, c.finger1.back().x, c.finger1.back().y);
        }
        touches.advance();
        EXPECT_EQ(log, (Log{"gameResume", "remove_zoom_tutorial"}));
        EXPECT_FALSE(playerInfo->firstTime());
        runFor(0.6);
        EXPECT_EQ(mediator->view(), nullptr);
        EXPECT_EQ(view->parent(), nullptr);
    }
}

TEST_F(ZoomTutorialTest, TheBackKeyEndsItTheSameWay) {
    auto view = show();
    ASSERT_NE(view, nullptr);
    log.clear();
    display::KeyboardEvent back(display::KeyboardEvent::BACK);
    // The key goes to nativeStage, which the fixture gave to ControllerConfig as the source of
    // hardware keys, not to the display stage.
    nativeStage.dispatchEvent(back);
    EXPECT_EQ(log, (Log{"gameResume", "remove_zoom_tutorial"}));
    EXPECT_FALSE(playerInfo->firstTime());

    // Once it has gone, a stray quit changes nothing.
    runFor(0.6);
    log.clear();
    // The flag is raised again first: if the quit event were still acted on with no view up, it
    // would be cleared.
    playerInfo->setFirstTime(true);
    send(GameEvent(GameEvent::QUIT_ZOOM_TUTORIAL));
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(playerInfo->firstTime());
}

}  // namespace
