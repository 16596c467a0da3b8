#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/MenuEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/mediator/PopupFixture.h"
#include "mahjong/mediator/WinGameMediator.h"
#include "mahjong/view/WinGameView.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "support/AdAnswers.h"
#include "support/PhoneAdController.h"

namespace {

using Nav = ScreenNavigationEvent;
using Log = std::vector<std::string>;

/// Writes every call into the log as "ads:<call>"; a medium rectangle is loaded or not.
class RecordingAds : public testsupport::PhoneAdController {
public:
    // Keeps a reference, not a copy, so the log has to outlive this object.
    explicit RecordingAds(Log& log) : log_(log) {}
    bool showMediumRect(double delay) override {
        // std::to_string(0.1) gives "0.100000"; the first three characters leave "0.1", which
        // keeps the expected entries short.
        log_.push_back("ads:showMediumRect " + std::to_string(delay).substr(0, 3));
        return loaded;
    }
    void hideMediumRect() override { log_.push_back("ads:hideMediumRect"); }
    // Without a position the entry still ends in the space after y, so an expected string would
    // need it too.
    void setMediumRectPosition(int x, int y, std::optional<BannerPosition> position) override {
        log_.push_back("ads:position " + std::to_string(x) + " " + std::to_string(y) + " " +
                       (position ? std::string(toString(*position)) : std::string()));
    }
    void showStartMatchFullbannerSP() override { log_.push_back("ads:matchStart"); }
    void showEndMatchFullbannerSP() override { log_.push_back("ads:matchEnd"); }

    bool loaded = false;

private:
    Log& log_;
};

// Turns two of the ad decisions into plain fields. The rest of AdMediatorADX stays as it is,
// including the enableFullscreenAndDisableMediumRect switch that the medium rectangle test sets
// directly.
class ScriptedAdMediator : public AdMediatorADX {
public:
    bool fullscreenIsDisabled() const override { return fullscreenDisabled; }
    bool startAndEndAndMediumIsEnabled() const override { return matchFullscreens; }
    bool fullscreenDisabled = false;
    bool matchFullscreens = false;
};

class WinGameMediatorTest : public testsupport::PopupFixture {
protected:
    // The base SetUp has to run first, since the container it leaves behind supplies the mediator.
    // The ad answers are set through static calls and would outlive a test, so they are forgotten
    // here and again in TearDown. The recording objects replace the mediator's own before the
    // first match starts.
    void SetUp() override {
        PopupFixture::SetUp();
        testsupport::forgetAdAnswers();
        mediator = container->getBean<WinGameMediator>();
        ASSERT_NE(mediator, nullptr);
        mediator->soundController = std::make_shared<RecordingSound>(log);
        mediator->smartAdController = ads;
        mediator->adMediator = adMediator;
        startMatch(1, 5);
        listen({Nav::NAVIGATE_TO_POPUP_AGE, Nav::NAVIGATE_TO_POPUP_GENDER, Nav::REMOVE_POPUP_WIN,
                Nav::BACK_TO_LEVEL_SELECTION, GameEvent::GAME_STARTED,
                GameEvent::TIME_BAR_FINISH_BONUS, SoundEvent::STAR_SOUND, SoundEvent::STOP_MUSIC,
                MenuEvent::OPEN_GAME_CENTER, AdEvent::HIDE_ALL});
    }
    void TearDown() override {
        testsupport::forgetAdAnswers();
        PopupFixture::TearDown();
    }

    /// The match is won: the popup comes up and the time bar reports the final score.
    std::shared_ptr<WinGameView> win(int stars, int points = 600, int bonus = 400) {
        send(Nav(Nav::NAVIGATE_TO_POPUP_WIN));
        send(GameEvent::FinalScore::make({stars, points, bonus}));
        return mediator->view();
    }

    /// The popup has been laid out, and its count-up has not begun.
    std::shared_ptr<WinGameView> winAndLayOut(int stars = 2) {
        auto view = win(stars);
        runFor(0.06);
        return view;
    }

    // The log belongs to the base class, so it already exists when this initializer takes a
    // reference to it.
    std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>(log);
    std::shared_ptr<ScriptedAdMediator> adMediator = std::make_shared<ScriptedAdMediator>();
    std::shared_ptr<WinGameMediator> mediator;
};

// The first star sounds 1350 ms after the score and the others follow two thirds of a second
// apart: 1350, 1350 + 667 = 2017, 1350 + 1333 = 2683. The bonus event comes once, together with
// the first star, however many stars were won.
TEST_F(WinGameMediatorTest, TheStarsPopWithTheirSoundsAfterTheWait) {
    struct Case {
        int stars;
        std::vector<double> soundsAt;  // ms after "finalScore"
    };
    for (const Case& c : {Case{1, {1350}}, Case{3, {1350, 2017, 2683}}}) {
        SCOPED_TRACE(c.stars);
        std::vector<double> soundsAt, bonusAt;
        // Read before win() sends the score, so the times below count from that event.
        const double start = runtime::Timeline::instance().nowMs();
        container->dispatcher()
            ->addEventListener(
                SoundEvent::STAR_SOUND,
                [&](events::Event&) {
                    soundsAt.push_back(runtime::Timeline::instance().nowMs() - start);
                })
            .release();
        container->dispatcher()
            ->addEventListener(GameEvent::TIME_BAR_FINISH_BONUS,
                               [&](events::Event& e) {
                                   bonusAt.push_back(runtime::Timeline::instance().nowMs() - start);
                                   const auto seconds = GameEvent::TimeBarFinishBonus::read(e);
                                   // ASSERT_TRUE returns from this lambda alone, not from the
                                   // test; that is enough to keep the next line from reading an
                                   // empty optional.
                                   ASSERT_TRUE(seconds.has_value());
                                   EXPECT_DOUBLE_EQ(*seconds, 2);
                               })
            .release();
        auto view = win(c.stars);
        ASSERT_NE(view, nullptr);
        // Stops at 1340 ms, just before the first star is due; the 3 seconds that follow reach
        // 4340 ms, well past the last one at 2683 ms.
        runFor(1.34);
        EXPECT_TRUE(soundsAt.empty());
        // The score field does not exist until the count-up begins, so null here means that it has
        // not started.
        EXPECT_EQ(view->score(), nullptr);
        runFor(3);
        ASSERT_EQ(soundsAt.size(), c.soundsAt.size());
        for (std::size_t i = 0; i < soundsAt.size(); ++i) {
            EXPECT_NEAR(soundsAt[i], c.soundsAt[i], 10) << i;
        }
        ASSERT_EQ(bonusAt.size(), 1u);
        EXPECT_NEAR(bonusAt[0], 1350, 10);
        for (int j = 0; j < 3; ++j) {
            EXPECT_DOUBLE_EQ(view->stars()[j]->alpha(), j < c.stars ? 1 : 0) << j;
        }
        ASSERT_NE(view->score(), nullptr);
        EXPECT_EQ(view->score()->text(), "1000");
        // The callbacks hold references to soundsAt and bonusAt, which end with this iteration, so
        // they must be gone before the next case sends the same events.
        container->dispatcher()->removeEventListeners(SoundEvent::STAR_SOUND);
        container->dispatcher()->removeEventListeners(GameEvent::TIME_BAR_FINISH_BONUS);
        tap(view->retryBtn());
        runFor(1);
    }
}

// The stars are stored on the score event itself: no popup is opened here. Each case uses a level
// of its own, 2 to 5, so no case sees the stars of another, and a stored value of 0 means that
// nothing was stored at all.
TEST_F(WinGameMediatorTest, OnlyMoreStarsReplaceTheStoredOnes) {
    struct Case {
        int stored, won, kept;
    };
    int level = 1;
    for (const Case& c : {Case{3, 2, 3}, Case{1, 2, 2}, Case{0, 1, 1}, Case{2, 3, 3}}) {
        startMatch(1, ++level);
        if (c.stored > 0) playerInfo->setLevelStars(1, level, c.stored);
        send(GameEvent::FinalScore::make({c.won, 100, 50}));
        EXPECT_EQ(playerInfo->getLevelStars(1, level), c.kept) << c.stored << " " << c.won;
        runFor(2);
    }
}

// The analytics label keeps the difficulty just played and adds one to its level, even where the
// match moves on: after easy level 60 the label is "EASY:61", but the match that starts is medium
// level 1.
TEST_F(WinGameMediatorTest, NextStartsTheFollowingLevelAndCrossesIntoTheNextDifficulty) {
    struct Case {
        int difficulty, level;
        int nextDifficulty, nextLevel;
        std::string label;
    };
    const std::vector<Case> cases = {
        {1, 5, 1, 6, "EASY:6"},
        {1, 60, 2, 1, "EASY:61"},
        {2, 165, 3, 1, "MEDIUM:166"},
        {3, 12, 3, 13, "HARD:13"},
    };
    adMediator->matchFullscreens = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        startMatch(c.difficulty, c.level);
        // Set to the difficulty being played, so that the check further down shows the crossing
        // itself changing the selection.
        playerInfo->setSelectedDifficulty(c.difficulty);
        auto view = winAndLayOut();
        log.clear();
        analyticsEvents();
        tap(view->next());
        // The match must not have started at 0.2 s, and it must have started at 0.41 s. The second
        // tap falls between the two and must neither add an entry nor start another match.
        runFor(0.2);
        tap(view->next());  // a second tap within half a second is ignored
        EXPECT_EQ(log, (Log{"sound:botao", "remove_popup_win", "ads:hideMediumRect"}));
        EXPECT_EQ(analyticsEvents(), Log{"analytics:next level " + c.label});
        runFor(0.21);
        EXPECT_EQ(log, (Log{"sound:botao", "remove_popup_win", "ads:hideMediumRect",
                            "ads:matchStart", "gameStarted"}));
        EXPECT_EQ(matchConfig->difficulty, c.nextDifficulty);
        EXPECT_EQ(matchConfig->level, c.nextLevel);
        EXPECT_EQ(playerInfo->selectedDifficulty(), c.nextDifficulty);
        // By now about 2.5 s have passed since the score, so a count-up that was still waiting
        // would have created the score field.
        runFor(2);
        EXPECT_EQ(mediator->view(), nullptr);
        EXPECT_EQ(view->score(), nullptr) << "the next match cancelled the count-up";
        log.clear();
    }
}

// 165 is the last level of the last difficulty, so there is nothing to move on to. The button must
// refuse touches as well as be hidden, while the other two ways out stay.
TEST_F(WinGameMediatorTest, AfterTheLastHardLevelThereIsNoNext) {
    startMatch(3, 165);
    auto view = winAndLayOut();
    EXPECT_FALSE(view->next()->visible());
    EXPECT_FALSE(view->next()->touchable());
    EXPECT_TRUE(view->retryBtn()->visible());
    EXPECT_TRUE(view->levelSelect()->visible());
}

// Retry closes the popup at once but asks for the ad only later, right before the match starts.
// Going back to the levels asks for it within the tap itself, with no time passing in between.
TEST_F(WinGameMediatorTest, RetryAndLevelsAskForTheMatchStartAdAtTheirOwnTimes) {
    adMediator->matchFullscreens = true;
    auto view = winAndLayOut();
    log.clear();
    analyticsEvents();
    tap(view->retryBtn());
    EXPECT_EQ(log, (Log{"sound:botao", "remove_popup_win", "ads:hideMediumRect"}));
    EXPECT_EQ(analyticsEvents(), Log{"analytics:retry level EASY:5"});
    runFor(0.41);
    EXPECT_EQ(log.back(), "gameStarted");
    EXPECT_EQ(log.at(log.size() - 2), "ads:matchStart");
    EXPECT_EQ(matchConfig->level, 5);
    // Retry left the count-up waiting; it falls due after the popup has gone and does nothing.
    runFor(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "starSound"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "timeBarFinishBonus"), 0);

    view = winAndLayOut();
    log.clear();
    tap(view->levelSelect());
    const Log levels{"sound:botao", "stopMusic", "back_to_level_selection", "ads:hideMediumRect",
                     "ads:matchStart"};
    // Compares the first five entries and leaves open what may follow them; the log must hold at
    // least five for this range to be valid.
    EXPECT_EQ(Log(log.begin(), log.begin() + 5), levels);
}

TEST_F(WinGameMediatorTest, RankingOpensTheGameServices) {
    auto view = winAndLayOut();
    log.clear();
    tap(view->ranking());
    EXPECT_EQ(log, (Log{"sound:botao", "show_game_center"}));
}

// The rectangle has its mode when the switch is off, or when the switch is on and fullscreen ads
// are disabled. In that mode it is positioned, and once loaded it also sends hideAll and is
// reported as showing. Outside the mode showMediumRect is still called, and a loaded rectangle
// still gets its room in the layout, because the layout follows the return value of that call.
TEST_F(WinGameMediatorTest, TheMediumRectangleIsPlacedAndReportedOnlyInItsMode) {
    struct Case {
        const char* what;
        bool ipad, switchOn, fullscreenDisabled, loaded;
        Log ads;
        bool hideAll, showing, roomMade;
    };
    const std::vector<Case> cases = {
        {"phone, switch off, loaded",
         false,
         false,
         false,
         true,
         {"ads:showMediumRect 0.1", "ads:position -4 -15 bottomRight"},
         true,
         true,
         true},
        {"iPad, switch off, not loaded",
         true,
         false,
         false,
         false,
         {"ads:showMediumRect 0.1", "ads:position -30 0 middleRight"},
         false,
         false,
         false},
        {"switch on below the threshold",
         false,
         true,
         true,
         true,
         {"ads:showMediumRect 0.1", "ads:position -4 -15 bottomRight"},
         true,
         true,
         true},
        {"switch on from the threshold: no mode, a loaded one still shows",
         false,
         true,
         false,
         true,
         {"ads:showMediumRect 0.1"},
         false,
         false,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before the popup is built, since the position and the layout depend on the
        // device. The end of the loop sets the phone again for the next case.
        if (c.ipad) setDevice("Apple iOS", 2048, 1536, 264);
        adMediator->enableFullscreenAndDisableMediumRect = c.switchOn;
        adMediator->fullscreenDisabled = c.fullscreenDisabled;
        ads->loaded = c.loaded;
        // Cleared by hand, so that a true left by an earlier case cannot pass for the result of
        // this one.
        mediator->screenState->showingMediumRect = false;
        startMatch(1, 5);
        auto view = winAndLayOut();
        Log adsCalls, others;
        // rfind with position 0 tests whether the entry starts with "ads:". The split lets the ad
        // calls be compared as a full list while hideAll is merely counted.
        for (const auto& entry : log)
            (entry.rfind("ads:", 0) == 0 ? adsCalls : others).push_back(entry);
        EXPECT_EQ(adsCalls, c.ads);
        EXPECT_EQ(std::count(others.begin(), others.end(), "hideAll"), c.hideAll ? 1 : 0);
        EXPECT_EQ(mediator->showingMediumRect(), c.showing);
        EXPECT_EQ(view->mediumRectBg()->visible(), c.roomMade);
        const double w = BaseView::currentStageWidth();
        // With room made, the buttons must end to the left of the rectangle's background and sit
        // at 250; without it they are centred on the stage and sit at 210.
        if (c.roomMade) {
            EXPECT_LE(view->buttonContainer()->x() + view->buttonContainer()->width(),
                      w - view->mediumRectBg()->width());
            EXPECT_DOUBLE_EQ(view->buttonContainer()->y(), 250);
        } else {
            EXPECT_DOUBLE_EQ(view->buttonContainer()->x(),
                             (w - view->buttonContainer()->width()) / 2);
            EXPECT_DOUBLE_EQ(view->buttonContainer()->y(), 210);
        }
        tap(view->retryBtn());
        runFor(3);
        log.clear();
        setDevice("Android Linux", 800, 480, 240);
    }
}

// The win is counted before the question is decided: 7 stored wins become 8, which is the count
// that brings up the age question.
TEST_F(WinGameMediatorTest, TheAgeQuestionComesOverThePopupOnAnIpadAfterEightWins) {
    setDevice("Apple iOS", 2048, 1536, 264);
    playerInfo->setTotalMatchesWon(7);
    ads->loaded = true;
    auto view = winAndLayOut();
    EXPECT_EQ(playerInfo->totalMatchesWon(), 8);
    EXPECT_TRUE(mediator->willShowQuestionPopup());
    EXPECT_EQ(std::count(log.begin(), log.end(), "navigate_to_popup_age"), 1);
    // Only the question hides the ads as it comes up; the popup sends nothing of its own.
    EXPECT_EQ(std::count(log.begin(), log.end(), "hideAll"), 1);
    EXPECT_FALSE(mediator->showingMediumRect()) << "left as it was";
    EXPECT_TRUE(view->mediumRectBg()->visible()) << "laid out by what the ad controller said";
}

// The count again includes the win in progress. 12 becomes 13 and asks nothing; 13 becomes 14, six
// after the age question, and asks for the gender. If the age is still unknown at 14, the age is
// asked instead, and with both known nothing is.
TEST_F(WinGameMediatorTest, TheGenderQuestionFollowsSixWinsLaterOnceTheAgeIsKnown) {
    setDevice("Apple iOS", 2048, 1536, 264);
    struct Case {
        int wonBefore;
        bool ageKnown, genderKnown;
        const char* question;  // none: nullptr
    };
    const std::vector<Case> cases = {
        {12, true, false, nullptr},
        {13, true, false, "navigate_to_popup_gender"},
        {13, false, false, "navigate_to_popup_age"},
        {13, true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wonBefore);
        testsupport::forgetAdAnswers();
        if (c.ageKnown) SmartAdController::setAge(31);
        // 0 is a real answer here and has to count as known.
        if (c.genderKnown) SmartAdController::setGender(0);
        playerInfo->setTotalMatchesWon(c.wonBefore);
        log.clear();
        auto view = winAndLayOut();
        EXPECT_EQ(mediator->willShowQuestionPopup(), c.question != nullptr);
        // Both names are checked in each case, so a question sent in place of the expected one is
        // noticed as well.
        for (const char* question : {"navigate_to_popup_age", "navigate_to_popup_gender"}) {
            const bool asked = c.question && std::string(c.question) == question;
            EXPECT_EQ(std::count(log.begin(), log.end(), question), asked ? 1 : 0) << question;
        }
        tap(view->retryBtn());
        runFor(3);
    }
}

// On the fixture's own device the counter reads 0 even after 20 was set, so a win cannot bring it
// to a question.
TEST_F(WinGameMediatorTest, ElsewhereTheWinsAreNotCountedAndNoQuestionComes) {
    playerInfo->setTotalMatchesWon(20);
    winAndLayOut();
    EXPECT_EQ(playerInfo->totalMatchesWon(), 0);
    EXPECT_FALSE(mediator->willShowQuestionPopup());
    EXPECT_EQ(std::count(log.begin(), log.end(), "navigate_to_popup_age"), 0);
}

TEST_F(WinGameMediatorTest, TheMatchEndAdIsAskedForOnlyWhenTheGateIsOpen) {
    for (bool open : {false, true}) {
        adMediator->matchFullscreens = open;
        auto view = winAndLayOut();
        EXPECT_EQ(std::count(log.begin(), log.end(), "ads:matchEnd"), open ? 1 : 0);
        tap(view->retryBtn());
        runFor(3);
        log.clear();
    }
}

// Holding the first view keeps it alive, so the second cannot be given the same address and the
// comparison of pointers means something.
TEST_F(WinGameMediatorTest, EachPopupIsNewAndShowsItsLevel) {
    startMatch(2, 33);
    auto first = winAndLayOut();
    EXPECT_EQ(first->currentLevel()->text(), "33");
    EXPECT_EQ(first->currentDifficulty()->texture(), BaseView::gameTexture("Txt_DifficultyMedium"));
    tap(first->retryBtn());
    runFor(3);
    auto second = winAndLayOut();
    EXPECT_NE(second, first);
}

}  // namespace
