/*
 * Shifts a zero-based face value to its texture number and pads one-digit numbers.
 */
#include "mahjong/view/game/Tile.h"

std::string Tile::textureNameFor(int value) {
    const int number = value + 1;
    return std::string("Tiles_") + (number >= 0 && number < 10 ? "0" : "") + std::to_string(number);
}
