#pragma once

#include <memory>

#include "mahjong/model/ScreenState.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "platform/di/Handler.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Timer.h"

namespace testsupport {
struct MatchState;
}

/// The time bar of a match: a fraction from 0 to 1 that drains on a fixed tick while the
/// player plays, refills a little with every removed pair, stands still during a freeze and
/// a pause, and gives the stars of a won match by how full it is. An empty bar does not end
/// the match.
class GameTimerModel {
public:
    /// The tick of the bar, in ms.
    static constexpr int INTERVAL = 300;

    std::shared_ptr<events::EventDispatcher> dispatcher;
    std::shared_ptr<LocalFileSavedGame> savedGame;
    /// Whether the pause popup is up; a model built alone has a state of its own.
    std::shared_ptr<ScreenState> screenState = std::make_shared<ScreenState>();

    static const di::Handlers<GameTimerModel>& eventHandlers();

    GameTimerModel() = default;
    GameTimerModel(const GameTimerModel&) = delete;
    GameTimerModel& operator=(const GameTimerModel&) = delete;

    /// Sets both rates (the fraction lost per tick and gained per pair) and starts the tick,
    /// unless the match is paused: then the tick starts with the resume.
    void config(double downPerSecond, double upPerMatch);

    /// A match begins: a pause of the match before ends with it. Called before "gameStarted" is
    /// sent, so that a pause sent while that event is handled holds whatever the handlers'
    /// order.
    void beginMatch() { paused_ = false; }

    double timeLeft() const { return timeLeft_; }
    /// Above 0: the bar becomes the value (at most 1), "timerBarChange" is sent and the stars
    /// follow the bar. Otherwise the bar becomes 0, silently, and the stars stay.
    void setTimeLeft(double value);

    /// The fraction lost per tick (per tick, despite the name).
    double downPerSecond() const { return downPerSecond_; }
    double upPerMatch() const { return upPerMatch_; }
    void setUpPerMatch(double value) { upPerMatch_ = value; }

    void onGameStarted(events::Event& event);
    void onPairRemoved(events::Event& event);
    void onFreezeTime(events::Event& event);
    void onUnfreezeTime(events::Event& event);
    void onGamePause(events::Event& event);
    void onGameResume(events::Event& event);
    void onGameFinished(events::Event& event);

private:
    friend struct testsupport::MatchState;

    void onTick();
    void attachTick();
    void detachTick();
    void stopTimer();

    double timeLeft_ = 1;
    double downPerSecond_ = 0;
    double upPerMatch_ = 0;
    bool frozen_ = false;
    bool finished_ = false;
    bool paused_ = false;
    int stars_ = 3;
    bool tickAttached_ = false;
    std::unique_ptr<runtime::Timer> timer_;
};
