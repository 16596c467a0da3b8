#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "mahjong/model/game/GameCombo.h"
#include "mahjong/model/game/GameState.h"
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "platform/events/EventDispatcher.h"
#include "platform/tween/DelayedCall.h"

namespace testsupport {
struct MatchState;
}

/// The match controller: starts a new match or resumes a saved one, removes pairs, gives
/// hints, undoes, shuffles and switches the highlight of free tiles, and ends a match when the
/// board is empty. Screens call it and follow the events it sends on the bus; they never change
/// the board themselves.
///
/// Every delayed step (the resumed match's start, the end of a won match) belongs to the match
/// that scheduled it: a match replaced in between neither starts nor ends the new one. A won
/// match that is replaced before its end ran still has its score and next level stored.
///
/// A win is never lost to the end's delay: the won match stays in the saved-match store until
/// its result is in the player store, the program's stop stores a result still pending, and
/// the next start stores the result of a won match that the last run left on file.
class MahjongGame {
public:
    /// Seconds from continueMatch to its "gameStarted".
    static constexpr double CONTINUE_DELAY = 0.25;
    /// Seconds from the last pair to storing the score, and from there to "gameFinished".
    static constexpr double SCORE_DELAY = 0.7;
    static constexpr double FINISH_DELAY = 0.2;
    static constexpr int POINTS_PER_PAIR = 10;
    static constexpr int HINT_COST_STEP = 50;
    static constexpr int COMBO_TIME = 5;
    static constexpr int FREEZE_DURATION = 5;

    std::shared_ptr<events::EventDispatcher> dispatcher;
    std::shared_ptr<PlayerInfo> playerInfo;
    std::shared_ptr<LevelProvider> levelProvider;
    std::shared_ptr<LocalFileSavedGame> savedGame;
    std::shared_ptr<GameTimerModel> gameTimerModel;
    std::shared_ptr<GameCombo> gameCombo;

    MahjongGame() = default;
    ~MahjongGame();
    MahjongGame(const MahjongGame&) = delete;
    MahjongGame& operator=(const MahjongGame&) = delete;

    /// Starts a new match of an existing level; "gameStarted" goes out at once.
    void startMatch(unsigned difficulty, unsigned level);
    /// Resumes a saved match of that level; "gameStarted" (data true) follows 0.25 s later.
    void continueMatch(GameStatePtr gameState, int difficulty, int level);

    /// Removes the pieces of both ids when they are two different free pieces of one face on
    /// the board; anything else is a refused pair ("scoreChange" with the unchanged points).
    bool matchPieces(int id1, int id2);
    /// The next available pair, or an empty list when there is none; charged unless cheating.
    std::vector<MahjongPiecePtr> hint(bool cheating = false);
    /// Puts the last removed pair back; null when there is nothing to undo.
    RemovedPiecesPtr undo();
    /// Re-deals the pieces left; the undo stack is emptied. canMove is left as it was.
    void shuffle();
    /// Recomputes the available pair and canMove; returns the pair (empty for none).
    std::vector<MahjongPiecePtr> getAvailableMove();

    bool highlight() const { return state_ && state_->highlightOn; }
    void setHighlight(bool value);

    /// The piece lying exactly on top of the given one, or null.
    MahjongPiecePtr getPieceOver(int tileSelectedId) const;

    const GameStatePtr& state() const { return state_; }
    bool highlightUsed() const { return state_ && state_->highlightUsed; }
    bool canUndo() const { return state_ && !state_->lastMoves.empty(); }
    bool canMove() const { return state_ && state_->canMove; }
    int points() const { return state_ ? state_->points : 0; }
    const PieceGrid& piecesLayerMap() const;
    const PieceList& pieces() const;
    const PieceList& removablePieces() const;

    /// The program is stopping: a won match whose end has not run yet has its score and next
    /// level stored now (its end is not shown). Nothing else happens.
    void settleBeforeStop();
    /// At start-up: when the saved match is a won one whose result the last run did not store
    /// (it stopped within the end's delay), stores that result, with the bar as saved with the
    /// last pair, and clears the saved match. True when it did.
    bool settleSavedWin();

    /// Writes the text form of the piece with that id to the console.
    void tracePieceById(int id) const;

private:
    friend struct testsupport::MatchState;

    /// A match that is won and whose end has not run yet.
    struct PendingEnd {
        std::uint64_t match = 0;
        GameStatePtr state;
        runtime::Connection call{};
        bool scoreStored = false;
        int bonus = 0;
    };

    /// Makes `state` the current match; settles the end of a won match it replaces.
    void adopt(GameStatePtr state);
    /// Schedules the end of the won current match; false when its result is stored already
    /// (the last pair came again after an undo), so that nothing waits for it.
    bool scheduleEnd();
    /// Stores the result with the bar at `timeLeft`, then clears the saved match when it is
    /// still this one.
    void storeScore(PendingEnd& end, double timeLeft);
    void finish();
    const MahjongPiecePtr* pieceAt(int id) const;
    void sendScore();
    void send(const char* type);
    void send(events::Event&& event);

    GameStatePtr state_;
    /// Counts the matches made or adopted, so that delayed steps can tell their match.
    std::uint64_t match_ = 0;
    runtime::Connection continueCall_;
    PendingEnd end_;
    /// The last match whose end ran; it does not end a second time.
    std::uint64_t endedMatch_ = 0;
};
