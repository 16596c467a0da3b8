#include "mahjong/mediator/MenuMediator.h"

#include "AlertHelper.h"
#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/util/LocaleManager.h"
#include "mahjong/view/MenuView.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenManager.h"

const di::Handlers<MenuMediator>& MenuMediator::eventHandlers() {
    static const di::Handlers<MenuMediator> handlers{
        {DI_EVENT(GameEvent, BLOCK_REVERSE_HIGHLIGHT), &MenuMediator::onBlockReversingHighligh},
        {DI_EVENT(GameEvent, UNBLOCK_REVERSE_HIGHLIGHT), &MenuMediator::onUnblockReversingHighligh},
    };
    return handlers;
}

void MenuMediator::viewAdded(const std::shared_ptr<MenuView>& view) {
    _view = view;
    touchBlock = false;

    if (playerInfo) {
        view->configHandlers(playerInfo->musicOn(), playerInfo->soundOn(),
                             playerInfo->autoThemeOn());
    } else {
        view->configHandlers(true, true, false);
    }
    if (mahjong && mahjong->highlight()) view->highlightToggle()->setIsOn(true);

    const int skinId = playerInfo ? playerInfo->skinIdDispatchingEvent() : 0;
    if (playerInfo && playerInfo->autoThemeOn()) {
        view->removeAndDisableThemeSelection();
    } else {
        view->addAndEnableThemeSelection(skinId);
    }
    view->selectTile(playerInfo ? playerInfo->tileId() : 0);
    view->selectTheme(skinId);

    using M = MenuMediator;
    const char* triggered = events::Event::TRIGGERED;
    eventMap.addMap(view->musicToggle(), triggered, this, &M::onMusicToggle);
    eventMap.addMap(view->soundToggle(), triggered, this, &M::onSoundToggle);
    eventMap.addMap(view->highlightToggle(), triggered, this, &M::onHighlightToggle);
    eventMap.addMap(view->autoToggle(), triggered, this, &M::onAutoToggle);
    for (const auto& button : view->themes()) {
        eventMap.addMap(button, triggered, this, &M::onThemeSelected);
    }
    for (const auto& button : view->tileTypes()) {
        eventMap.addMap(button, triggered, this, &M::onTileTypeSelected);
    }
    eventMap.addMap(view->playBtn(), triggered, this, &M::onContinue);
    eventMap.addMap(view->retryBtn(), triggered, this, &M::onRetry);
    eventMap.addMap(view->levelSelectBtn(), triggered, this, &M::onLevelSelect);
    eventMap.addMap(view->homeBtn(), triggered, this, &M::onHome);
    // The same handlers hear these for the whole run as well; hearing them twice is harmless.
    eventMap.addMap(_dispatcher, GameEvent::BLOCK_REVERSE_HIGHLIGHT, this,
                    &M::onBlockReversingHighligh);
    eventMap.addMap(_dispatcher, GameEvent::UNBLOCK_REVERSE_HIGHLIGHT, this,
                    &M::onUnblockReversingHighligh);

    if (matchConfig) view->setCurrentLevel(matchConfig->difficulty, matchConfig->level);
}

void MenuMediator::viewRemoved(const std::shared_ptr<MenuView>&) {
    eventMap.removeAllMappedEvents();
    _view.reset();
    if (mahjong && mahjong->highlight()) dispatch(GameEvent(GameEvent::BLOCK_REVERSE_HIGHLIGHT));
}

void MenuMediator::onBlockReversingHighligh(events::Event&) {
    _reverseHighlightBlocked = true;
}

void MenuMediator::onUnblockReversingHighligh(events::Event&) {
    _reverseHighlightBlocked = false;
}

void MenuMediator::onMusicToggle(events::Event&) {
    playButtonSound();
    if (playerInfo) playerInfo->setMusicOn(!playerInfo->musicOn());
}

void MenuMediator::onSoundToggle(events::Event&) {
    // Played with the old setting: heard when the sounds go off, silent when they come on.
    playButtonSound();
    if (playerInfo) playerInfo->setSoundOn(!playerInfo->soundOn());
}

void MenuMediator::onHighlightToggle(events::Event&) {
    playButtonSound();
    if (!mahjong) return;
    mahjong->setHighlight(!mahjong->highlight());
    if (!mahjong->highlight() && !_reverseHighlightBlocked) {
        dispatch(GameEvent(GameEvent::REVERSE_HIGHLIGHT_TIME_LOST));
    }
}

void MenuMediator::onAutoToggle(events::Event&) {
    playButtonSound();
    if (!playerInfo) return;
    playerInfo->setAutoThemeOn(!playerInfo->autoThemeOn());
    if (!_view) return;
    if (playerInfo->autoThemeOn()) {
        _view->removeAndDisableThemeSelection();
    } else {
        _view->addAndEnableThemeSelection(playerInfo->skinIdDispatchingEvent());
    }
}

void MenuMediator::onThemeSelected(events::Event& event) {
    const int theme = buttonIndex(event);
    if (theme < 0) return;
    playButtonSound();
    if (playerInfo) playerInfo->setSkinIdDispatchingEvent(theme);
    AnalyticsController::eventTracker("change background", std::to_string(theme));
    if (playerInfo && playerInfo->autoThemeOn()) {
        if (_view) _view->autoToggle()->toggle();
        playerInfo->setAutoThemeOn(false);
        if (_view) _view->addAndEnableThemeSelection(theme);
    } else if (_view) {
        _view->selectTheme(theme);
    }
}

void MenuMediator::onTileTypeSelected(events::Event& event) {
    const int tiles = buttonIndex(event);
    if (tiles < 0 || applyTouchBlocked()) return;
    playButtonSound();
    AnalyticsController::eventTracker("change tiles", std::to_string(tiles));
    if (_view) _view->selectTile(tiles);
    if (playerInfo) playerInfo->setTileId(tiles);
}

void MenuMediator::onContinue(events::Event&) {
    if (applyTouchBlocked()) return;
    playButtonSound();
    dispatch(ScreenNavigationEvent(ScreenNavigationEvent::REMOVE_POPUP_MENU));
    dispatch(GameEvent(GameEvent::GAME_RESUME));
    AnalyticsController::eventTracker("game resume", difficultyAndLevel());
}

void MenuMediator::onRetry(events::Event&) {
    if (applyTouchBlocked()) return;
    playButtonSound();
    confirm("alert.do_you_really_want_to_restart_the_game", [this] {
        AnalyticsController::eventTracker("abandon game - retry", difficultyAndLevel());
        dispatch(ScreenNavigationEvent(ScreenNavigationEvent::REMOVE_POPUP_MENU));
        if (!matchConfig) return;
        const int difficulty = matchConfig->difficulty;
        const int level = matchConfig->level;
        // No "gameResume": the new match's start restarts the clocks.
        tween::library().delayedCall(
            RESTART_DELAY,
            [this, difficulty, level] {
                if (mahjong) mahjong->startMatch(difficulty, level);
            },
            lifetime());
    });
}

void MenuMediator::onLevelSelect(events::Event&) {
    if (applyTouchBlocked()) return;
    playButtonSound();
    confirm("alert.do_you_really_want_to_leave_the_game", [this] {
        dispatch(SoundEvent(SoundEvent::STOP_MUSIC));
        AnalyticsController::eventTracker("abandon game - level select", difficultyAndLevel());
        dispatch(ScreenNavigationEvent::BackToLevelSelection::make(false));
        dispatch(GameEvent(GameEvent::QUIT_GAME));
    });
}

void MenuMediator::onHome(events::Event&) {
    if (applyTouchBlocked()) return;
    playButtonSound();
    confirm("alert.do_you_really_want_to_leave_the_game", [this] {
        dispatch(SoundEvent(SoundEvent::LOBBY_MUSIC));
        AnalyticsController::eventTracker("abandon game - home", difficultyAndLevel());
        dispatch(ScreenNavigationEvent(ScreenNavigationEvent::NAVIGATE_TO_HOME));
        dispatch(GameEvent(GameEvent::QUIT_GAME));
    });
}

void MenuMediator::confirm(const std::string& messageKey, std::function<void()> onYes) {
    AlertHelper::sendAlert(LocaleManager::getString("alert.title"),
                           LocaleManager::getString(messageKey), guard(std::move(onYes)));
}

void MenuMediator::playButtonSound() {
    if (soundController) soundController->play(SoundController::BUTTON);
}

std::string MenuMediator::difficultyAndLevel() const {
    if (!matchConfig) return MahjongDifficulty::stringValue(-1) + ":-1";
    return MahjongDifficulty::stringValue(matchConfig->difficulty) + ":" +
           std::to_string(matchConfig->level);
}

int MenuMediator::buttonIndex(const events::Event& event) {
    const auto* button = dynamic_cast<const display::DisplayObject*>(event.currentTarget());
    if (!button || button->name().empty()) return -1;
    const char c = button->name()[0];
    return c >= '0' && c <= '9' ? c - '0' : -1;
}
