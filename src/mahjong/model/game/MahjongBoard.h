#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "mahjong/MahjongUtils.h"
#include "mahjong/model/game/MahjongLevel.h"
#include "mahjong/model/game/MahjongPiece.h"

/// The board of one match: the layered grid, the pieces by id and the free pieces. One piece
/// object stands in its grid cell, in `pieces` at its id and, while free, in `removablePieces`.
class MahjongBoard {
public:
    static constexpr const char* kAmfAlias = "com.nuvaro.mahjong.model.game::MahjongBoard";
    /// First deals that end with a single free piece start over; after this many attempts the
    /// last one is finished by dealing the rest at random, so a deal always ends.
    static constexpr int kMaxDealAttempts = 200;

    unsigned totalPieces = 0;
    unsigned piecesOnBoard = 0;
    PieceGrid piecesLayerMap;
    PieceList pieces;           // by id; a removed piece leaves an empty slot
    PieceList removablePieces;  // the free pieces in id order

    /// Builds the board from the level's map and deals it. Throws std::runtime_error for a map
    /// with an odd number of tiles.
    void setLevelAndGenerateBoard(MahjongLevelPtr level);
    /// Replaces the kept level without touching the grid (a resumed match).
    void setLevel(MahjongLevelPtr level) { level_ = std::move(level); }
    const MahjongLevelPtr& level() const { return level_; }

    /// The first deal (false) or the in-game shuffle of the pieces left (true).
    void shuffle(bool inGame);

    /// Attempts the last first deal needed (1 when it needed no restart).
    int lastDealAttempts() const { return lastDealAttempts_; }

    template <class V>
    void amfFields(V& v) {
        v("totalPieces", totalPieces);
        v("piecesOnBoard", piecesOnBoard);
        v("piecesLayerMap", piecesLayerMap);
        v("pieces", pieces, amf::ListKind::Vector);
        v("removablePieces", removablePieces, amf::ListKind::Vector);
    }

private:
    /// (face, order) for every piece id.
    using DealTable = std::vector<std::pair<int, int>>;

    void generateBoard();
    std::pair<int, int> findFreePlace() const;
    std::vector<int> generatePieceValues(const std::optional<std::vector<int>>& values) const;
    DealTable makeBoardPlayable(const std::optional<std::vector<int>>& values);
    static void removePiece(PieceGrid& grid, PieceList& list, const MahjongPiece& piece);
    void setPiecesValues(const DealTable& table);
    /// Stores a piece in its cell, growing the grid when the cell lies beyond it.
    void placeInGrid(const MahjongPiecePtr& piece);

    MahjongLevelPtr level_;
    int lastDealAttempts_ = 0;
};

using MahjongBoardPtr = std::shared_ptr<MahjongBoard>;
