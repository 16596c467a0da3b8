/*
 * Fills the difficulty screen and turns a tap on one of its buttons into a recorded choice. Adding
 * the view attaches the listeners and then fills in stars and markers. Difficulties are numbered 1
 * to 3 for easy, medium and hard throughout, and both the star loop and the tap handler depend on
 * that order.
 */
#include "mahjong/mediator/DifficultySelectionMediator.h"

#include "mahjong/controller/SoundController.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/view/DifficultySelectionView.h"
#include "platform/runtime/Timeline.h"

void DifficultySelectionMediator::onViewAdded(
    const std::shared_ptr<DifficultySelectionView>& view) {
    view_ = view;
    // Each visit starts with the buttons open, even if the guard from an earlier choice is still
    // running.
    chosen_ = false;
    eventMap.addMap(view->backBtn, events::Event::TRIGGERED, this,
                    &DifficultySelectionMediator::onBack);
    for (const auto& button : {view->easyBtn, view->mediumBtn, view->hardBtn}) {
        eventMap.addMap(button, events::Event::TRIGGERED, this,
                        &DifficultySelectionMediator::onLevelSelected);
    }
    fill();
}

void DifficultySelectionMediator::onViewRemoved(const std::shared_ptr<DifficultySelectionView>&) {
    eventMap.removeAllMappedEvents();
    view_.reset();
}

int DifficultySelectionMediator::levelCount(int difficulty) const {
    // A missing provider or level list counts as 0 levels, which shows as a total of 0 stars.
    if (!levelProvider) return 0;
    auto levels = levelProvider->getLevels(static_cast<unsigned>(difficulty));
    return levels ? static_cast<int>(levels->size()) : 0;
}

void DifficultySelectionMediator::fill() {
    const std::shared_ptr<DifficultySelectionButton> buttons[] = {view_->easyBtn, view_->mediumBtn,
                                                                  view_->hardBtn};
    for (int d = 1; d <= 3; ++d) {
        // Difficulty d sits at index d - 1. With 20 levels the total is 20 * 3 = 60 stars.
        buttons[d - 1]->setTotalStars(levelCount(d) * STARS_PER_LEVEL);
        buttons[d - 1]->setUserStars(playerInfo ? playerInfo->getDifficultyStarCount(d) : 0);
    }
    if (playerInfo) {
        view_->setNewFirstSeasonLevelsIndicator(playerInfo->getNewFirstSeasonLevels(1),
                                                playerInfo->getNewFirstSeasonLevels(2),
                                                playerInfo->getNewFirstSeasonLevels(3));
    }
}

void DifficultySelectionMediator::onLevelSelected(events::Event& event) {
    if (chosen_ || !view_) return;
    int difficulty = 0;
    // One handler serves all three buttons, so the difficulty comes from comparing the event's
    // current target with each button's address. An unknown source leaves 0 and returns before the
    // guard closes.
    const auto* source = event.currentTarget();
    if (source == view_->easyBtn.get()) difficulty = 1;
    if (source == view_->mediumBtn.get()) difficulty = 2;
    if (source == view_->hardBtn.get()) difficulty = 3;
    if (difficulty == 0) return;

    chosen_ = true;
    // Wrapped in guard() because the mediator may be gone before the second is over.
    runtime::Timeline::instance().frameClock().delayedCall(CHOICE_GUARD_SECONDS,
                                                           guard([this] { chosen_ = false; }));

    playButtonSound();
    // The choice is recorded in both places before the navigation event goes out, so the level
    // list can read it as it opens.
    if (playerInfo) playerInfo->setSelectedDifficulty(difficulty);
    if (matchConfig) matchConfig->difficulty = difficulty;
    if (playerInfo) playerInfo->setNewFirstSeasonLevels(difficulty, false);
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_LEVEL_SELECTION));
}

void DifficultySelectionMediator::onBack(events::Event&) {
    playButtonSound();
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_HOME));
}

void DifficultySelectionMediator::playButtonSound() {
    if (soundController) soundController->play(SoundController::BUTTON);
}
