#include "mahjong/mediator/BackgroundMediator.h"

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/view/BackgroundView.h"
#include "platform/runtime/Random.h"
#include "platform/tween/TweenManager.h"

const di::Handlers<BackgroundMediator>& BackgroundMediator::eventHandlers() {
    static const di::Handlers<BackgroundMediator> handlers{
        {DI_EVENT(GameEvent, GAME_STARTED), &BackgroundMediator::changeGameBackground},
        {DI_EVENT(GameEvent, THEME_CHANGED), &BackgroundMediator::onThemeChanged},
        {DI_EVENT(ScreenNavigationEvent, BACK_TO_LEVEL_SELECTION),
         &BackgroundMediator::menuBackground},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_HOME), &BackgroundMediator::onNavigateToHome},
    };
    return handlers;
}

void BackgroundMediator::onViewAdded(const std::shared_ptr<BackgroundView>& view) {
    view_ = view;
}

void BackgroundMediator::onViewRemoved(const std::shared_ptr<BackgroundView>&) {
    view_.reset();
}

void BackgroundMediator::changeGameBackground(events::Event&) {
    chooseGameBackground();
}

void BackgroundMediator::onThemeChanged(events::Event&) {
    // The pause menu stores the chosen theme (which announces it) before it switches the
    // automatic theme off: choosing a moment later sees the automatic theme off.
    tween::library().delayedCall(
        THEME_CHANGE_DELAY, [this] { chooseGameBackground(); }, lifetime());
}

void BackgroundMediator::menuBackground(events::Event&) {
    homeBackground();
}

void BackgroundMediator::onNavigateToHome(events::Event& event) {
    // The start-up path keeps the background it was shown with.
    if (ScreenNavigationEvent::NavigateToHome::read(event).value_or(false)) return;
    homeBackground();
}

void BackgroundMediator::chooseGameBackground() {
    if (!playerInfo) return;
    if (playerInfo->autoThemeOn()) {
        const int theme = static_cast<int>(runtime::Random::next() * DRAWN_THEMES + 1);
        if (view_) view_->changeGameBackground(theme);
        playerInfo->setSkinId(theme - 1);  // kept without announcing a theme change
    } else if (view_) {
        view_->changeGameBackground(playerInfo->skinIdDispatchingEvent() + 1);
    }
}

void BackgroundMediator::homeBackground() {
    if (view_) view_->changeHomeBackground();
}
