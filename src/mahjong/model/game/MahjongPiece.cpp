/*
 * Formats the six numbers of a piece as one line, face first and deal order last.
 */
#include "mahjong/model/game/MahjongPiece.h"

std::string MahjongPiece::toString() const {
    return "value: " + std::to_string(value) + ", layer: " + std::to_string(layer) +
           ", x:" + std::to_string(indexX) + ", y: " + std::to_string(indexY) +
           ", id: " + std::to_string(id) + ", addedToBoardAt: " + std::to_string(addedToBoardAt);
}
