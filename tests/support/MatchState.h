#pragma once

#include <memory>
#include <utility>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"

namespace testsupport {

/// A match's parts put by hand into the state a case needs, where the program only gets there
/// by playing: a board without a match started, a time bar that stands still, a store that
/// holds a usable saved match without having read one.
struct MatchState {
    /// The board the controller plays on; no event goes out.
    static void setState(MahjongGame& game, GameStatePtr state) { game.state_ = std::move(state); }
    /// The fraction the time bar loses per tick (0: the bar stands still).
    static void setDownPerSecond(GameTimerModel& timer, double value) {
        timer.downPerSecond_ = value;
    }
    /// Whether the store tells of a usable saved match; nothing is read or written.
    static void setHasSavedGame(LocalFileSavedGame& store, bool value) {
        store.hasSavedGame_ = value;
    }
};

}  // namespace testsupport
