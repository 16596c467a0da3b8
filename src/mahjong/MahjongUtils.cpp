/*
 * Decides which pieces of a board can be taken, by probing grid cells around a piece's position.
 * The tests all go through cellAt(), which answers any position outside the grid with an empty
 * piece, so callers need no bounds checks.
 */
#include "mahjong/MahjongUtils.h"

namespace {
// cellAt() returns a reference, so its empty answer needs an object that outlives the call.
const MahjongPiecePtr kNoPiece;
}

const MahjongPiecePtr& MahjongUtils::cellAt(const PieceGrid& map, int layer, int row, int column) {
    // Negative values are refused before the casts, which would wrap them to huge indices.
    if (layer < 0 || row < 0 || column < 0) return kNoPiece;
    auto l = static_cast<std::size_t>(layer);
    auto r = static_cast<std::size_t>(row);
    auto c = static_cast<std::size_t>(column);
    if (l >= map.size() || r >= map[l].size() || c >= map[l][r].size()) return kNoPiece;
    return map[l][r][c];
}

bool MahjongUtils::sideFree(const PieceGrid& map, const MahjongPiece& piece, int dx) {
    // With dx -2, a piece at column 4, row 4 has its left side open when column 2 is empty in rows
    // 3 to 5.
    int x = piece.indexX + dx;
    int y = piece.indexY;
    // Cells beyond the layer's rows count as empty, so rows y-1 and y+1 need no own test.
    return !cellAt(map, piece.layer, y, x) && !cellAt(map, piece.layer, y - 1, x) &&
           !cellAt(map, piece.layer, y + 1, x);
}

bool MahjongUtils::isLeftSideFree(const PieceGrid& map, const MahjongPiece& piece) {
    return sideFree(map, piece, -2);
}

bool MahjongUtils::isRightSideFree(const PieceGrid& map, const MahjongPiece& piece) {
    return sideFree(map, piece, 2);
}

bool MahjongUtils::canRemovePiece(const PieceGrid& map, const MahjongPiecePtr& piece) {
    if (!piece) return false;
    int above = piece->layer + 1;
    // One piece within a cell of this position on the layer above is enough to block it.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (cellAt(map, above, piece->indexY + dy, piece->indexX + dx)) return false;
        }
    }
    return isLeftSideFree(map, *piece) || isRightSideFree(map, *piece);
}

PieceList MahjongUtils::setRemovablePieces(const PieceGrid& map, const PieceList& pieces) {
    PieceList free;
    for (const auto& p : pieces) {
        if (p && canRemovePiece(map, p)) free.push_back(p);
    }
    return free;
}
