#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "platform/events/Event.h"

struct RemovedPieces;

/// Points of a won match and the time bonus on top of them.
struct GameFinishedData {
    int points;
    int bonus;
};

struct FinalScoreData {
    int stars;  // 1 to 3
    int points;
    int bonus;
};

#define GAME_EVENT_TYPES(X)                                    \
    X(GAME_STARTED, "gameStarted")                             \
    X(GAME_FINISHED, "gameFinished")                           \
    X(QUIT_GAME, "quitGame")                                   \
    X(NO_AVAILABLE_MOVES, "noAvailableMoves")                  \
    X(AVAILABLE_MOVES, "availableMoves")                       \
    X(SHUFFLE, "shuffle")                                      \
    X(PAIR_REMOVED, "pairRemoved")                             \
    X(CHANGE_HIGHLIGHT_TILES, "changeHighlightTiles")          \
    X(THEME_CHANGED, "themeChanged")                           \
    X(GAME_PAUSE, "gamePause")                                 \
    X(GAME_RESUME, "gameResume")                               \
    X(SCORE_CHANGE, "scoreChange")                             \
    X(COMBO_MULTIPLIER_CHANGED, "comboMultiplierChanged")      \
    X(RESET_COMBO, "resetCombo")                               \
    X(UNFREEZE_TIME, "unfreezeTime")                           \
    X(FREEZE_TIME, "freezeTime")                               \
    X(REVERSE_HIGHLIGHT_TIME_LOST, "reverseHighlightTimeLost") \
    X(BLOCK_REVERSE_HIGHLIGHT, "blockReverseHighlight")        \
    X(UNBLOCK_REVERSE_HIGHLIGHT, "unblockReverseHighlight")    \
    X(TIMER_BAR_CHANGE, "timerBarChange")                      \
    X(FINAL_SCORE, "finalScore")                               \
    X(TIME_BAR_FINISH_BONUS, "timeBarFinishBonus")             \
    X(SUBMIT_SCORE, "submitScore")                             \
    X(TILES_LOADED, "tilesLoaded")                             \
    X(QUIT_ZOOM_TUTORIAL, "quitZoomTutorial")

/// State changes of the match and of its clocks.
class GameEvent : public events::Event {
public:
    EVENT_CONSTANTS(GAME_EVENT_TYPES)

    // What the events that carry a value carry; the others carry nothing.

    /// true for a resumed match; a new match sends no value.
    using GameStarted = events::Payload<GameEvent, &GAME_STARTED, bool>;
    using GameFinished = events::Payload<GameEvent, &GAME_FINISHED, GameFinishedData>;
    /// The pair taken off the board.
    using PairRemoved = events::Payload<GameEvent, &PAIR_REMOVED, std::shared_ptr<RemovedPieces>>;
    /// The new highlight state; sent without a value at match end.
    using ChangeHighlightTiles = events::Payload<GameEvent, &CHANGE_HIGHLIGHT_TILES, bool>;
    /// true from the pause button; nothing reads it.
    using GamePause = events::Payload<GameEvent, &GAME_PAUSE, bool>;
    /// The match points.
    using ScoreChange = events::Payload<GameEvent, &SCORE_CHANGE, int>;
    /// The multiplier.
    using ComboMultiplierChanged = events::Payload<GameEvent, &COMBO_MULTIPLIER_CHANGED, unsigned>;
    /// true when sent at match end; sent without a value otherwise.
    using UnfreezeTime = events::Payload<GameEvent, &UNFREEZE_TIME, bool>;
    using FinalScore = events::Payload<GameEvent, &FINAL_SCORE, FinalScoreData>;
    /// The drain time of the bar, in seconds.
    using TimeBarFinishBonus = events::Payload<GameEvent, &TIME_BAR_FINISH_BONUS, double>;
    /// The score for the leaderboard.
    using SubmitScore = events::Payload<GameEvent, &SUBMIT_SCORE, double>;

    explicit GameEvent(std::string type, bool bubbles = false, std::any data = {})
        : events::Event(std::move(type), bubbles, std::move(data)) {}
};

#undef GAME_EVENT_TYPES
