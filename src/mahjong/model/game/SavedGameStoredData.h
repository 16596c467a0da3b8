#pragma once

#include <limits>

#include "mahjong/model/game/GameState.h"

/// The interrupted match as it is kept on file. `gameState` is the live state of the match
/// controller, so every write stores the state of that moment.
struct SavedGameStoredData {
    static constexpr const char* kAmfAlias = "com.nuvaro.mahjong.model.game::SavedGameStoredData";

    GameStatePtr gameState;  // null when there is no interrupted match
    int level = 0;
    int difficulty = 0;
    bool isFrozen = false;
    double freezeTimeLeft = std::numeric_limits<double>::quiet_NaN();  // whole ms
    double countToStartCombo = std::numeric_limits<double>::quiet_NaN();
    double comboMultiplier = std::numeric_limits<double>::quiet_NaN();
    double timeLeft = std::numeric_limits<double>::quiet_NaN();  // the time bar, 0 to 1
    bool continuingSavedGame = false;

    template <class V>
    void amfFields(V& v) {
        v("gameState", gameState);
        v("level", level);
        v("difficulty", difficulty);
        v("isFrozen", isFrozen);
        v("freezeTimeLeft", freezeTimeLeft);
        v("countToStartCombo", countToStartCombo);
        v("comboMultiplier", comboMultiplier);
        v("timeLeft", timeLeft);
        v("continuingSavedGame", continuingSavedGame);
    }
};
