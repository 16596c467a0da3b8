#include "mahjong/mediator/GameTimerMediator.h"

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/game/GameTimerView.h"

const di::Handlers<GameTimerMediator>& GameTimerMediator::eventHandlers() {
    static const di::Handlers<GameTimerMediator> handlers{
        {DI_EVENT(GameEvent, GAME_STARTED), &GameTimerMediator::onGameStarted},
        {DI_EVENT(GameEvent, FREEZE_TIME), &GameTimerMediator::onFreezeTime},
        {DI_EVENT(GameEvent, UNFREEZE_TIME), &GameTimerMediator::onUnfreezeTime},
        {DI_EVENT(GameEvent, TIMER_BAR_CHANGE), &GameTimerMediator::onTimerBarChange},
        {DI_EVENT(GameEvent, TIME_BAR_FINISH_BONUS), &GameTimerMediator::onTimeBarFinishBonus},
        {DI_EVENT(GameEvent, CHANGE_HIGHLIGHT_TILES), &GameTimerMediator::onChangeHighlightTiles},
        {DI_EVENT(GameEvent, REVERSE_HIGHLIGHT_TIME_LOST),
         &GameTimerMediator::onReverseHighlightTimeLost},
    };
    return handlers;
}

void GameTimerMediator::viewAdded(const std::shared_ptr<GameTimerView>& view) {
    _view = view;
    startOfMatch();
}

void GameTimerMediator::viewRemoved(const std::shared_ptr<GameTimerView>&) {
    eventMap.removeAllMappedEvents();
    _view.reset();
}

void GameTimerMediator::startOfMatch() {
    _highlightUsed = false;
    if (gameTimerModel && levelProvider && matchConfig && matchConfig->difficulty > 0 &&
        matchConfig->level > 0) {
        // An unknown level leaves the rates as they were rather than dividing by nothing.
        auto level = levelProvider->getLevel(matchConfig->difficulty, matchConfig->level);
        if (level && level->totalTiles > 0) {
            const double d = 1.0 / (TICKS_PER_TILE * level->totalTiles);
            gameTimerModel->config(d, TICKS_PER_PAIR * d);
        }
    }
    if (_view) _view->config();
}

void GameTimerMediator::onGameStarted(events::Event&) {
    if (_view) startOfMatch();
}

void GameTimerMediator::onFreezeTime(events::Event&) {
    if (_view) _view->freeze();
}

void GameTimerMediator::onUnfreezeTime(events::Event&) {
    if (_view) _view->unfreeze();
}

void GameTimerMediator::onTimerBarChange(events::Event&) {
    if (_view && gameTimerModel) _view->changeTimerHeight(gameTimerModel->timeLeft());
}

void GameTimerMediator::onTimeBarFinishBonus(events::Event& event) {
    if (!_view) return;
    _view->emptyTimeBar(GameEvent::TimeBarFinishBonus::read(event).value_or(0));
}

void GameTimerMediator::onChangeHighlightTiles(events::Event&) {
    if (!mahjong || !mahjong->highlight() || _highlightUsed || !gameTimerModel) return;
    _highlightUsed = true;
    gameTimerModel->setTimeLeft(gameTimerModel->timeLeft() - HIGHLIGHT_TIME_RATE_LOSS);
}

void GameTimerMediator::onReverseHighlightTimeLost(events::Event&) {
    if (gameTimerModel) {
        gameTimerModel->setTimeLeft(gameTimerModel->timeLeft() + HIGHLIGHT_TIME_RATE_LOSS);
    }
    _highlightUsed = false;
}
