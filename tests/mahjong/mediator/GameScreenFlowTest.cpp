// The game screen inside the whole program: from the home screen, a chosen level opens a match
// that is played by touch on the real stage.
#include <gtest/gtest.h>

#include <memory>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/GameMediator.h"
#include "mahjong/mediator/GameTimerMediator.h"
#include "mahjong/model/game/GameCombo.h"
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/ZoomTutorialView.h"
#include "mahjong/view/game/GameTimerView.h"
#include "mahjong/view/game/GameView.h"
#include "platform/display/TouchPhase.h"
#include "startup/StartupHarness.h"

namespace {

using GameScreenFlowTest = startuptest::StartupTest;

TEST_F(GameScreenFlowTest, AChosenLevelOpensAMatchPlayedByTouchWithItsTimeBarRunning) {
    boot();
    ASSERT_NE(root(), nullptr);
    runFor(2000);
    auto& container = *root()->container;
    auto config = container.getBean<MatchConfig>();
    config->difficulty = 1;
    config->level = 2;
    ScreenNavigationEvent go(ScreenNavigationEvent::NAVIGATE_TO_GAME);
    container.dispatcher()->dispatchEvent(go);
    runFor(2500);  // the transition and the reveal

    auto mediator = container.getBean<GameMediator>();
    auto timerMediator = container.getBean<GameTimerMediator>();
    ASSERT_NE(mediator->view(), nullptr);
    ASSERT_NE(timerMediator->view(), nullptr);
    auto mahjong = container.getBean<MahjongGame>();
    ASSERT_NE(mahjong->state(), nullptr);
    EXPECT_EQ(mahjong->state()->currentLevel->identifier, 2);
    const unsigned before = mahjong->state()->board->piecesOnBoard;

    // One free pair, tapped on the stage.
    const auto pair = mahjong->hint(true);
    ASSERT_EQ(pair.size(), 2u);
    auto& touches = app->engine()->touchProcessor();
    for (const auto& piece : pair) {
        auto tile = mediator->view()->tileAt(piece->id);
        ASSERT_NE(tile, nullptr);
        ASSERT_TRUE(tile->visible());
        const auto p = tile->localToGlobal({tile->width() / 2, tile->height() / 2});
        touches.enqueue(0, display::TouchPhase::BEGAN, p.x, p.y);
        frame(16);
        touches.enqueue(0, display::TouchPhase::ENDED, p.x, p.y);
        frame(16);
    }
    EXPECT_EQ(mahjong->state()->board->piecesOnBoard, before - 2);

    // The time bar drains on its own.
    const double bar = container.getBean<GameTimerModel>()->timeLeft();
    runFor(3000);
    EXPECT_LT(container.getBean<GameTimerModel>()->timeLeft(), bar);
    EXPECT_LT(timerMediator->view()->timer()->scaleY(), 1);
}

// A new player's first match at level 3 opens under the zoom tutorial, which pauses it while
// the match start is still being handled: neither the bar nor the combo may run behind it.
TEST_F(GameScreenFlowTest, TheZoomTutorialHoldsTheBarAndTheComboUntilItEnds) {
    boot();
    ASSERT_NE(root(), nullptr);
    runFor(2000);
    auto& container = *root()->container;
    auto config = container.getBean<MatchConfig>();
    config->difficulty = 1;
    config->level = 3;
    ScreenNavigationEvent go(ScreenNavigationEvent::NAVIGATE_TO_GAME);
    container.dispatcher()->dispatchEvent(go);
    runFor(2500);

    auto tutorialShown = [&]() -> std::shared_ptr<ZoomTutorialView> {
        const auto& layer = *root()->contentLayer();
        for (int i = 0; i < layer.numChildren(); ++i) {
            if (auto view = std::dynamic_pointer_cast<ZoomTutorialView>(layer.getChildAt(i)))
                return view;
        }
        return nullptr;
    };
    auto tutorial = tutorialShown();
    ASSERT_NE(tutorial, nullptr) << "a first match at level 3 shows the zoom tutorial";
    auto bar = container.getBean<GameTimerModel>();
    auto combo = container.getBean<GameCombo>();
    ASSERT_NE(container.getBean<MahjongGame>()->state(), nullptr);
    // A chain in progress: a running combo timer would break it after five seconds.
    combo->setCurrentComboMultiplier(2);

    runFor(16000);
    EXPECT_DOUBLE_EQ(bar->timeLeft(), 1) << "the bar stands still behind the tutorial";
    EXPECT_EQ(combo->currentComboMultiplier(), 2u) << "the combo stands still behind it";

    // The app sent away and brought back: the tutorial is still up and holds the match.
    app->engine()->nativeStage().dispatchEventWith(events::Event::DEACTIVATE);
    runFor(1000);
    app->engine()->nativeStage().dispatchEventWith(events::Event::ACTIVATE);
    runFor(16000);
    ASSERT_EQ(tutorialShown(), tutorial);
    EXPECT_DOUBLE_EQ(bar->timeLeft(), 1) << "a resumed app leaves the bar still behind it";
    EXPECT_EQ(combo->currentComboMultiplier(), 2u) << "and the combo";

    const auto p = tutorial->localToGlobal({tutorial->width() / 2, tutorial->height() / 2});
    auto& touches = app->engine()->touchProcessor();
    touches.enqueue(0, display::TouchPhase::BEGAN, p.x, p.y);
    frame(16);
    touches.enqueue(0, display::TouchPhase::ENDED, p.x, p.y);
    frame(16);
    runFor(1000);
    EXPECT_EQ(tutorialShown(), nullptr);

    runFor((MahjongGame::COMBO_TIME + 1) * 1000.0);
    EXPECT_LT(bar->timeLeft(), 1) << "the bar runs again once the tutorial has ended";
    EXPECT_EQ(combo->currentComboMultiplier(), 1u) << "and the combo's time runs out";
}

}  // namespace
