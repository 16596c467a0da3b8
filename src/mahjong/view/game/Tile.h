#pragma once

#include <string>

#include "mahjong/view/game/TilePicture.h"

/// The face of one piece on the board, with the piece's fields that the screens read.
class Tile : public TilePicture {
public:
    Tile(const std::string& textureName, int id, int value)
        : TilePicture(textureName), id_(id), value_(value) {}

    /// The face picture of a value: "Tiles_" and value + 1 in two digits at least, so value 0
    /// gives "Tiles_01" and value 9 gives "Tiles_10".
    static std::string textureNameFor(int value);

    int id() const { return id_; }
    int value() const { return value_; }
    void setValue(int value) { value_ = value; }

    int layer = 0;
    int indexX = 0;  // column, in half-tile units
    int indexY = 0;  // row, in half-tile units
    double addedToBoardAt = 0;

private:
    int id_;
    int value_;
};
