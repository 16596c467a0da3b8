/*
 * Keeps the whole state of one match in plain public fields. amfFields passes them to a visitor
 * under fixed names, so a field missing from that list is invisible to the visitor.
 */
#pragma once

#include <memory>
#include <vector>

#include "mahjong/model/game/MahjongBoard.h"
#include "mahjong/model/game/MahjongLevel.h"
#include "mahjong/model/game/RemovedPieces.h"

/// One match.
struct GameState {
    static constexpr const char* kAmfAlias = "com.nuvaro.mahjong.model.game::GameState";

    MahjongLevelPtr currentLevel;
    MahjongBoardPtr board;
    bool canMove = false;
    unsigned hintUsage = 0;
    int points = 0;
    bool highlightUsed = false;
    bool highlightOn = false;
    std::vector<RemovedPiecesPtr> lastMoves;  // the undo stack, oldest first

    template <class V>
    void amfFields(V& v) {
        v("currentLevel", currentLevel);
        v("board", board);
        v("canMove", canMove);
        v("hintUsage", hintUsage);
        v("points", points);
        v("highlightUsed", highlightUsed);
        v("highlightOn", highlightOn);
        // The list kind is given explicitly here, while the fields above leave it out.
        v("lastMoves", lastMoves, amf::ListKind::Vector);
    }
};

using GameStatePtr = std::shared_ptr<GameState>;
