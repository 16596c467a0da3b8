/*
 * Drains the bar from a repeating timer and refills it on removed pairs, both through setTimeLeft,
 * which also derives the stars sent with the final score. Whether the timer runs and whether its
 * tick callback is attached are separate: a freeze only stops the timer, while a pause or the end
 * of the match also detaches the callback. The timer exists only after config, so the event
 * handlers check for it.
 */
#include "mahjong/model/game/GameTimerModel.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "mahjong/event/GameEvent.h"

namespace {

/// The saved bar as a fraction; one that is not a number counts as a full bar.
double savedFraction(double value) {
    // NaN is tested first because clamp would let it through, and setTimeLeft would then take it
    // for an empty bar.
    return std::isnan(value) ? 1.0 : std::clamp(value, 0.0, 1.0);
}

}  // namespace

const di::Handlers<GameTimerModel>& GameTimerModel::eventHandlers() {
    static const di::Handlers<GameTimerModel> handlers{
        {DI_EVENT(GameEvent, GAME_STARTED), &GameTimerModel::onGameStarted},
        {DI_EVENT(GameEvent, PAIR_REMOVED), &GameTimerModel::onPairRemoved},
        {DI_EVENT(GameEvent, FREEZE_TIME), &GameTimerModel::onFreezeTime},
        {DI_EVENT(GameEvent, UNFREEZE_TIME), &GameTimerModel::onUnfreezeTime},
        {DI_EVENT(GameEvent, GAME_PAUSE), &GameTimerModel::onGamePause},
        {DI_EVENT(GameEvent, GAME_RESUME), &GameTimerModel::onGameResume},
        {DI_EVENT(GameEvent, GAME_FINISHED), &GameTimerModel::onGameFinished},
    };
    return handlers;
}

void GameTimerModel::config(double downPerSecond, double upPerMatch) {
    downPerSecond_ = downPerSecond;
    upPerMatch_ = upPerMatch;
    if (!timer_) timer_ = std::make_unique<runtime::Timer>(INTERVAL, 0);
    // A pause sent earlier in the same match start (the zoom tutorial's) keeps the bar still.
    if (paused_) return;
    attachTick();
    timer_->start();
}

void GameTimerModel::setTimeLeft(double value) {
    // Written as a negation so that NaN also ends up here.
    if (!(value > 0)) {
        timeLeft_ = 0;
        return;
    }
    timeLeft_ = std::min(value, 1.0);
    if (dispatcher) dispatcher->dispatchEvent(GameEvent(GameEvent::TIMER_BAR_CHANGE));
    // A bar exactly on a limit gets the lower grade: 0.66 gives 2 stars, 0.33 gives 1.
    stars_ = timeLeft_ > 0.66 ? 3 : (timeLeft_ > 0.33 ? 2 : 1);
}

void GameTimerModel::onGameStarted(events::Event& event) {
    if (GameEvent::GameStarted::read(event).value_or(false) && savedGame) {
        setTimeLeft(savedFraction(savedGame->info().timeLeft));
    } else {
        timeLeft_ = 1;
        // Written now, not with the first pair: the saved bar of the match before must not be
        // resumed with this one.
        if (savedGame) savedGame->updateTime(1);
    }
    frozen_ = false;
    finished_ = false;
}

void GameTimerModel::onPairRemoved(events::Event&) {
    setTimeLeft(timeLeft_ + upPerMatch_);
}

void GameTimerModel::onFreezeTime(events::Event&) {
    frozen_ = true;
    if (timer_) timer_->stop();
}

void GameTimerModel::onUnfreezeTime(events::Event&) {
    frozen_ = false;
    if (timer_) timer_->start();
}

void GameTimerModel::onGamePause(events::Event&) {
    paused_ = true;
    stopTimer();
}

void GameTimerModel::onGameResume(events::Event&) {
    paused_ = false;
    if (finished_ || !timer_) return;
    if (!frozen_ && !screenState->IN_PAUSE_SCREENS) timer_->start();
    // Attached even during a freeze, so that the timer started later by onUnfreezeTime has a tick
    // to call.
    attachTick();
}

void GameTimerModel::onGameFinished(events::Event& event) {
    stopTimer();
    // Assigned directly: setTimeLeft(1) would raise the stars to 3 before they are sent below.
    timeLeft_ = 1;
    frozen_ = false;
    finished_ = true;
    const GameFinishedData result =
        GameEvent::GameFinished::read(event).value_or(GameFinishedData{});
    if (dispatcher) {
        dispatcher->dispatchEvent(
            GameEvent::FinalScore::make({stars_, result.points, result.bonus}));
    }
}

void GameTimerModel::onTick() {
    // config starts the timer without looking at the freeze, so the tick has to check it.
    if (!frozen_) setTimeLeft(timeLeft_ - downPerSecond_);
}

void GameTimerModel::attachTick() {
    if (tickAttached_ || !timer_) return;
    timer_->setOnTimer([this] { onTick(); });
    tickAttached_ = true;
}

void GameTimerModel::detachTick() {
    if (!timer_) return;
    timer_->setOnTimer(nullptr);
    tickAttached_ = false;
}

void GameTimerModel::stopTimer() {
    if (!timer_) return;
    timer_->stop();
    detachTick();
}
