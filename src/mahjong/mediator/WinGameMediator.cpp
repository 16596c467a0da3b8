/*
 * Runs the end of a won match in two strands. viewAdded wires the buttons, counts the win and may
 * send for a question popup, while the final score event stores the stars and starts a chain of
 * delayed calls, from layout and ads to the count-up. The strands meet in willShowQuestionPopup_,
 * which viewAdded sets and the ad placement reads. Next and Retry close the popup first and start
 * a match 0.4 seconds later, Next moving matchConfig on just before that. Pointers without a
 * default in the header are tested before use.
 */
#include "mahjong/mediator/WinGameMediator.h"

#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/MenuEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/mediator/AgePopupMediator.h"
#include "mahjong/mediator/GenderPopupMediator.h"
#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/view/WinGameView.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/runtime/Timeline.h"

// The score event is bound here for the mediator as a whole, while the buttons are mapped per view
// in viewAdded. The score's delayed steps can therefore run with no view, and they test _view
// before using it.
const di::Handlers<WinGameMediator>& WinGameMediator::eventHandlers() {
    static const di::Handlers<WinGameMediator> handlers{
        {DI_EVENT(GameEvent, FINAL_SCORE), &WinGameMediator::onFinishedGame},
    };
    return handlers;
}

void WinGameMediator::viewAdded(const std::shared_ptr<WinGameView>& view) {
    _view = view;
    // The reset comes first, so that the hidden Next button and the level set further down apply
    // on top of it.
    view->reset();
    view->setPosition(0, 0);
    const char* triggered = events::Event::TRIGGERED;
    eventMap.addMap(view->levelSelect(), triggered, this, &WinGameMediator::onLevelSelect);
    eventMap.addMap(view->retryBtn(), triggered, this, &WinGameMediator::onRetry);
    eventMap.addMap(view->ranking(), triggered, this, &WinGameMediator::onRanking);
    eventMap.addMap(view->next(), triggered, this, &WinGameMediator::onNext);

    // Kept on iPads only: elsewhere the count stays 0 and no question is ever asked.
    int won = 0;
    if (playerInfo) {
        playerInfo->setTotalMatchesWon(playerInfo->totalMatchesWon() + 1);
        // Read back instead of adding one locally, so a count that was not kept stays 0 in the
        // threshold tests below.
        won = playerInfo->totalMatchesWon();
    }
    const int difficulty = matchConfig ? matchConfig->difficulty : -1;
    const int level = matchConfig ? matchConfig->level : -1;
    // Only the last level of the last difficulty has nothing after it; the last level of a lower
    // one keeps the button, because onNext rolls over to the next difficulty.
    if (difficulty == LAST_DIFFICULTY && isLastLevel(difficulty, level)) view->hideNextBtn();

    const int ageAfter = AgePopupMediator::LEVELS_TO_SHOW_AGE_POPUP;
    const int genderAfter = ageAfter + GenderPopupMediator::LEVELS_TO_SHOW_GENDER_POPUP;
    // Age comes before gender: the gender question needs a known age and a higher win count, the
    // sum of both thresholds. At most one question is asked per showing.
    if (won >= ageAfter && !adAnswers->isAgeAvailable()) {
        willShowQuestionPopup_ = true;
        dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_POPUP_AGE));
    } else if (won >= genderAfter && adAnswers->isAgeAvailable() &&
               !adAnswers->isGenderAvailable()) {
        willShowQuestionPopup_ = true;
        dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_POPUP_GENDER));
    } else {
        willShowQuestionPopup_ = false;
    }
    view->setCurrentLevel(difficulty, level);
}

void WinGameMediator::viewRemoved(const std::shared_ptr<WinGameView>&) {
    eventMap.removeAllMappedEvents();
    _view.reset();
}

// Stars are stored at once and only when they beat the level's record; an equal or lower result
// leaves it alone. An event without a readable score changes nothing.
void WinGameMediator::onFinishedGame(events::Event& event) {
    const auto score = GameEvent::FinalScore::read(event);
    if (!score) return;
    if (playerInfo && matchConfig &&
        playerInfo->getLevelStars(matchConfig->difficulty, matchConfig->level) < score->stars) {
        playerInfo->setLevelStars(matchConfig->difficulty, matchConfig->level, score->stars);
    }
    // By then the popup, sent for by the same match end, is up and has asked its question.
    const int stars = score->stars, points = score->points;
    const int finalScore = score->points + score->bonus;
    runtime::Timeline::instance().frameClock().delayedCall(
        LAYOUT_DELAY,
        guard([this, stars, points, finalScore] { layOutAndPlaceAds(stars, points, finalScore); }));
}

void WinGameMediator::layOutAndPlaceAds(int stars, int points, int finalScore) {
    // The id is kept so that onNext can cancel a count-up still waiting, and goes back to 0 once
    // it has run. Counted from the score event, the animation starts after 0.05 + 1.3 = 1.35
    // seconds.
    countUp_ = tween::library().delayedCall(
        COUNT_UP_DELAY,
        [this, stars, points, finalScore] {
            countUp_ = 0;
            animate(stars, points, finalScore);
        },
        lifetime());

    // Asked for before the layout, which needs to know whether the rectangle is shown. Without an
    // ad controller this is false.
    const bool shown = smartAdController && smartAdController->showMediumRect(MEDIUM_RECT_DELAY);
    if (_view) _view->updateLayout(shown);
    if (mediumRectMode()) {
        if (smartAdController) {
            if (DeviceInfo::isIpad()) {
                smartAdController->setMediumRectPosition(-30, 0, BannerPosition::MIDDLE_RIGHT);
            } else {
                smartAdController->setMediumRectPosition(-4, -15, BannerPosition::BOTTOM_RIGHT);
            }
        }
        // With a question over the popup, showingMediumRect keeps its earlier value and HIDE_ALL
        // is not sent. Otherwise the flag is written even when false, which clears what the popup
        // before it left.
        if (!willShowQuestionPopup_) {
            if (_view) _view->updateLayout(shown);
            screenState->showingMediumRect = shown;
            if (shown) dispatch(AdEvent(AdEvent::HIDE_ALL));
        }
    }
    if (matchFullscreensEnabled() && smartAdController) {
        smartAdController->showEndMatchFullbannerSP();
    }
}

void WinGameMediator::animate(int stars, int points, int finalScore) {
    // A popup that has gone by now shows nothing; one still fading out counts up as it goes.
    if (!_view) return;
    // Integer division gives the step: a final score of 5150 gives 5150 / 200 = 25.
    _view->animateScore(points, finalScore, finalScore / COUNT_UP_STEPS);
    _view->animateStars(stars, STARS_SECONDS);
    for (int i = 0; i < stars; ++i) {
        // Spreads the sounds over the two seconds of the star animation: three stars sound at 0,
        // about 0.67 and about 1.33 seconds.
        runtime::Timeline::instance().frameClock().delayedCall(
            i * STARS_SECONDS / 3, guard([this] { dispatch(SoundEvent(SoundEvent::STAR_SOUND)); }));
    }
    dispatch(GameEvent::TimeBarFinishBonus::make(STARS_SECONDS));
}

void WinGameMediator::onNext(events::Event&) {
    if (applyTouchBlocked()) return;
    playButtonSound();
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::REMOVE_POPUP_WIN));
    const int level = matchConfig ? matchConfig->level : -1;
    AnalyticsController::eventTracker("next level", difficultyAndLevel(level + 1));
    hideMediumRect();
    // The wait falls between the request to remove the popup and the new match. matchConfig is
    // read and advanced inside the callback, so until then it still names the finished level.
    tween::library().delayedCall(
        NEXT_MATCH_DELAY,
        [this] {
            if (matchFullscreensEnabled() && smartAdController) {
                smartAdController->showStartMatchFullbannerSP();
            }
            if (!matchConfig) return;
            int difficulty = matchConfig->difficulty;
            int level = matchConfig->level;
            // If difficulty 1 has 10 levels, level 10 leads to difficulty 2, level 1, and level 4
            // leads to level 5. The player's selected difficulty changes only on such a rollover.
            if (difficulty != LAST_DIFFICULTY && isLastLevel(difficulty, level)) {
                ++difficulty;
                level = 1;
                if (playerInfo) playerInfo->setSelectedDifficulty(difficulty);
            } else {
                ++level;
            }
            matchConfig->difficulty = difficulty;
            matchConfig->level = level;
            // Next can be tapped before the count-up is due: 0.5 seconds after the layout, the
            // match starts at 0.9 and the count-up would follow at 1.3, sending its time bar event
            // into the new match.
            tween::library().kill(countUp_);
            countUp_ = 0;
            if (mahjong) mahjong->startMatch(difficulty, level);
        },
        lifetime());
}

// Same sequence as onNext, but matchConfig stays as it is, so the same level starts again.
void WinGameMediator::onRetry(events::Event&) {
    if (applyTouchBlocked()) return;
    playButtonSound();
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::REMOVE_POPUP_WIN));
    hideMediumRect();
    AnalyticsController::eventTracker("retry level",
                                      difficultyAndLevel(matchConfig ? matchConfig->level : -1));
    tween::library().delayedCall(
        NEXT_MATCH_DELAY,
        [this] {
            if (matchFullscreensEnabled() && smartAdController) {
                smartAdController->showStartMatchFullbannerSP();
            }
            if (mahjong && matchConfig) {
                mahjong->startMatch(matchConfig->difficulty, matchConfig->level);
            }
        },
        lifetime());
}

// No match follows, so nothing is delayed here: the music stops, navigation is sent to the level
// list and the fullscreen ad is asked for in the same call.
void WinGameMediator::onLevelSelect(events::Event&) {
    if (applyTouchBlocked()) return;
    playButtonSound();
    dispatch(SoundEvent(SoundEvent::STOP_MUSIC));
    dispatch(ScreenNavigationEvent::BackToLevelSelection::make(false));
    hideMediumRect();
    if (matchFullscreensEnabled() && smartAdController) {
        smartAdController->showStartMatchFullbannerSP();
    }
}

void WinGameMediator::onRanking(events::Event&) {
    if (applyTouchBlocked()) return;
    playButtonSound();
    dispatch(MenuEvent(MenuEvent::OPEN_GAME_CENTER));
}

// True when fullscreens are disabled or the switch is off. With no ad mediator the first half is
// false and the second true, so the popup is in medium-rectangle mode.
bool WinGameMediator::mediumRectMode() const {
    // Without an ad mediator the switch keeps its default, off.
    return (adMediator && adMediator->fullscreenIsDisabled()) ||
           !(adMediator && adMediator->enableFullscreenAndDisableMediumRect);
}

bool WinGameMediator::matchFullscreensEnabled() const {
    return adMediator && adMediator->startAndEndAndMediumIsEnabled();
}

bool WinGameMediator::isLastLevel(int difficulty, int level) const {
    // A missing match config arrives as difficulty -1, which must be turned away before the cast
    // to unsigned makes it a huge number.
    if (!levelProvider || difficulty < 1) return false;
    auto levels = levelProvider->getLevels(static_cast<unsigned>(difficulty));
    // Levels count from 1, so the last level's number equals the size of the list.
    return levels && static_cast<int>(levels->size()) == level;
}

// The level is passed in because onNext reports the one after the current; the difficulty comes
// from matchConfig, or is -1 without one.
std::string WinGameMediator::difficultyAndLevel(int level) const {
    const int difficulty = matchConfig ? matchConfig->difficulty : -1;
    return MahjongDifficulty::stringValue(difficulty) + ":" + std::to_string(level);
}

void WinGameMediator::playButtonSound() {
    if (soundController) soundController->play(SoundController::BUTTON);
}

void WinGameMediator::hideMediumRect() {
    if (smartAdController) smartAdController->hideMediumRect();
}
