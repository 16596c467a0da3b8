// From the home screen's tap to play through the difficulty and the level to the request for
// the game screen, in the whole program, by touches on its stage.
#include <gtest/gtest.h>

#include <memory>

#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/DifficultySelectionView.h"
#include "mahjong/view/HomeView.h"
#include "mahjong/view/levelSelector/LevelListCustomItemRenderer.h"
#include "mahjong/view/levelSelector/LevelListItensContainerView.h"
#include "platform/display/TouchPhase.h"
#include "startup/StartupHarness.h"

namespace startuptest {
namespace {

using Nav = ScreenNavigationEvent;

// Adds to the start-up harness a way to find the screen now showing and a way to tap an object.
// Taps enter through the engine's touch processor, so the buttons are reached as by a real finger
// and no handler is called directly.
class LevelChoicePathTest : public StartupTest {
protected:
    /// The screen of class V in the content layer, or null.
    template <class V>
    std::shared_ptr<V> shown() const {
        const auto& layer = *root()->contentLayer();
        // The layer is searched anew on each call, and the first child that is a V wins. A null
        // result therefore means that no such screen is in the layer at that moment.
        for (int i = 0; i < layer.numChildren(); ++i) {
            if (auto view = std::dynamic_pointer_cast<V>(layer.getChildAt(i))) return view;
        }
        return nullptr;
    }

    /// A tap in the middle of the object, a frame for each phase.
    void tap(const display::DisplayObject& object) {
        // Touches are given in stage coordinates, so the bounds are taken relative to the stage
        // and not to the object's parent.
        const display::Rectangle b = object.getBounds(app->engine()->stage().get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        auto& touches = app->engine()->touchProcessor();
        touches.enqueue(0, display::TouchPhase::BEGAN, x, y);
        // This frame handles the press before the release is queued, so the two phases are seen
        // one after the other.
        frame(20);
        touches.enqueue(0, display::TouchPhase::ENDED, x, y);
        frame(20);
    }
};

TEST_F(LevelChoicePathTest, TapToPlayThenMediumThenTheFirstLevelAsksForTheGame) {
    boot();
    auto home = shown<HomeView>();
    ASSERT_NE(home, nullptr);
    tap(*home->tapToPlayBtn);
    runFor(700);  // the transition
    // The home screen must have left the layer by now, not just lie hidden behind the next one.
    EXPECT_EQ(shown<HomeView>(), nullptr);
    auto difficulty = shown<DifficultySelectionView>();
    ASSERT_NE(difficulty, nullptr);
    // 495 is three times 165, the number of levels that the next screen counts.
    EXPECT_EQ(difficulty->mediumBtn->starText()->text(), "0/495");
    EXPECT_TRUE(difficulty->newMedium->visible());

    tap(*difficulty->mediumBtn);
    runFor(700);
    auto levels = shown<LevelListItensContainerView>();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(shown<DifficultySelectionView>(), nullptr);
    // On a fresh start two levels are already open, so the first can be tapped below without
    // unlocking anything.
    EXPECT_EQ(levels->unlockedTotalText->text(), "2/165");
    EXPECT_EQ(levels->starTotalText->text(), "0/495");
    // The choice travels to later screens in this shared object from the container: the medium
    // button has set the difficulty to 2, and the tap on a level will add its number.
    auto matchConfig = root()->container->getBean<MatchConfig>();
    EXPECT_EQ(matchConfig->difficulty, 2);

    // The list returns its rows under a general type, so the cast is needed to reach the item that
    // takes the tap.
    auto first = std::dynamic_pointer_cast<LevelListCustomItemRenderer>(
        levels->list->activeRenderers().at(0));
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->item()->locked());
    // Zero before the tap proves that the request counted afterwards comes from this tap.
    EXPECT_EQ(log->count(Nav::NAVIGATE_TO_GAME), 0);
    tap(*first->item());
    EXPECT_EQ(log->count(Nav::NAVIGATE_TO_GAME), 1);
    EXPECT_EQ(matchConfig->level, 1);
    runFor(700);
    EXPECT_EQ(shown<LevelListItensContainerView>(), nullptr);
    // The test still holds the list, so it can be asked about its disposal after it has left the
    // layer.
    EXPECT_TRUE(levels->disposed()) << "the level list is disposed when it leaves";
}

TEST_F(LevelChoicePathTest, TheBackButtonsLeadFromTheLevelListToTheDifficultiesAndHome) {
    boot();
    tap(*shown<HomeView>()->tapToPlayBtn);
    runFor(700);
    tap(*shown<DifficultySelectionView>()->easyBtn);
    runFor(700);
    // Kept in a variable so that the disposal can be checked after the back button has removed the
    // screen.
    auto levels = shown<LevelListItensContainerView>();
    ASSERT_NE(levels, nullptr);
    tap(*levels->backBtn);
    runFor(700);
    EXPECT_EQ(shown<LevelListItensContainerView>(), nullptr);
    EXPECT_TRUE(levels->disposed());
    // Looked up again, because the difficulty screen left the layer when the level list opened.
    auto difficulty = shown<DifficultySelectionView>();
    ASSERT_NE(difficulty, nullptr);
    tap(*difficulty->backBtn);
    runFor(700);
    EXPECT_NE(shown<HomeView>(), nullptr);
    EXPECT_EQ(shown<DifficultySelectionView>(), nullptr);
}

}  // namespace
}  // namespace startuptest
