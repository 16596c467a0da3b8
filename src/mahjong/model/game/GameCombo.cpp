#include "mahjong/model/game/GameCombo.h"

#include <algorithm>
#include <any>
#include <climits>
#include <cmath>
#include <utility>

#include "mahjong/event/GameEvent.h"
#include "platform/tween/DelayedCall.h"

namespace {

/// A saved multiplier is one of the values the chain produces; anything else restarts it.
unsigned savedMultiplier(double value) {
    for (unsigned m = 1; m <= GameCombo::MAX_MULTIPLIER; m *= 2) {
        if (value == static_cast<double>(m)) return m;
    }
    return 1;
}

int savedCount(double value) {
    for (int c = 0; c <= GameCombo::PAIRS_BEFORE_DOUBLING; ++c) {
        if (value == static_cast<double>(c)) return c;
    }
    return 0;
}

int wholeMs(double ms) {
    // A freeze that spans a very long pause can leave far less than INT_MIN.
    return static_cast<int>(
        std::clamp(std::trunc(ms), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

void GameCombo::send(events::Event&& event) {
    if (dispatcher) dispatcher->dispatchEvent(event);
}

const di::Handlers<GameCombo>& GameCombo::eventHandlers() {
    static const di::Handlers<GameCombo> handlers{
        {DI_EVENT(GameEvent, GAME_STARTED), &GameCombo::onGameStarted},
        {DI_EVENT(GameEvent, PAIR_REMOVED), &GameCombo::onPairRemoved},
        {DI_EVENT(GameEvent, RESET_COMBO), &GameCombo::onResetCombo},
        {DI_EVENT(GameEvent, GAME_PAUSE), &GameCombo::onGamePause},
        {DI_EVENT(GameEvent, GAME_RESUME), &GameCombo::onGameResume},
        {DI_EVENT(GameEvent, GAME_FINISHED), &GameCombo::onGameFinished},
    };
    return handlers;
}

GameCombo::~GameCombo() = default;

void GameCombo::init(int comboTime, int freezeDuration, GameStatePtr state) {
    comboTime_ = comboTime;
    freezeDuration_ = freezeDuration;
    ensureTimers();
    dropFreezeOfReplacedMatch();
    state_ = std::move(state);
    // A pause of the match before ends with it; one sent while the new match's start is
    // handled (the zoom tutorial's) comes after this and holds.
    paused_ = false;
}

void GameCombo::setCurrentComboMultiplier(unsigned value) {
    multiplier_ = value;
    if (value == 1) {
        count_ = 0;
        restartComboTimer();
    }
    send(GameEvent::ComboMultiplierChanged::make(value));
}

void GameCombo::onGameStarted(events::Event& event) {
    ensureTimers();
    comboTimer_->stop();
    if (GameEvent::GameStarted::read(event).value_or(false)) {
        dropFreezeOfReplacedMatch();
        const SavedGameStoredData& saved = savedGame->info();
        setCurrentComboMultiplier(savedMultiplier(saved.comboMultiplier));
        count_ = savedCount(saved.countToStartCombo);
        if (saved.gameState) state_ = saved.gameState;
        if (saved.isFrozen) {
            // No remainder (or none that is a number) means the freeze ran out while the match
            // was away; the remainder stored with a pair never exceeds a whole freeze.
            double remainder = saved.freezeTimeLeft;
            if (remainder > 0) {
                remainder = std::min(remainder, freezeMs());
                restoreCall_ = tween::library().hold(
                    tween::delayedCall(FREEZE_RESTORE_DELAY, [this, remainder] {
                        restoreCall_.release();
                        freeze(remainder);
                    }));
            } else {
                onFreezeTimerComplete(false);
            }
        }
    } else {
        restoreCall_.disconnect();
        setCurrentComboMultiplier(1);
        count_ = 0;
        onFreezeTimerComplete(false);
        // The saved match still holds the combo of the match before; a process that dies before
        // the first pair must not resume with it.
        savedGame->updateCombo(false, 0, 1);
    }
    if (!paused_) comboTimer_->start();
}

void GameCombo::onPairRemoved(events::Event&) {
    if (state_) {
        state_->points += static_cast<int>(10 * multiplier_);
        send(GameEvent::ScoreChange::make(state_->points));
    }
    if (!frozen_) {
        restartComboTimer();
        if (count_ == PAIRS_BEFORE_DOUBLING) {
            if (multiplier_ < MAX_MULTIPLIER) {
                setCurrentComboMultiplier(multiplier_ * 2);
            } else {
                freeze(0);
            }
        } else {
            ++count_;
        }
    } else {
        savedGame->updateFreezeTimeLeft(wholeMs(freezeMs() - elapsedFreezeMs()));
    }
    savedGame->updateCombo(frozen_, count_, multiplier_);
}

void GameCombo::onResetCombo(events::Event&) {
    setCurrentComboMultiplier(1);
}

void GameCombo::onGamePause(events::Event&) {
    paused_ = true;
    if (comboTimer_) comboTimer_->stop();
    if (freezeTimer_) freezeTimer_->stop();
}

void GameCombo::onGameResume(events::Event&) {
    paused_ = false;
    if (comboTimer_) comboTimer_->start();
    if (frozen_ && freezeTimer_) freezeTimer_->start();
}

void GameCombo::onGameFinished(events::Event&) {
    send(GameEvent::UnfreezeTime::make(true));
}

void GameCombo::ensureTimers() {
    if (!comboTimer_) {
        comboTimer_ = std::make_unique<runtime::Timer>(comboTime_ * 1000.0, 0);
        comboTimer_->setOnTimer([this] { onComboTimer(); });
    }
    if (!freezeTimer_) freezeTimer_ = makeFreezeTimer(freezeMs());
}

std::unique_ptr<runtime::Timer> GameCombo::makeFreezeTimer(double delayMs) {
    auto timer = std::make_unique<runtime::Timer>(delayMs, 1);
    timer->setOnComplete([this] { onFreezeTimerComplete(true); });
    return timer;
}

void GameCombo::restartComboTimer() {
    if (!comboTimer_) return;
    comboTimer_->reset();
    if (!paused_) comboTimer_->start();
}

void GameCombo::onComboTimer() {
    if (frozen_) return;
    setCurrentComboMultiplier(1);
    count_ = 0;
}

void GameCombo::freeze(double restoredMs) {
    soundController->play(ICE_SOUND);
    frozen_ = true;
    if (restoredMs > 0) freezeTimer_ = makeFreezeTimer(restoredMs);
    // Paused, the freeze waits for the resume to run.
    if (!paused_) freezeTimer_->start();
    freezeTimeStart_ = runtime::getTimer();
    savedGame->updateCombo(true, count_, multiplier_);
    savedGame->updateFreezeTimeLeft(wholeMs(freezeMs() - elapsedFreezeMs()));
    send(GameEvent::FREEZE_TIME);
}

void GameCombo::onFreezeTimerComplete(bool fromTimer) {
    setCurrentComboMultiplier(1);
    count_ = 0;
    if (freezeTimer_->delay() != freezeMs()) {
        // Replacing the timer from inside its own completion is safe: the timer allows it.
        freezeTimer_ = makeFreezeTimer(freezeMs());
    } else {
        freezeTimer_->reset();
    }
    frozen_ = false;
    send(GameEvent::UNFREEZE_TIME);
    savedGame->unfreeze();
    if (fromTimer) soundController->play(ICE_SOUND);
}

void GameCombo::dropFreezeOfReplacedMatch() {
    restoreCall_.disconnect();
    if (!frozen_ && !freezeTimer_->running()) return;
    frozen_ = false;
    freezeTimer_ = makeFreezeTimer(freezeMs());
}

double GameCombo::elapsedFreezeMs() const {
    return runtime::getTimer() - freezeTimeStart_;
}

void GameCombo::send(const char* type) {
    if (dispatcher) dispatcher->dispatchEvent(GameEvent(type));
}
