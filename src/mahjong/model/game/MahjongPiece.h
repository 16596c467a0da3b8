#pragma once

#include <memory>
#include <string>

/// One tile of a board. Positions are in half-tile units: a tile at column indexX, row indexY
/// covers that cell, the next column and the next row of its layer.
struct MahjongPiece {
    static constexpr const char* kAmfAlias = "com.nuvaro.mahjong.model.game::MahjongPiece";

    int value = 0;  // the face; equal values match
    int layer = 0;  // 0 at the bottom
    int indexX = 0;
    int indexY = 0;
    int id = 0;              // index in the board's piece list
    int addedToBoardAt = 0;  // place in the order of the solvable deal

    /// For console traces.
    std::string toString() const;

    template <class V>
    void amfFields(V& v) {
        v("value", value);
        v("layer", layer);
        v("indexX", indexX);
        v("indexY", indexY);
        v("id", id);
        v("addedToBoardAt", addedToBoardAt);
    }
};

using MahjongPiecePtr = std::shared_ptr<MahjongPiece>;
