/*
 * Runs one match at a time on the state held in state_: moves change its board, then announce the
 * result on the bus. Each new or resumed match passes through adopt, which settles a pending win
 * and raises the match number that delayed steps compare against. Emptying the board schedules two
 * delayed steps, storing the score and then announcing the end. A stop or a restart takes a
 * shortcut to the storing step, so both use the same score formula.
 */
#include "mahjong/controller/MahjongGame.h"

#include <algorithm>
#include <any>
#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "platform/runtime/Console.h"

namespace {

constexpr std::string_view kLogTag = "MahjongGame";

/// Points are whole numbers; a value read from a damaged file must not turn into undefined
/// behaviour when it is brought back to an int.
int toPoints(double value) {
    // std::clamp passes NaN through, and converting NaN to int is undefined. Infinities also give
    // 0 here, not the int limits.
    if (!std::isfinite(value)) return 0;
    return static_cast<int>(
        std::clamp(std::trunc(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Returned by reference when there is no match, so they need to live as long as the program.
const PieceGrid kNoGrid;
const PieceList kNoPieces;

}  // namespace

MahjongGame::~MahjongGame() = default;

void MahjongGame::send(events::Event&& event) {
    if (dispatcher) dispatcher->dispatchEvent(event);
}

void MahjongGame::send(const char* type) {
    if (dispatcher) dispatcher->dispatchEvent(GameEvent(type));
}

void MahjongGame::sendScore() {
    send(GameEvent::ScoreChange::make(points()));
}

void MahjongGame::startMatch(unsigned difficulty, unsigned level) {
    auto state = std::make_shared<GameState>();
    // The state is built aside: an unknown level returns before adopt, leaving the current match
    // and its pending end untouched.
    state->currentLevel = levelProvider->getLevel(difficulty, level);
    if (!state->currentLevel) {
        runtime::Console::log(kLogTag, "no level " + std::to_string(level) + " of difficulty " +
                                           std::to_string(difficulty));
        return;
    }
    state->board = std::make_shared<MahjongBoard>();
    state->board->setLevelAndGenerateBoard(state->currentLevel);
    state->canMove = true;

    // Adopted before the events go out, so a listener that asks for pieces or points already sees
    // the new match.
    adopt(state);
    gameCombo->init(COMBO_TIME, FREEZE_DURATION, state);
    if (gameTimerModel) gameTimerModel->beginMatch();
    send(GameEvent::GAME_STARTED);
    send(GameEvent::UNBLOCK_REVERSE_HIGHLIGHT);
}

void MahjongGame::continueMatch(GameStatePtr gameState, int difficulty, int level) {
    if (!gameState || !gameState->board) {
        runtime::Console::log(kLogTag, "no saved match to continue");
        return;
    }
    // The board's level is not part of the saved form.
    gameState->currentLevel =
        levelProvider->getLevel(static_cast<unsigned>(difficulty), static_cast<unsigned>(level));
    gameState->board->setLevel(
        levelProvider->getLevel(static_cast<unsigned>(difficulty), static_cast<unsigned>(level)));

    adopt(gameState);
    gameCombo->init(COMBO_TIME, FREEZE_DURATION, gameState);
    // adopt disconnects this call when another match replaces this one; the captured number is a
    // second check that keeps the timer and the event from starting for the wrong match.
    const auto match = match_;
    continueCall_ = tween::library().hold(tween::delayedCall(CONTINUE_DELAY, [this, match] {
        continueCall_.release();
        if (match != match_) return;
        if (gameTimerModel) gameTimerModel->beginMatch();
        send(GameEvent::GameStarted::make(true));
    }));
}

void MahjongGame::adopt(GameStatePtr state) {
    continueCall_.disconnect();
    if (end_.match != 0) {
        // The player won the match being replaced: its score and next level are kept even though
        // its end will not be shown.
        end_.call.disconnect();
        if (!end_.scoreStored) storeScore(end_, gameTimerModel->timeLeft());
        end_ = PendingEnd{};
    }
    // Raised after the old end is settled. The first match gets number 1, so a PendingEnd whose
    // match is 0 means that nothing is pending.
    ++match_;
    state_ = std::move(state);
}

const MahjongPiecePtr* MahjongGame::pieceAt(int id) const {
    // An id is an index into pieces, and a removed piece leaves a null slot, so the other ids stay
    // valid.
    if (!state_ || !state_->board || id < 0) return nullptr;
    const auto& pieces = state_->board->pieces;
    if (static_cast<std::size_t>(id) >= pieces.size() || !pieces[id]) return nullptr;
    return &pieces[id];
}

bool MahjongGame::matchPieces(int id1, int id2) {
    const MahjongPiecePtr* slot1 = pieceAt(id1);
    const MahjongPiecePtr* slot2 = pieceAt(id2);
    // The null checks come before the dereferences and rely on short-circuit evaluation.
    if (id1 == id2 || !slot1 || !slot2 || (*slot1)->value != (*slot2)->value ||
        !MahjongUtils::canRemovePiece(state_->board->piecesLayerMap, *slot1) ||
        !MahjongUtils::canRemovePiece(state_->board->piecesLayerMap, *slot2)) {
        sendScore();
        return false;
    }
    // Holds its own reference: a listener of the events below may replace state_, and `board`
    // would then refer to a destroyed object.
    const GameStatePtr state = state_;
    MahjongBoard& board = *state->board;
    auto record = std::make_shared<RemovedPieces>();
    record->piece1 = *slot1;
    record->piece2 = *slot2;
    // Kept in the record so that undo takes back the same amount whatever the multiplier is by
    // then. A multiplier of 3 records 30.
    record->points = POINTS_PER_PAIR * static_cast<double>(gameCombo->currentComboMultiplier());
    state->lastMoves.push_back(record);

    // Loops over the record's copies, because slot1 and slot2 point into the very slots that are
    // cleared here.
    for (const auto& piece : {record->piece1, record->piece2}) {
        board.pieces[piece->id] = nullptr;
        board.piecesLayerMap[piece->layer][piece->indexY][piece->indexX] = nullptr;
    }
    // Taking a pair away can free its neighbours, so the list is rebuilt before getAvailableMove
    // reads it to refresh canMove.
    board.removablePieces = MahjongUtils::setRemovablePieces(board.piecesLayerMap, board.pieces);
    board.piecesOnBoard -= 2;
    getAvailableMove();

    savedGame->updateGameState(state);
    savedGame->updateTime(gameTimerModel->timeLeft());
    send(GameEvent::PairRemoved::make(record));
    if (state != state_) return true;  // a listener started another match

    if (board.piecesOnBoard == 0) {
        // The won match stays on file until its result is stored, so that a stop within the
        // end's delay does not lose it.
        if (!scheduleEnd()) savedGame->clear();
    } else if (!state->canMove) {
        send(GameEvent::NO_AVAILABLE_MOVES);
    }
    return true;
}

bool MahjongGame::scheduleEnd() {
    // After an undo within the end's delay the player can empty the board again: the match
    // still ends once.
    if (end_.match == match_) return !end_.scoreStored;
    // This match has already been announced as finished, for example before an undo and a repeated
    // last pair.
    if (endedMatch_ == match_) return false;
    end_ = PendingEnd{match_, state_};
    // Two steps: the result is stored 0.7 s after the last pair, and gameFinished follows 0.2 s
    // later.
    end_.call = tween::library().hold(tween::delayedCall(SCORE_DELAY, [this] {
        end_.call.release();  // this call, which has run
        storeScore(end_, gameTimerModel->timeLeft());
        end_.call = tween::library().hold(tween::delayedCall(FINISH_DELAY, [this] {
            end_.call.release();
            finish();
        }));
    }));
    return true;
}

void MahjongGame::storeScore(PendingEnd& end, double timeLeft) {
    const GameState& state = *end.state;
    // With half the bar left and 400 points the bonus is 0.5 * 400 * 0.5 = 100, and 500 is stored.
    const double bonus = timeLeft * state.points * 0.5;
    end.bonus = toPoints(bonus);
    end.scoreStored = true;
    if (state.currentLevel) {
        const int difficulty = state.currentLevel->difficulty;
        const int identifier = state.currentLevel->identifier;
        // Added as doubles, so a sum beyond the int range is clamped by toPoints and does not
        // overflow.
        playerInfo->setLevelScore(difficulty, identifier,
                                  toPoints(static_cast<double>(state.points) + end.bonus));
        playerInfo->setLevelUnlocked(difficulty, identifier + 1);
    }
    // Compares the state objects: a different match that has since taken the saved place is not
    // cleared.
    if (savedGame && savedGame->info().gameState == end.state) savedGame->clear();
}

void MahjongGame::settleBeforeStop() {
    if (end_.match == 0 || end_.scoreStored) return;
    end_.call.disconnect();
    storeScore(end_, gameTimerModel->timeLeft());
    // Forgotten once stored, so a later adopt does not store it again.
    end_ = PendingEnd{};
}

bool MahjongGame::settleSavedWin() {
    if (!savedGame || !savedGame->hasWonMatch()) return false;
    // A local end, not end_: the result is stored without scheduling gameFinished.
    PendingEnd end;
    end.state = savedGame->info().gameState;
    const double saved = savedGame->info().timeLeft;
    // A NaN or infinite bar counts as 0 and 1.7 counts as 1, so the bonus stays within half the
    // points.
    const double bar = std::isfinite(saved) ? std::clamp(saved, 0.0, 1.0) : 0.0;
    runtime::Console::log(
        kLogTag,
        "storing the result of the won match " +
            (end.state->currentLevel ? std::to_string(end.state->currentLevel->identifier) : "?") +
            " that the last run left unfinished");
    storeScore(end, bar);
    return true;
}

void MahjongGame::finish() {
    // The result is copied and end_ reset before the event, so a listener that starts a match at
    // once finds nothing pending in adopt.
    GameFinishedData result{end_.state->points, end_.bonus};
    endedMatch_ = end_.match;
    end_ = PendingEnd{};
    send(GameEvent::GameFinished::make(result));
}

// Takes the first free piece that has a partner and pairs it with the last match in the list. For
// faces 5, 3, 5, 5 it returns the first and the fourth piece.
std::vector<MahjongPiecePtr> MahjongGame::getAvailableMove() {
    if (!state_ || !state_->board) return {};
    const PieceList& free = state_->board->removablePieces;
    for (std::size_t i = 0; i < free.size(); ++i) {
        MahjongPiecePtr partner;
        // Starting at i is enough: earlier pieces were already compared with all later ones. The
        // id test skips the piece itself.
        for (std::size_t j = i; j < free.size(); ++j) {
            if (free[j]->value == free[i]->value && free[j]->id != free[i]->id) partner = free[j];
        }
        if (partner) {
            state_->canMove = true;
            return {free[i], partner};
        }
    }
    state_->canMove = false;
    return {};
}

std::vector<MahjongPiecePtr> MahjongGame::hint(bool cheating) {
    auto pair = getAvailableMove();
    // Without a pair there is no sound and no charge.
    if (pair.empty()) return pair;
    if (dispatcher) dispatcher->dispatchEvent(SoundEvent(SoundEvent::HINT_SOUND));
    if (!cheating) {
        // Counted before charging, so the first hint costs 50, the second 100 and the third 150;
        // points stop at 0.
        state_->hintUsage += 1;
        state_->points -= HINT_COST_STEP * static_cast<int>(state_->hintUsage);
        if (state_->points < 0) state_->points = 0;
    }
    sendScore();
    return pair;
}

RemovedPiecesPtr MahjongGame::undo() {
    if (!canUndo()) return nullptr;
    if (dispatcher) dispatcher->dispatchEvent(SoundEvent(SoundEvent::UNDO_SOUND));
    RemovedPiecesPtr record = state_->lastMoves.back();
    state_->lastMoves.pop_back();
    send(GameEvent::RESET_COMBO);

    state_->points = toPoints(static_cast<double>(state_->points) - record->points);
    MahjongBoard& board = *state_->board;
    for (const auto& piece : {record->piece1, record->piece2}) {
        board.pieces[piece->id] = piece;
        board.piecesLayerMap[piece->layer][piece->indexY][piece->indexX] = piece;
    }
    board.removablePieces = MahjongUtils::setRemovablePieces(board.piecesLayerMap, board.pieces);
    board.piecesOnBoard += 2;
    getAvailableMove();
    // Two pieces after the increase mean the board was empty before this undo.
    if (board.piecesOnBoard == 2) send(GameEvent::AVAILABLE_MOVES);
    sendScore();
    return record;
}

void MahjongGame::shuffle() {
    if (!state_) return;
    state_->board->shuffle(true);
    // The records describe the deal before the shuffle.
    state_->lastMoves.clear();
    send(GameEvent::SHUFFLE);
}

void MahjongGame::setHighlight(bool value) {
    if (!state_) return;
    state_->highlightOn = value;
    // Stays set when the highlight is switched off again, so it tells whether it was used at all
    // in this match.
    if (value) state_->highlightUsed = true;
    send(GameEvent::ChangeHighlightTiles::make(value));
}

MahjongPiecePtr MahjongGame::getPieceOver(int tileSelectedId) const {
    const MahjongPiecePtr* slot = pieceAt(tileSelectedId);
    if (!slot) return nullptr;
    const MahjongPiece& piece = **slot;
    return MahjongUtils::cellAt(state_->board->piecesLayerMap, piece.layer + 1, piece.indexY,
                                piece.indexX);
}

const PieceGrid& MahjongGame::piecesLayerMap() const {
    // The reference belongs to the current board; do not keep it across a change of match.
    return state_ && state_->board ? state_->board->piecesLayerMap : kNoGrid;
}

const PieceList& MahjongGame::pieces() const {
    return state_ && state_->board ? state_->board->pieces : kNoPieces;
}

const PieceList& MahjongGame::removablePieces() const {
    return state_ && state_->board ? state_->board->removablePieces : kNoPieces;
}

void MahjongGame::tracePieceById(int id) const {
    const MahjongPiecePtr* slot = pieceAt(id);
    runtime::Console::log(slot ? (*slot)->toString() : "no piece with id " + std::to_string(id));
}
