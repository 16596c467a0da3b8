#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Event.h"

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

/// State changes of the match and of its clocks.
class GameEvent : public display::Event {
  public:
    // data: true for a resumed match
    static constexpr const char* GAME_STARTED = "gameStarted";
    // data: GameFinishedData
    static constexpr const char* GAME_FINISHED = "gameFinished";
    static constexpr const char* QUIT_GAME = "quitGame";
    static constexpr const char* NO_AVAILABLE_MOVES = "noAvailableMoves";
    static constexpr const char* AVAILABLE_MOVES = "availableMoves";
    static constexpr const char* SHUFFLE = "shuffle";
    // data: the RemovedPieces of the pair
    static constexpr const char* PAIR_REMOVED = "pairRemoved";
    // data: bool, the new highlight state, or none at match end
    static constexpr const char* CHANGE_HIGHLIGHT_TILES = "changeHighlightTiles";
    static constexpr const char* THEME_CHANGED = "themeChanged";
    // data: may be true; nothing reads it
    static constexpr const char* GAME_PAUSE = "gamePause";
    static constexpr const char* GAME_RESUME = "gameResume";
    // data: int, the match points
    static constexpr const char* SCORE_CHANGE = "scoreChange";
    // data: unsigned, the multiplier
    static constexpr const char* COMBO_MULTIPLIER_CHANGED = "comboMultiplierChanged";
    static constexpr const char* RESET_COMBO = "resetCombo";
    // data: true when sent at match end
    static constexpr const char* UNFREEZE_TIME = "unfreezeTime";
    static constexpr const char* FREEZE_TIME = "freezeTime";
    static constexpr const char* REVERSE_HIGHLIGHT_TIME_LOST = "reverseHighlightTimeLost";
    static constexpr const char* BLOCK_REVERSE_HIGHLIGHT = "blockReverseHighlight";
    static constexpr const char* UNBLOCK_REVERSE_HIGHLIGHT = "unblockReverseHighlight";
    static constexpr const char* TIMER_BAR_CHANGE = "timerBarChange";
    // data: FinalScoreData
    static constexpr const char* FINAL_SCORE = "finalScore";
    // data: double, the drain time in seconds
    static constexpr const char* TIME_BAR_FINISH_BONUS = "timeBarFinishBonus";
    // data: double, the leaderboard score
    static constexpr const char* SUBMIT_SCORE = "submitScore";
    static constexpr const char* TILES_LOADED = "tilesLoaded";
    static constexpr const char* QUIT_ZOOM_TUTORIAL = "quitZoomTutorial";

    explicit GameEvent(std::string type, bool bubbles = false, std::any data = {})
        : display::Event(std::move(type), bubbles, std::move(data)) {}

    /// (constant name, type string) of every constant above, in declaration order.
    static const std::vector<std::pair<std::string_view, std::string_view>>& constants() {
        static const std::vector<std::pair<std::string_view, std::string_view>> table{
            {"GAME_STARTED", GAME_STARTED},
            {"GAME_FINISHED", GAME_FINISHED},
            {"QUIT_GAME", QUIT_GAME},
            {"NO_AVAILABLE_MOVES", NO_AVAILABLE_MOVES},
            {"AVAILABLE_MOVES", AVAILABLE_MOVES},
            {"SHUFFLE", SHUFFLE},
            {"PAIR_REMOVED", PAIR_REMOVED},
            {"CHANGE_HIGHLIGHT_TILES", CHANGE_HIGHLIGHT_TILES},
            {"THEME_CHANGED", THEME_CHANGED},
            {"GAME_PAUSE", GAME_PAUSE},
            {"GAME_RESUME", GAME_RESUME},
            {"SCORE_CHANGE", SCORE_CHANGE},
            {"COMBO_MULTIPLIER_CHANGED", COMBO_MULTIPLIER_CHANGED},
            {"RESET_COMBO", RESET_COMBO},
            {"UNFREEZE_TIME", UNFREEZE_TIME},
            {"FREEZE_TIME", FREEZE_TIME},
            {"REVERSE_HIGHLIGHT_TIME_LOST", REVERSE_HIGHLIGHT_TIME_LOST},
            {"BLOCK_REVERSE_HIGHLIGHT", BLOCK_REVERSE_HIGHLIGHT},
            {"UNBLOCK_REVERSE_HIGHLIGHT", UNBLOCK_REVERSE_HIGHLIGHT},
            {"TIMER_BAR_CHANGE", TIMER_BAR_CHANGE},
            {"FINAL_SCORE", FINAL_SCORE},
            {"TIME_BAR_FINISH_BONUS", TIME_BAR_FINISH_BONUS},
            {"SUBMIT_SCORE", SUBMIT_SCORE},
            {"TILES_LOADED", TILES_LOADED},
            {"QUIT_ZOOM_TUTORIAL", QUIT_ZOOM_TUTORIAL},
        };
        return table;
    }
};
