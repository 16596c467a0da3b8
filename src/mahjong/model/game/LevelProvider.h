#pragma once

#include <memory>
#include <vector>

#include "mahjong/model/game/MahjongLevel.h"

using LevelList = std::vector<MahjongLevelPtr>;

/// Where the levels come from.
class LevelProvider {
public:
    virtual ~LevelProvider() = default;
    /// The kept levels of a difficulty (without maps), the same list object every time; null
    /// for a difficulty other than 1, 2 and 3.
    virtual std::shared_ptr<LevelList> getLevels(unsigned difficulty) = 0;
    /// A freshly decoded level with its map, owned by the caller; null for an unknown
    /// difficulty or a level beyond the count. Throws std::invalid_argument for level 0.
    virtual MahjongLevelPtr getLevel(unsigned difficulty, unsigned level) = 0;
};
