#pragma once

#include <memory>

#include "mahjong/controller/SoundController.h"
#include "mahjong/model/game/GameState.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "platform/di/Handler.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Timer.h"

/// Scores every removed pair and rewards quick play: pairs within the chain window of each
/// other form a chain; from its fourth pair on the multiplier doubles up to 32, and the pair
/// after that freezes the time bar. The state goes to the saved match with every pair.
class GameCombo {
public:
    static constexpr unsigned MAX_MULTIPLIER = 32;
    /// Pairs of a chain counted before the multiplier starts doubling.
    static constexpr int PAIRS_BEFORE_DOUBLING = 3;
    /// Seconds between "gameStarted" of a resumed match and the restore of its freeze.
    static constexpr double FREEZE_RESTORE_DELAY = 0.3;
    static constexpr const char* ICE_SOUND = "ice";

    std::shared_ptr<events::EventDispatcher> dispatcher;
    std::shared_ptr<LocalFileSavedGame> savedGame;
    std::shared_ptr<SoundController> soundController;

    static const di::Handlers<GameCombo>& eventHandlers();

    GameCombo() = default;
    ~GameCombo();
    GameCombo(const GameCombo&) = delete;
    GameCombo& operator=(const GameCombo&) = delete;

    /// Called at every match start and resume with the chain window and the freeze length in
    /// seconds and the match state. Whatever a replaced match still had pending (a running
    /// freeze, a freeze restore) is dropped here.
    void init(int comboTime, int freezeDuration, GameStatePtr state);

    unsigned currentComboMultiplier() const { return multiplier_; }
    /// Stores the value; 1 also ends the chain and restarts its window. Sends
    /// "comboMultiplierChanged".
    void setCurrentComboMultiplier(unsigned value);

    int countToStartCombo() const { return count_; }
    bool isFrozen() const { return frozen_; }

    void onGameStarted(events::Event& event);
    void onPairRemoved(events::Event& event);
    void onResetCombo(events::Event& event);
    void onGamePause(events::Event& event);
    void onGameResume(events::Event& event);
    void onGameFinished(events::Event& event);

private:
    void ensureTimers();
    std::unique_ptr<runtime::Timer> makeFreezeTimer(double delayMs);
    void restartComboTimer();
    void onComboTimer();
    /// Starts a freeze; `restoredMs` is the remainder of a saved freeze, or 0 for a new one.
    void freeze(double restoredMs);
    void onFreezeTimerComplete(bool fromTimer);
    /// Ends a freeze and a pending restore of a replaced match, without touching the saved
    /// match, which by now belongs to the new one.
    void dropFreezeOfReplacedMatch();
    double freezeMs() const { return freezeDuration_ * 1000.0; }
    double elapsedFreezeMs() const;
    void send(const char* type);
    void send(events::Event&& event);

    unsigned multiplier_ = 1;
    int count_ = 0;
    bool frozen_ = false;
    bool paused_ = false;
    double freezeTimeStart_ = 0;
    double comboTime_ = 5;
    double freezeDuration_ = 5;
    GameStatePtr state_;
    std::unique_ptr<runtime::Timer> comboTimer_;
    std::unique_ptr<runtime::Timer> freezeTimer_;
    runtime::Connection restoreCall_;
};
