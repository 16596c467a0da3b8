/*
 * Puts the difficulty view on a stage, connects a mediator to it by hand and taps the real
 * buttons. A tap travels from the stage through the view to the mediator, which plays a sound,
 * writes the choice to the match config and the player store, and sends a navigation event. Sounds
 * and events go into one list, so their order relative to each other is checked too. The mediator
 * works only between onViewAdded() and onViewRemoved(), and it fills in the stars and markers on
 * being given the view.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/controller/SoundController.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/DifficultySelectionMediator.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/DifficultySelectionView.h"
#include "mahjong/view/levelSelector/LevelScreensFixture.h"
#include "support/FreshStores.h"
#include "support/Mediators.h"

namespace {

// Sounds as "sound:name", bus events by type, in one list.
using Log = std::vector<std::string>;

class RecordingSound : public SoundController {
public:
    // Keeps a reference, so the log has to outlive every holder of this sound controller.
    explicit RecordingSound(Log& log) : log_(log) {}
    void play(const std::string& name) override { log_.push_back("sound:" + name); }

private:
    Log& log_;
};

class DifficultySelectionMediatorTest : public testsupport::LevelScreensFixture {
protected:
    void SetUp() override {
        LevelScreensFixture::SetUp();
        testsupport::Mediators::setEventDispatcher(mediator, bus);
        mediator.soundController = std::make_shared<RecordingSound>(log);
        mediator.matchConfig = matchConfig;
        mediator.playerInfo = playerInfo;
        mediator.levelProvider = levels;
        // The bus stands in for the navigation: events are only logged, and no screen changes
        // unless a test calls revisit().
        for (const char* type : {ScreenNavigationEvent::NAVIGATE_TO_LEVEL_SELECTION,
                                 ScreenNavigationEvent::NAVIGATE_TO_HOME}) {
            bus->addEventListener(type, [this](events::Event& e) { log.push_back(e.type()); })
                .release();
        }
        view = std::make_shared<DifficultySelectionView>();
        stage->addChild(view);
        mediator.onViewAdded(view);
    }

    void tap(const display::DisplayObjectPtr& control) {
        // Bounds are taken in stage coordinates because the gesture is given to the stage; a
        // control at x 100 and 40 wide is tapped at 120. The two equal points make a press without
        // movement.
        const display::Rectangle b = control->getBounds(stage.get());
        const display::Point centre{b.x + b.width / 2, b.y + b.height / 2};
        gesture({centre, centre});
    }

    /// The view leaves and comes back, as the navigation does between two visits.
    void revisit() {
        stage->removeChild(view);
        mediator.onViewRemoved(view);
        stage->addChild(view);
        mediator.onViewAdded(view);
    }

    // Declared before the mediator and so destroyed after it, which keeps the log alive for the
    // sound controller the mediator holds.
    Log log;
    std::shared_ptr<MatchConfig> matchConfig = std::make_shared<MatchConfig>();
    DifficultySelectionMediator mediator;
    std::shared_ptr<DifficultySelectionView> view;
};

TEST_F(DifficultySelectionMediatorTest, AFirstRunShowsNoStarsAndTheStoredMarkers) {
    EXPECT_EQ(view->easyBtn->starText()->text(), "0/180");
    EXPECT_EQ(view->mediumBtn->starText()->text(), "0/495");
    EXPECT_EQ(view->hardBtn->starText()->text(), "0/495");
    EXPECT_FALSE(view->newEasy->visible());
    EXPECT_TRUE(view->newMedium->visible());
    EXPECT_TRUE(view->newHard->visible());
}

TEST_F(DifficultySelectionMediatorTest, StarsWonSinceTheLastVisitShowOnTheNext) {
    playerInfo->setLevelStars(1, 1, 3);
    playerInfo->setLevelStars(1, 2, 2);
    playerInfo->setLevelStars(3, 7, 1);
    // The label is not live: stars stored while the view is up leave the old text until the
    // mediator gets the view again.
    EXPECT_EQ(view->easyBtn->starText()->text(), "0/180");
    revisit();
    // The 3 stars of level 1 and the 2 of level 2 add up to 5; the star won at difficulty 3 counts
    // for the hard button alone.
    EXPECT_EQ(view->easyBtn->starText()->text(), "5/180");
    EXPECT_EQ(view->mediumBtn->starText()->text(), "0/495");
    EXPECT_EQ(view->hardBtn->starText()->text(), "1/495");
}

TEST_F(DifficultySelectionMediatorTest, EachButtonRecordsItsDifficultyAndOpensTheLevelList) {
    struct Case {
        std::function<display::DisplayObjectPtr(DifficultySelectionView&)> button;
        int difficulty;
    };
    const std::vector<Case> cases = {
        {[](DifficultySelectionView& v) { return v.easyBtn; }, 1},
        {[](DifficultySelectionView& v) { return v.mediumBtn; }, 2},
        {[](DifficultySelectionView& v) { return v.hardBtn; }, 3},
    };
    for (const auto& c : cases) {
        log.clear();
        // All three choices share one mediator and one guard, so without this wait the second tap
        // would be ignored.
        runFor(1.1);  // past the guard of the previous choice
        tap(c.button(*view));
        EXPECT_EQ(log, (Log{"sound:botao", "navigate_to_level_selection"})) << c.difficulty;
        EXPECT_EQ(matchConfig->difficulty, c.difficulty);
        EXPECT_EQ(playerInfo->selectedDifficulty(), c.difficulty);
        EXPECT_FALSE(playerInfo->getNewFirstSeasonLevels(c.difficulty));
    }
}

TEST_F(DifficultySelectionMediatorTest, ChoosingMediumHidesItsMarkerOnEveryLaterVisit) {
    tap(view->mediumBtn);
    revisit();
    EXPECT_FALSE(view->newMedium->visible());
    EXPECT_TRUE(view->newHard->visible());
    // The store keeps it: a store read afresh says the same.
    auto reread = testsupport::FreshStores::playerInfo();
    reread->levelProvider = levels;
    reread->postConstruct();
    EXPECT_FALSE(reread->getNewFirstSeasonLevels(2));
    EXPECT_TRUE(reread->getNewFirstSeasonLevels(3));
    EXPECT_EQ(reread->selectedDifficulty(), 2);
}

TEST_F(DifficultySelectionMediatorTest, ASecondChoiceWithinOneSecondDoesNothing) {
    tap(view->easyBtn);
    log.clear();
    runFor(0.5);
    tap(view->hardBtn);
    // The refused taps fall 0.5 s and 0.9 s after the accepted one. Neither plays a sound nor
    // changes the stored difficulty.
    runFor(0.4);
    tap(view->mediumBtn);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(matchConfig->difficulty, 1);
    EXPECT_EQ(playerInfo->selectedDifficulty(), 1);

    // This makes 1.1 s since the accepted choice. Had the refused tap at 0.5 s restarted the
    // guard, it would still hold until 1.5 s.
    runFor(0.2);  // a second after the accepted choice
    tap(view->hardBtn);
    EXPECT_EQ(log, (Log{"sound:botao", "navigate_to_level_selection"}));
    EXPECT_EQ(matchConfig->difficulty, 3);
}

TEST_F(DifficultySelectionMediatorTest, ANewVisitOpensTheGuardAtOnce) {
    tap(view->easyBtn);
    // No time passes here, so it is the new visit and not the clock that lifts the guard.
    revisit();
    log.clear();
    tap(view->hardBtn);
    EXPECT_EQ(log, (Log{"sound:botao", "navigate_to_level_selection"}));
    EXPECT_EQ(matchConfig->difficulty, 3);
}

TEST_F(DifficultySelectionMediatorTest, TheBackButtonHasNoGuardAndPlaysTheButtonSound) {
    tap(view->easyBtn);
    log.clear();
    // The guard raised by the easy button is still up, yet both taps get through, each with its
    // own sound and event.
    tap(view->backBtn);
    tap(view->backBtn);
    EXPECT_EQ(log, (Log{"sound:botao", "navigate_to_home", "sound:botao", "navigate_to_home"}));
}

TEST_F(DifficultySelectionMediatorTest, NothingAnswersWhileTheViewIsAway) {
    stage->removeChild(view);
    mediator.onViewRemoved(view);
    EXPECT_EQ(mediator.view(), nullptr);
    // The view goes back on the stage without onViewAdded(), so the buttons can be touched again
    // but the mediator is no longer listening.
    stage->addChild(view);
    tap(view->easyBtn);
    tap(view->backBtn);
    EXPECT_TRUE(log.empty());
    // -1 is the value the match config holds before any difficulty has been chosen.
    EXPECT_EQ(matchConfig->difficulty, -1);
}

}  // namespace
