#pragma once

#include <memory>
#include <vector>

#include "mahjong/model/game/LevelProvider.h"

namespace testsupport {

/// Kept levels of the real counts (60, 165, 165) without maps, all open until a player store
/// sets their lock flags.
class CountedLevelProvider : public LevelProvider {
public:
    CountedLevelProvider() {
        const int counts[] = {60, 165, 165};
        for (int d = 1; d <= 3; ++d) {
            auto list = std::make_shared<LevelList>();
            for (int n = 1; n <= counts[d - 1]; ++n) {
                auto level = std::make_shared<MahjongLevel>();
                level->difficulty = d;
                level->identifier = n;
                list->push_back(level);
            }
            lists_[d - 1] = list;
        }
    }
    std::shared_ptr<LevelList> getLevels(unsigned difficulty) override {
        return difficulty >= 1 && difficulty <= 3 ? lists_[difficulty - 1] : nullptr;
    }
    MahjongLevelPtr getLevel(unsigned difficulty, unsigned level) override {
        auto list = getLevels(difficulty);
        if (!list || level == 0 || level > list->size()) return nullptr;
        return std::make_shared<MahjongLevel>(*(*list)[level - 1]);
    }
    /// The 1-based levels of a difficulty that are open.
    std::vector<int> openLevels(unsigned difficulty) {
        std::vector<int> open;
        for (const auto& level : *getLevels(difficulty)) {
            if (!level->locked) open.push_back(level->identifier);
        }
        return open;
    }

private:
    std::shared_ptr<LevelList> lists_[3];
};

}  // namespace testsupport
