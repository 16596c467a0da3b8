/*
 * Drives one level list mediator by hand, without a container: SetUp() gives it sound and ad
 * doubles, an ad gate and the stores, and open() hands it a new view for each visit. The tests act
 * through simulated touches and the clock, then read the view, matchConfig and the log. Sounds,
 * bus events and ad requests go into that one log, so their relative order can be checked. Stored
 * progress and the unlock switch have to be set before open(), because the tiles are filled when
 * the view is added.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "App.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/mediator/LevelListItensContainerMediator.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/levelSelector/LevelListCustomItemRenderer.h"
#include "mahjong/view/levelSelector/LevelListItensContainerView.h"
#include "mahjong/view/levelSelector/LevelScreensFixture.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "support/Mediators.h"
#include "support/PhoneAdController.h"

namespace {

// What the level list did, in one list: sounds as "sound:name", bus events by type, the
// match-start ad request as "ad:start", each with the level then chosen where it matters.
using Log = std::vector<std::string>;

// Keeps a reference to the log, not a copy, so the log has to outlive it.
class RecordingSound : public SoundController {
public:
    explicit RecordingSound(Log& log) : log_(log) {}
    void play(const std::string& name) override { log_.push_back("sound:" + name); }

private:
    Log& log_;
};

// Replaces just the match-start request; the rest of the behaviour is that of PhoneAdController.
class RecordingAds : public testsupport::PhoneAdController {
public:
    explicit RecordingAds(Log& log) : log_(log) {}
    void showStartMatchFullbannerSP() override { log_.push_back("ad:start"); }

private:
    Log& log_;
};

// Lets a test decide whether the ad before a match may be asked for. The gate is open unless a
// test closes it.
class GateAds : public AdMediatorADX {
public:
    bool open = true;
    bool startAndEndAndMediumIsEnabled() const override { return open; }
};

class LevelListMediatorTest : public testsupport::LevelScreensFixture {
protected:
    void SetUp() override {
        LevelScreensFixture::SetUp();
        // App::config is global, so the switch is reset here and again in TearDown(). Otherwise a
        // test that turns it on would open every tile in the tests after it.
        App::config.unlockAllLevels = false;
        testsupport::Mediators::setEventDispatcher(mediator, bus);
        mediator.soundController = std::make_shared<RecordingSound>(log);
        mediator.matchConfig = matchConfig;
        mediator.playerInfo = playerInfo;
        mediator.levelProvider = levels;
        mediator.smartAdController = std::make_shared<RecordingAds>(log);
        mediator.adMediator = gate;
        for (const char* type : {ScreenNavigationEvent::NAVIGATE_TO_GAME,
                                 ScreenNavigationEvent::BACK_TO_DIFFICULTY_SELECTION,
                                 AdEvent::PLAYING_AD_BEHAVIOUR_DISABLED}) {
            bus->addEventListener(type,
                                  [this](events::Event& e) {
                                      log.push_back(e.type());
                                      // Takes the level at the moment of the event. Had the
                                      // mediator set it only after dispatching, matchConfig would
                                      // look right in the end but this copy would show the old
                                      // value.
                                      if (e.type() == ScreenNavigationEvent::NAVIGATE_TO_GAME) {
                                          levelAtNavigation = matchConfig->level;
                                      }
                                  })
                .release();
        }
    }
    void TearDown() override {
        App::config.unlockAllLevels = false;
        LevelScreensFixture::TearDown();
    }

    /// A new view for a visit of the difficulty, as the navigation makes it.
    void open(int difficulty) {
        // Set before viewAdded(), which fills the list for this difficulty.
        matchConfig->difficulty = difficulty;
        view = std::make_shared<LevelListItensContainerView>();
        stage->addChild(view);
        mediator.viewAdded(view);
    }

    // Touches the middle of the control in stage coordinates: bounds with x 100 and width 40 give
    // x 120. The two points of the gesture are the same, so the list does not take it for a drag.
    void tap(const display::DisplayObjectPtr& control) {
        const display::Rectangle b = control->getBounds(stage.get());
        const display::Point centre{b.x + b.width / 2, b.y + b.height / 2};
        gesture({centre, centre});
    }

    /// The renderer of a level (1-based) among those in view, or null.
    std::shared_ptr<LevelListCustomItemRenderer> cellOf(int level) {
        // Searches just the renderers the list has active, so a level on a page far away can give
        // null. Check the result before using it where the page is not certain.
        for (const auto& r : view->list->activeRenderers()) {
            auto cell = std::dynamic_pointer_cast<LevelListCustomItemRenderer>(r);
            if (cell && cell->item()->level() == level) return cell;
        }
        return nullptr;
    }

    bool previousShown() const { return view->previousPageButton->visible(); }
    bool nextShown() const { return view->nextPageButton->visible(); }

    // Declared before the mediator, whose sound and ad doubles refer to it. Members are destroyed
    // in reverse order, so the log goes after them.
    Log log;
    // Stays -1 until a navigation to the game is seen.
    int levelAtNavigation = -1;
    std::shared_ptr<MatchConfig> matchConfig = std::make_shared<MatchConfig>();
    std::shared_ptr<GateAds> gate = std::make_shared<GateAds>();
    LevelListItensContainerMediator mediator;
    std::shared_ptr<LevelListItensContainerView> view;
};

TEST_F(LevelListMediatorTest, AFirstRunOnEasyOpensOnTheFirstPageWithTwoOpenLevels) {
    open(1);
    EXPECT_EQ(view->list->horizontalPageIndex(), 0);
    // 60 levels at 18 a page need 4 pages, the last holding 6 tiles. With three stars for each
    // level the star total is out of 180.
    EXPECT_EQ(view->list->horizontalPageCount(), 4);  // 18 tiles a page
    EXPECT_EQ(view->pageIndicator->pageCount(), 4);
    EXPECT_EQ(view->pageIndicator->selectedIndex(), 0);
    EXPECT_EQ(view->starTotalText->text(), "0/180");
    EXPECT_EQ(view->unlockedTotalText->text(), "2/60");
    EXPECT_FALSE(previousShown());
    EXPECT_TRUE(nextShown());
    EXPECT_EQ(log, Log{"playingAdBehaviourDisabled"});

    ASSERT_EQ(view->list->dataProvider().size(), 60u);
    for (int level = 1; level <= 18; ++level) {
        auto cell = cellOf(level);
        ASSERT_NE(cell, nullptr) << level;
        // With nothing stored, levels 1 and 2 are open. A locked tile hides its number and takes
        // no touches, so the three checks turn over together at level 3.
        EXPECT_EQ(cell->item()->locked(), level > 2) << level;
        EXPECT_EQ(cell->item()->numberText()->visible(), level <= 2) << level;
        EXPECT_EQ(cell->item()->touchable(), level <= 2) << level;
    }
}

TEST_F(LevelListMediatorTest, EachTileShowsTheStoredStarsOfItsLevel) {
    playerInfo->setLevelUnlocked(1, 5);
    const int stars[] = {3, 1, 2, 0};
    for (int i = 0; i < 4; ++i) playerInfo->setLevelStars(1, i + 1, stars[i]);
    open(1);
    for (int i = 0; i < 4; ++i) {
        auto item = cellOf(i + 1)->item();
        EXPECT_EQ(item->stars(), stars[i]);
        for (int s = 0; s < 3; ++s) {
            // Stars fill from the first image on: a level with 1 star shows image 0 and hides
            // images 1 and 2.
            EXPECT_EQ(item->starImages()[s]->visible(), s < stars[i]) << i << " " << s;
        }
    }
    // 3 + 1 + 2 + 0 = 6 stars, out of 60 levels times 3.
    EXPECT_EQ(view->starTotalText->text(), "6/180");
    EXPECT_EQ(view->unlockedTotalText->text(), "5/60");
}

TEST_F(LevelListMediatorTest, UnlockingAllLevelsOpensEveryTileButKeepsTheStoredCount) {
    App::config.unlockAllLevels = true;
    open(3);
    for (const auto& r : view->list->activeRenderers()) {
        auto cell = std::dynamic_pointer_cast<LevelListCustomItemRenderer>(r);
        EXPECT_FALSE(cell->item()->locked()) << cell->item()->level();
        EXPECT_TRUE(cell->item()->numberText()->visible());
    }
    // The count comes from the stored progress, where two levels are open, and not from the switch
    // that opens every tile.
    EXPECT_EQ(view->unlockedTotalText->text(), "2/165");
    // The list opens on the page of the last level open in the store, here level 2, so tile 17 is
    // on the first page (levels 1 to 18) and can be tapped.
    tap(cellOf(17));
    EXPECT_EQ(matchConfig->level, 17);
}

TEST_F(LevelListMediatorTest, ALockedTileIgnoresTaps) {
    open(1);
    tap(cellOf(3)->item());
    EXPECT_EQ(log, Log{"playingAdBehaviourDisabled"});
    // The level still has its starting value of -1, so the tap chose nothing.
    EXPECT_EQ(matchConfig->level, -1);
}

TEST_F(LevelListMediatorTest, ALevelTapSetsTheLevelOpensTheGameAndOnlyThenAsksForTheAd) {
    open(1);
    log.clear();
    tap(cellOf(2)->item());
    // The ad request has to come last: the level is set and the game opened before the ad is asked
    // for.
    EXPECT_EQ(log, (Log{"sound:botao", "navigate_to_game", "ad:start"}));
    EXPECT_EQ(levelAtNavigation, 2);
    EXPECT_EQ(matchConfig->level, 2);
    EXPECT_EQ(matchConfig->difficulty, 1);
}

TEST_F(LevelListMediatorTest, AClosedAdGateAsksForNoAd) {
    gate->open = false;
    open(1);
    log.clear();
    tap(cellOf(1)->item());
    // The gate stops the ad request alone; the sound and the navigation go ahead.
    EXPECT_EQ(log, (Log{"sound:botao", "navigate_to_game"}));
}

TEST_F(LevelListMediatorTest, TheListOpensOnThePageOfTheLastOpenLevelWithoutAnimation) {
    playerInfo->setLevelUnlocked(3, 40);  // page 3 holds levels 37 to 54
    open(3);
    // Pages count from 0: level 40 is on page (40 - 1) / 18 = 2 in whole numbers.
    EXPECT_EQ(view->list->horizontalPageIndex(), 2);
    EXPECT_DOUBLE_EQ(view->list->horizontalScrollPosition(), 2 * view->list->listWidth());
    EXPECT_FALSE(view->list->isScrolling());
    // 165 levels at 18 a page make 9 full pages and a tenth with 3 tiles.
    EXPECT_EQ(view->pageIndicator->pageCount(), 10);
    EXPECT_EQ(view->pageIndicator->selectedIndex(), 2);
    ASSERT_NE(cellOf(40), nullptr);
    EXPECT_FALSE(cellOf(40)->item()->locked());
    EXPECT_TRUE(cellOf(41)->item()->locked());
    runFor(0.6);
    EXPECT_TRUE(previousShown());
    EXPECT_TRUE(nextShown());
    EXPECT_TRUE(view->touchable());
}

TEST_F(LevelListMediatorTest, TheNextButtonIsHiddenOnTheLastPage) {
    // Level 60 is on page (60 - 1) / 18 = 3, the last of the 4.
    playerInfo->setLevelUnlocked(1, 60);
    open(1);
    runFor(0.6);
    EXPECT_EQ(view->pageIndicator->selectedIndex(), 3);
    EXPECT_TRUE(previousShown());
    EXPECT_FALSE(nextShown());
}

TEST_F(LevelListMediatorTest, PreviousOnTheSecondPageScrollsToTheFirstInHalfASecond) {
    // Level 20 is on page (20 - 1) / 18 = 1, so the list opens on the second page and there is a
    // page to go back to.
    playerInfo->setLevelUnlocked(1, 20);
    open(1);
    runFor(0.6);
    ASSERT_EQ(view->pageIndicator->selectedIndex(), 1);
    ASSERT_TRUE(previousShown());

    tap(view->previousPageButton);
    // The dots change at once with the tap, while the list has yet to move. Both buttons go and
    // the whole view stops taking touches until the scroll is over.
    EXPECT_EQ(view->pageIndicator->selectedIndex(), 0);
    EXPECT_FALSE(previousShown());
    EXPECT_FALSE(nextShown());
    EXPECT_FALSE(view->touchable());
    // Halfway through the half second the list has to be still on its way. The next wait brings
    // the total to 0.55 seconds, just past the end.
    runFor(0.25);
    EXPECT_GT(view->list->horizontalScrollPosition(), 0);
    runFor(0.3);
    EXPECT_DOUBLE_EQ(view->list->horizontalScrollPosition(), 0);
    EXPECT_TRUE(view->touchable());
    EXPECT_FALSE(previousShown());
    EXPECT_TRUE(nextShown());
}

TEST_F(LevelListMediatorTest, NextTurnsOnePageAndTheDotsFollow) {
    open(2);
    tap(view->nextPageButton);
    EXPECT_EQ(view->pageIndicator->selectedIndex(), 1);
    runFor(0.6);
    EXPECT_DOUBLE_EQ(view->list->horizontalScrollPosition(), view->list->listWidth());
    EXPECT_TRUE(previousShown());
    EXPECT_TRUE(nextShown());
}

TEST_F(LevelListMediatorTest, ATapOnTheDotsScrollsToTheChosenPage) {
    open(2);
    // Right of the selected dot: the next page.
    const display::Rectangle dots = view->pageIndicator->getBounds(stage.get());
    // The point is near the far end of the dots, yet the index goes only from 0 to 1: a tap beyond
    // the selected dot moves one page on, not to the dot that was hit.
    gesture({{dots.right() - 10, dots.y + dots.height / 2},
             {dots.right() - 10, dots.y + dots.height / 2}});
    EXPECT_EQ(view->pageIndicator->selectedIndex(), 1);
    runFor(0.6);
    EXPECT_EQ(view->list->horizontalPageIndex(), 1);
}

TEST_F(LevelListMediatorTest, AShortSwipeLeavesThePageButtonsAlone) {
    playerInfo->setLevelUnlocked(1, 20);
    open(1);
    runFor(0.6);
    const double y = 150;
    touches.enqueue(0, display::TouchPhase::BEGAN, 300, y);
    touches.advance();
    // At 24 units from the start the swipe is still too short to hide the buttons; the next test
    // shows that 30 units hide them.
    touches.enqueue(0, display::TouchPhase::MOVED, 276, y);  // 24 units
    touches.advance();
    runFor(0.2);  // slowly: the list snaps back to its page
    touches.enqueue(0, display::TouchPhase::ENDED, 276, y);
    touches.advance();
    runFor(0.6);
    EXPECT_EQ(view->list->horizontalPageIndex(), 1);
    EXPECT_TRUE(previousShown());
    EXPECT_TRUE(nextShown());
    EXPECT_TRUE(view->touchable());
}

TEST_F(LevelListMediatorTest, ALongSwipeHidesTheButtonsAndTheScreenRestsHalfASecondAfterIt) {
    playerInfo->setLevelUnlocked(1, 20);
    open(1);
    runFor(0.6);
    const double y = 150;
    touches.enqueue(0, display::TouchPhase::BEGAN, 300, y);
    touches.advance();
    touches.enqueue(0, display::TouchPhase::MOVED, 290, y);
    touches.advance();
    EXPECT_TRUE(previousShown());
    touches.enqueue(0, display::TouchPhase::MOVED, 270, y);  // 30 units
    touches.advance();
    EXPECT_FALSE(previousShown());
    EXPECT_FALSE(nextShown());
    EXPECT_TRUE(view->touchable());
    runFor(0.2);  // slowly: the list snaps back to its page
    EXPECT_FALSE(previousShown());
    touches.enqueue(0, display::TouchPhase::ENDED, 270, y);
    touches.advance();
    // The screen stays touchable while the finger drags and is locked on release. The half second
    // counts from there: the 0.2 seconds of holding plus 0.45 make more than half a second since
    // the buttons went, yet the lock still stands. Another 0.1 ends it.
    EXPECT_FALSE(view->touchable());
    runFor(0.45);
    EXPECT_FALSE(view->touchable());
    EXPECT_FALSE(previousShown());
    runFor(0.1);
    EXPECT_TRUE(view->touchable());
    // Too slow and too short to turn the page: still the second one.
    EXPECT_EQ(view->list->horizontalPageIndex(), 1);
    EXPECT_TRUE(previousShown());
    EXPECT_TRUE(nextShown());
}

TEST_F(LevelListMediatorTest, ASwipeAcrossHalfAPageTurnsItAndTheDotsFollow) {
    open(1);
    const double y = 150;
    std::vector<display::Point> path;
    // Fifteen points, 25 units apart, carry the finger 350 units to the left.
    for (double x = 500; x >= 150; x -= 25) path.push_back({x, y});
    gesture(path);
    runFor(0.6);
    EXPECT_EQ(view->list->horizontalPageIndex(), 1);
    EXPECT_DOUBLE_EQ(view->list->horizontalScrollPosition(), view->list->listWidth());
    EXPECT_EQ(view->pageIndicator->selectedIndex(), 1);
    EXPECT_TRUE(previousShown());
    EXPECT_TRUE(nextShown());
}

TEST_F(LevelListMediatorTest, WhileTheFingerHoldsTheListPastHalfAPageItStaysUnderTheFinger) {
    open(1);
    const double y = 150;
    touches.enqueue(0, display::TouchPhase::BEGAN, 500, y);
    touches.advance();
    touches.enqueue(0, display::TouchPhase::MOVED, 490, y);  // the list takes the drag here
    touches.advance();
    touches.enqueue(0, display::TouchPhase::MOVED, 190, y);
    touches.advance();
    // The scroll is measured from 490, where the list took the drag, and not from the first touch
    // at 500: 490 - 190 = 300.
    ASSERT_DOUBLE_EQ(view->list->horizontalScrollPosition(), 300);
    EXPECT_EQ(view->pageIndicator->selectedIndex(), 1) << "the dots follow the list";
    // A change of the dots normally scrolls the list to their page. Here the list itself caused
    // the change, so that reaction must not pull it from under the finger.
    runFor(0.3);
    EXPECT_DOUBLE_EQ(view->list->horizontalScrollPosition(), 300)
        << "the dots following the list do not send it anywhere";
    touches.enqueue(0, display::TouchPhase::ENDED, 190, y);
    touches.advance();
    runFor(0.6);
    // Only the release lets the list settle, and past half a page it settles on the next one.
    EXPECT_DOUBLE_EQ(view->list->horizontalScrollPosition(), view->list->listWidth());
}

TEST_F(LevelListMediatorTest, TheBackButtonPlaysTheSoundAndGoesBackToTheDifficulties) {
    open(1);
    log.clear();
    tap(view->backBtn);
    EXPECT_EQ(log, (Log{"sound:botao", "back_to_difficulty_selection"}));
}

TEST_F(LevelListMediatorTest, WhileThePageButtonsAreAwayTheWholeScreenIgnoresTaps) {
    playerInfo->setLevelUnlocked(1, 20);
    open(1);
    runFor(0.6);
    // Starts a page turn, which locks the view. The same tap on the back button is then tried
    // twice, during the lock and after it.
    tap(view->nextPageButton);
    log.clear();
    tap(view->backBtn);
    EXPECT_TRUE(log.empty());
    runFor(0.6);
    tap(view->backBtn);
    EXPECT_EQ(log, (Log{"sound:botao", "back_to_difficulty_selection"}));
}

TEST_F(LevelListMediatorTest, LeavingDisposesTheViewAndEveryTile) {
    open(1);
    // Fetched while the list still has its renderers; this pointer and the fixture's `view` keep
    // the objects alive so that disposed() can be asked after the mediator has let go.
    auto cell = cellOf(1);
    ASSERT_NE(cell, nullptr);
    stage->removeChild(view);
    mediator.viewRemoved(view);
    EXPECT_EQ(mediator.view(), nullptr);
    EXPECT_TRUE(view->disposed());
    EXPECT_TRUE(view->list->disposed());
    EXPECT_TRUE(cell->disposed());
    EXPECT_TRUE(cell->item()->disposed());
    log.clear();
    runFor(1);  // a pending restore finds no view
    EXPECT_TRUE(log.empty());

    // The next visit is a new view, filled afresh.
    playerInfo->setLevelStars(1, 1, 2);
    // The same mediator serves the second visit, so nothing of the first may be left in it: the
    // star stored in between has to show.
    open(1);
    EXPECT_EQ(cellOf(1)->item()->stars(), 2);
    EXPECT_EQ(view->starTotalText->text(), "2/180");
}

}  // namespace
