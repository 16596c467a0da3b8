#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "mahjong/model/game/MahjongPiece.h"
#include "platform/runtime/Random.h"

/// The grid of a board: layers of rows of cells, each cell the piece whose position it is.
using PieceGrid = std::vector<std::vector<std::vector<MahjongPiecePtr>>>;
using PieceList = std::vector<MahjongPiecePtr>;

/// The free-tile rule and list helpers shared by the board, its deal and the screens.
class MahjongUtils {
public:
    /// Free: nothing of the next layer up lies over it, and its left or its right side is open.
    /// False for a missing piece.
    static bool canRemovePiece(const PieceGrid& map, const MahjongPiecePtr& piece);
    static bool isLeftSideFree(const PieceGrid& map, const MahjongPiece& piece);
    static bool isRightSideFree(const PieceGrid& map, const MahjongPiece& piece);

    /// The pieces of `pieces` that are free on `map`, in list order; empty slots are skipped.
    static PieceList setRemovablePieces(const PieceGrid& map, const PieceList& pieces);

    /// The piece at a cell, or nullptr for an empty cell or one outside the grid.
    static const MahjongPiecePtr& cellAt(const PieceGrid& map, int layer, int row, int column);

    /// Shuffles in place: every position swaps with a position drawn from the whole list.
    template <class T>
    static void shuffleArray(std::vector<T>& array) {
        for (std::size_t i = 0; i < array.size(); ++i) {
            std::size_t j = runtime::Random::index(array.size());
            std::swap(array[i], array[j]);
        }
    }

private:
    static bool sideFree(const PieceGrid& map, const MahjongPiece& piece, int dx);
};
