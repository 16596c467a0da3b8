/*
 * Turns a difficulty number into its fixed label, with a fallback label for numbers outside the
 * three constants.
 */
#include "mahjong/model/game/MahjongDifficulty.h"

std::string MahjongDifficulty::stringValue(int difficulty) {
    switch (difficulty) {
        case EASY:
            return "EASY";
        case MEDIUM:
            return "MEDIUM";
        case HARD:
            return "HARD";
        default:
            return "UNKNOWN DIFFICULTY";
    }
}
