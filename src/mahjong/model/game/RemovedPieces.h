#pragma once

#include <memory>

#include "mahjong/model/game/MahjongPiece.h"

/// One removed pair, for undo: the pieces of the first and second id given to matchPieces and
/// the points the pair earned.
struct RemovedPieces {
    static constexpr const char* kAmfAlias = "com.nuvaro.mahjong.model.game::RemovedPieces";

    MahjongPiecePtr piece1;
    MahjongPiecePtr piece2;
    double points = 0;

    template <class V>
    void amfFields(V& v) {
        v("piece1", piece1);
        v("piece2", piece2);
        v("points", points);
    }
};

using RemovedPiecesPtr = std::shared_ptr<RemovedPieces>;
