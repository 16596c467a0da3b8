#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>

#include "platform/display/Event.h"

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
class GameEvent : public display::Event {
public:
    DISPLAY_EVENT_CONSTANTS(GAME_EVENT_TYPES)

    // What the events that carry a value carry; the others carry nothing.

    /// true for a resumed match; a new match sends no value.
    using GameStarted = display::Payload<GameEvent, &GAME_STARTED, bool>;
    using GameFinished = display::Payload<GameEvent, &GAME_FINISHED, GameFinishedData>;
    /// The pair taken off the board.
    using PairRemoved = display::Payload<GameEvent, &PAIR_REMOVED, std::shared_ptr<RemovedPieces>>;
    /// The new highlight state; sent without a value at match end.
    using ChangeHighlightTiles = display::Payload<GameEvent, &CHANGE_HIGHLIGHT_TILES, bool>;
    /// true from the pause button; nothing reads it.
    using GamePause = display::Payload<GameEvent, &GAME_PAUSE, bool>;
    /// The match points.
    using ScoreChange = display::Payload<GameEvent, &SCORE_CHANGE, int>;
    /// The multiplier.
    using ComboMultiplierChanged = display::Payload<GameEvent, &COMBO_MULTIPLIER_CHANGED, unsigned>;
    /// true when sent at match end; sent without a value otherwise.
    using UnfreezeTime = display::Payload<GameEvent, &UNFREEZE_TIME, bool>;
    using FinalScore = display::Payload<GameEvent, &FINAL_SCORE, FinalScoreData>;
    /// The drain time of the bar, in seconds.
    using TimeBarFinishBonus = display::Payload<GameEvent, &TIME_BAR_FINISH_BONUS, double>;
    /// The score for the leaderboard.
    using SubmitScore = display::Payload<GameEvent, &SUBMIT_SCORE, double>;

    explicit GameEvent(std::string type, bool bubbles = false, std::any data = {})
        : display::Event(std::move(type), bubbles, std::move(data)) {}
};

#undef GAME_EVENT_TYPES
