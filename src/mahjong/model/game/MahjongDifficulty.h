#pragma once

#include <string>

/// The three difficulties.
class MahjongDifficulty {
public:
    static constexpr int EASY = 1;
    static constexpr int MEDIUM = 2;
    static constexpr int HARD = 3;

    /// "EASY", "MEDIUM", "HARD" or "UNKNOWN DIFFICULTY": labels of analytics names.
    static std::string stringValue(int difficulty);
};
