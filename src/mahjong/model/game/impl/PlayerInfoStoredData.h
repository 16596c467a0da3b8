#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/codec/ClassRegistry.h"

/// The stored record of the player's progress and options, with the values of a new player.
/// Maps are keyed by difficulty; score and star vectors hold level i at index i - 1.
struct PlayerInfoStoredData {
    static constexpr const char* kAmfAlias =
        "com.nuvaro.mahjong.model.game.impl::PlayerInfoStoredData";

    bool musicOn = true;
    bool soundOn = true;
    bool autoThemeOn = true;
    int skinId = 0;
    int tileId = 0;
    int selectedDifficulty = 1;
    bool firstTime = true;
    /// Absent in records written before the markers existed; filled at start-up.
    std::optional<std::map<int, bool>> newFirstSeasonLevels;
    int totalMatchesWon = 0;
    std::map<int, int> unlockedLevels;
    std::map<int, std::vector<double>> levelScore;
    std::map<int, std::vector<int>> levelStars;

    template <class V>
    void amfFields(V& v) {
        v("musicOn", musicOn);
        v("soundOn", soundOn);
        v("autoThemeOn", autoThemeOn);
        v("skinId", skinId);
        v("tileId", tileId);
        v("selectedDifficulty", selectedDifficulty);
        v("firstTime", firstTime);
        v("newFirstSeasonLevels", newFirstSeasonLevels);
        v("totalMatchesWon", totalMatchesWon);
        v("unlockedLevels", unlockedLevels);
        v("levelScore", levelScore, amf::ListKind::Vector);
        v("levelStars", levelStars, amf::ListKind::Vector);
    }
};
