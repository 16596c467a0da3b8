#pragma once

#include <string>
#include <vector>

#include "mahjong/model/game/MahjongLevel.h"

/// The rules every packaged level keeps.
class LevelValidator {
public:
    /// The number of faces every tile set draws: no level may ask for more.
    static constexpr int kFaceCount = 42;
    static constexpr int kMinFreeAtStart = 4;
    /// The largest footprint that stays legible on a phone, in half-tile cells.
    static constexpr int kMaxColumns = 30;
    static constexpr int kMaxRows = 16;
    static constexpr int kEasyCount = 60;
    static constexpr int kMediumCount = 165;
    static constexpr int kHardCount = 165;

    /// The problems of one level record (empty when it is sound).
    static std::vector<std::string> check(const MahjongLevel& level);
    /// The free tiles of the full board.
    static int freeAtStart(const MahjongLevel& level);
    /// The problems of the whole set: counts per difficulty and layouts that repeat (also as a
    /// mirror image or shifted within the grid).
    static std::vector<std::string> checkSet(const std::vector<MahjongLevel>& easy,
                                             const std::vector<MahjongLevel>& medium,
                                             const std::vector<MahjongLevel>& hard);
    /// The layout with empty border rows and columns cut away: equal keys, equal layouts.
    static std::string layoutKey(const MahjongLevel::Map& map, bool mirrored = false);
};
