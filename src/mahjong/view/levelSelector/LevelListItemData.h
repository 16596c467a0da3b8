#pragma once

/// What one tile of the level list shows: a level of a difficulty, the player's best stars in
/// it and whether it is still locked.
struct LevelListItemData {
    int level = 0;       // 1-based within the difficulty
    int difficulty = 0;  // 1 easy, 2 medium, 3 hard
    int stars = 0;       // 0 to 3
    bool locked = true;

    LevelListItemData() = default;
    LevelListItemData(int level, int difficulty, int stars, bool locked)
        : level(level), difficulty(difficulty), stars(stars), locked(locked) {}

    bool operator==(const LevelListItemData&) const = default;
};
