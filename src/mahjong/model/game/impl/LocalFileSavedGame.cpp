/*
 * Keeps the interrupted match in a file and decides at start-up whether it can be resumed.
 * postConstruct reads the record, checks its board, undo stack and level, and sets hasSavedGame_
 * only if they fit together and pieces remain; levelProvider should be set before it, or the
 * comparison with the packaged level is skipped. During play the update calls each change part of
 * the record and write all of it. The game state is held by shared pointer, so each write also
 * stores what has changed in it since the last one.
 */
#include "mahjong/model/game/impl/LocalFileSavedGame.h"

#include <climits>
#include <cmath>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/codec/AmfTyped.h"
#include "platform/codec/Deflate.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Storage.h"

namespace {

constexpr std::string_view kLogTag = "LocalFileSavedGame";

// Covers the record, the classes nested in it and its two typed lists. The constructor calls this,
// so it is done before the store reads or writes anything.
void registerAliases() {
    auto& registry = amf::ClassRegistry::instance();
    registry.registerClass<SavedGameStoredData>();
    registry.registerClass<GameState>();
    registry.registerClass<MahjongBoard>();
    registry.registerClass<MahjongPiece>();
    registry.registerClass<RemovedPieces>();
    registry.registerClass<MahjongLevel>();
    registry.registerClass<std::vector<MahjongPiecePtr>>("VectorMahjongPiece");
    registry.registerClass<std::vector<RemovedPiecesPtr>>("VectorRemovedPieces");
}

// Returns false so that a check can give its reason and fail in a single return statement. A null
// why drops the reason.
bool refuse(std::string* why, std::string text) {
    if (why != nullptr) *why = std::move(text);
    return false;
}

std::string describe(const MahjongPiece& p) {
    return "piece " + std::to_string(p.id) + " (layer " + std::to_string(p.layer) + ", column " +
           std::to_string(p.indexX) + ", row " + std::to_string(p.indexY) + ")";
}

/// The grid cell of a piece's position, or nullptr when the position lies outside the grid.
const MahjongPiecePtr* cellOf(const PieceGrid& grid, const MahjongPiece& p) {
    if (p.layer < 0 || p.indexY < 0 || p.indexX < 0) return nullptr;
    auto l = static_cast<std::size_t>(p.layer);
    auto r = static_cast<std::size_t>(p.indexY);
    auto c = static_cast<std::size_t>(p.indexX);
    // The tests run from layer to row to column, and each one stops before an index that does not
    // exist is used. A non-null result may still point to an empty cell.
    if (l >= grid.size() || r >= grid[l].size() || c >= grid[l][r].size()) return nullptr;
    return &grid[l][r][c];
}

// Compares the objects, not the ids: a second piece object with the same id does not pass.
bool isPieceOfBoard(const PieceList& pieces, const MahjongPiecePtr& p) {
    return p && p->id >= 0 && static_cast<std::size_t>(p->id) < pieces.size() &&
           pieces[static_cast<std::size_t>(p->id)].get() == p.get();
}

// Checks the list against the grid: each piece sits at the index equal to its id and is the very
// object in the cell its position names. An empty board passes, since a won match is recognised
// later.
bool checkPieces(const MahjongBoard& board, std::string* why) {
    std::size_t onBoard = 0;
    for (std::size_t i = 0; i < board.pieces.size(); ++i) {
        const auto& p = board.pieces[i];
        // Empty slots are allowed; the undo check below expects removed pieces to have left theirs
        // empty.
        if (!p) continue;
        ++onBoard;
        if (p->id < 0 || static_cast<std::size_t>(p->id) != i) {
            return refuse(why, "the piece at index " + std::to_string(i) + " has the id " +
                                   std::to_string(p->id));
        }
        const MahjongPiecePtr* cell = cellOf(board.piecesLayerMap, *p);
        if (cell == nullptr) return refuse(why, describe(*p) + " lies outside the grid");
        if (cell->get() != p.get()) return refuse(why, describe(*p) + " is not in its grid cell");
    }
    if (onBoard != board.piecesOnBoard) {
        return refuse(why, "piecesOnBoard is " + std::to_string(board.piecesOnBoard) + " for " +
                               std::to_string(onBoard) + " pieces");
    }
    // Pieces leave in pairs, so an odd number could never be cleared.
    if (onBoard % 2 != 0) return refuse(why, "an odd number of pieces is on the board");
    return true;
}

// Covers the opposite direction to checkPieces: a grid cell must not hold a piece that is unlisted
// or belongs elsewhere. It has to run second, because the casts below rely on positions already
// known to be non-negative.
bool checkGrid(const MahjongBoard& board, std::string* why) {
    const auto& grid = board.piecesLayerMap;
    for (std::size_t l = 0; l < grid.size(); ++l) {
        for (std::size_t r = 0; r < grid[l].size(); ++r) {
            for (std::size_t c = 0; c < grid[l][r].size(); ++c) {
                const auto& cell = grid[l][r][c];
                if (!cell) continue;
                std::string where = "the grid cell (layer " + std::to_string(l) + ", column " +
                                    std::to_string(c) + ", row " + std::to_string(r) + ")";
                if (!isPieceOfBoard(board.pieces, cell)) {
                    return refuse(why, where + " holds a piece that is not in the list of pieces");
                }
                // Catches one piece placed in two cells: its position can match only one of them.
                if (static_cast<std::size_t>(cell->layer) != l ||
                    static_cast<std::size_t>(cell->indexY) != r ||
                    static_cast<std::size_t>(cell->indexX) != c) {
                    return refuse(why, where + " holds " + describe(*cell));
                }
            }
        }
    }
    for (const auto& p : board.removablePieces) {
        if (!isPieceOfBoard(board.pieces, p)) {
            return refuse(why, "the free list holds a piece that is not on the board");
        }
    }
    return true;
}

/// An undo puts both pieces back at their ids and into their cells: those places must exist
/// and be empty, once each over the whole stack.
bool checkUndoStack(const GameState& state, std::string* why) {
    // The board is dereferenced without a test; isUsableGameState has already refused a state
    // without one.
    const MahjongBoard& board = *state.board;
    std::set<int> ids;
    std::set<std::tuple<int, int, int>> cells;
    for (std::size_t k = 0; k < state.lastMoves.size(); ++k) {
        const auto& move = state.lastMoves[k];
        std::string which = "undo record " + std::to_string(k);
        if (!move || !move->piece1 || !move->piece2) return refuse(why, which + " is incomplete");
        // Points must fit into an int in size. NaN is refused by the first test, since comparing
        // it with INT_MAX would be false.
        if (!std::isfinite(move->points) || std::fabs(move->points) > INT_MAX) {
            return refuse(why, which + " has no usable number of points");
        }
        for (const MahjongPiecePtr& p : {move->piece1, move->piece2}) {
            if (p->id < 0 || static_cast<std::size_t>(p->id) >= board.pieces.size()) {
                return refuse(why, which + " holds " + describe(*p) + " with an id out of range");
            }
            const MahjongPiecePtr* cell = cellOf(board.piecesLayerMap, *p);
            if (cell == nullptr)
                return refuse(why, which + " holds " + describe(*p) + " outside the grid");
            // insert reports false for a value already in the set. If id 7 appears in record 0 and
            // again in record 2, the second is refused although its slot is empty. The same test
            // refuses a record whose two pieces are one object.
            if (board.pieces[static_cast<std::size_t>(p->id)] || *cell ||
                !ids.insert(p->id).second ||
                !cells.insert({p->layer, p->indexY, p->indexX}).second) {
                return refuse(why, which + " would put " + describe(*p) + " into a taken place");
            }
        }
    }
    return true;
}

}  // namespace

const std::shared_ptr<LocalFileSavedGame>& LocalFileSavedGame::instance() {
    // Uses new because the constructor taking a Token is private and std::make_shared could not
    // call it.
    static const std::shared_ptr<LocalFileSavedGame> store(new LocalFileSavedGame(Token{}));
    return store;
}

LocalFileSavedGame::LocalFileSavedGame() {
    throw std::logic_error(
        "LocalFileSavedGame is a singleton; use LocalFileSavedGame.instance instead of creating "
        "it manually");
}

LocalFileSavedGame::LocalFileSavedGame(Token) {
    registerAliases();
}

void LocalFileSavedGame::postConstruct() {
    std::optional<SavedGameStoredData> read = readFile();
    if (!read) {
        // With nothing to read, an empty record is written straight away. If the file exists but
        // is unreadable, that write does nothing.
        record_ = SavedGameStoredData{};
        write();
        hasSavedGame_ = false;
        return;
    }
    record_ = std::move(*read);
    // Stays false on each early return below; only a match that passes all the tests reaches the
    // last line.
    hasSavedGame_ = false;
    if (!record_.gameState) return;
    std::string why;
    // The order matters: the first check proves that level and board are present, and the second
    // dereferences both.
    if (!isUsableGameState(*record_.gameState, &why) ||
        !isLevelOfMatch(record_, levelProvider.get(), &why)) {
        runtime::Console::log(
            kLogTag, "the saved match cannot be resumed (" + why + "); read as no saved match");
        // Dropped from memory only; the file keeps the refused match until the next write.
        record_.gameState = nullptr;
        return;
    }
    // The state of a won match stays in the record, so hasWonMatch keeps answering true while
    // hasSavedGame_ is false.
    if (hasWonMatch()) {
        // Nothing to play on; the match controller stores its result at start-up.
        runtime::Console::log(kLogTag, "the saved match is won; its result is stored at start-up");
        return;
    }
    hasSavedGame_ = true;
}

bool LocalFileSavedGame::hasWonMatch() const {
    return record_.gameState && record_.gameState->board &&
           record_.gameState->board->piecesOnBoard == 0;
}

// Time, combo and freeze values are not reset here; they are stored as earlier calls left them.
void LocalFileSavedGame::saveStartedMatch(GameStatePtr state, int level, int difficulty) {
    record_.gameState = std::move(state);
    record_.level = level;
    record_.difficulty = difficulty;
    record_.continuingSavedGame = false;
    write();
}

void LocalFileSavedGame::updateGameState(GameStatePtr state) {
    record_.gameState = std::move(state);
    write();
}

void LocalFileSavedGame::setLevelAndDifficulty(int level, int difficulty) {
    record_.level = level;
    record_.difficulty = difficulty;
    write();
}

// Drops the match and returns the combo to its start and the time bar to full. Level and
// difficulty keep their values. hasSavedGame_ is cleared even if the write fails.
void LocalFileSavedGame::clear() {
    record_.gameState = nullptr;
    record_.comboMultiplier = 1;
    record_.countToStartCombo = 0;
    record_.timeLeft = 1;
    hasSavedGame_ = false;
    write();
}

void LocalFileSavedGame::updateCombo(bool isFrozen, int countToStartCombo,
                                     unsigned currentComboMultiplier) {
    record_.isFrozen = isFrozen;
    record_.countToStartCombo = countToStartCombo;
    record_.comboMultiplier = currentComboMultiplier;
    write();
}

// Changes the time only; whether the match is frozen is set by updateCombo and unfreeze.
void LocalFileSavedGame::updateFreezeTimeLeft(int timeLeft) {
    record_.freezeTimeLeft = timeLeft;
    write();
}

// Resets the time and the flag in one write, so the file never holds one without the other.
void LocalFileSavedGame::unfreeze() {
    record_.freezeTimeLeft = 0;
    record_.isFrozen = false;
    write();
}

void LocalFileSavedGame::updateTime(double current) {
    record_.timeLeft = current;
    write();
}

void LocalFileSavedGame::setIsContinuingGame(bool value) {
    record_.continuingSavedGame = value;
    write();
}

// AMF first, then raw DEFLATE; readFile undoes the two steps in reverse.
std::vector<std::uint8_t> LocalFileSavedGame::encode(const SavedGameStoredData& record) {
    return codec::deflateRaw(amf::toBytes(record));
}

bool LocalFileSavedGame::isUsableGameState(const GameState& state, std::string* why) {
    if (!state.currentLevel) return refuse(why, "the match has no level");
    if (!state.board) return refuse(why, "the match has no board");
    // The chain stops at the first failure, so why names one problem, and each check can rely on
    // those before it.
    return checkPieces(*state.board, why) && checkGrid(*state.board, why) &&
           checkUndoStack(state, why);
}

bool LocalFileSavedGame::isLevelOfMatch(const SavedGameStoredData& record, LevelProvider* levels,
                                        std::string* why) {
    // Needs a record whose game state and current level are present.
    const GameState& state = *record.gameState;
    // Refusing values below 1 keeps negative numbers out of the unsigned casts below, and level 0
    // away from getLevel, which in the embedded provider throws for it.
    if (record.level < 1 || record.difficulty < 1) {
        return refuse(why, "no level is given for the match (level " +
                               std::to_string(record.level) + ", difficulty " +
                               std::to_string(record.difficulty) + ")");
    }
    if (state.currentLevel->difficulty != record.difficulty ||
        state.currentLevel->identifier != record.level) {
        return refuse(why, "the match is of level " +
                               std::to_string(state.currentLevel->identifier) + " of difficulty " +
                               std::to_string(state.currentLevel->difficulty) +
                               ", the record names level " + std::to_string(record.level) +
                               " of difficulty " + std::to_string(record.difficulty));
    }
    // Without a provider there is no level to compare with, and the match is accepted as it
    // stands.
    if (levels == nullptr) return true;
    // Asks for a single level rather than the list, because the embedded provider's lists are kept
    // without maps and would count 0 tiles.
    MahjongLevelPtr level = levels->getLevel(static_cast<unsigned>(record.difficulty),
                                             static_cast<unsigned>(record.level));
    if (!level) {
        return refuse(why, "there is no level " + std::to_string(record.level) + " of difficulty " +
                               std::to_string(record.difficulty));
    }
    std::size_t tiles = 0;
    for (const auto& layer : level->map) {
        for (const auto& row : layer) {
            // The comparison adds 1 for a cell equal to 1 and 0 for any other value.
            for (int cell : row) tiles += cell == 1;
        }
    }
    // Compared with totalPieces, not piecesOnBoard, which shrinks during play: a level of 144
    // tiles fits a board with a total of 144 even when 100 pieces are left.
    if (tiles != state.board->totalPieces) {
        return refuse(why, "the board has " + std::to_string(state.board->totalPieces) +
                               " pieces, its level " + std::to_string(tiles));
    }
    return true;
}

std::optional<SavedGameStoredData> LocalFileSavedGame::readFile() {
    if (fileUnreadable_) return std::nullopt;
    auto& storage = runtime::Storage::instance();
    runtime::ReadResult file = storage.load(FILE_NAME);
    switch (file.status) {
        case runtime::ReadStatus::Missing:
            runtime::Console::log(kLogTag, std::string(FILE_NAME) + " is missing; no saved match");
            return std::nullopt;
        case runtime::ReadStatus::Unreadable:
            fileUnreadable_ = true;
            runtime::Console::log(
                kLogTag, std::string(FILE_NAME) + " exists but cannot be read (" + file.error +
                             "); no saved match, and the file is left untouched this run");
            return std::nullopt;
        // Passed on to the decoding block, which turns it into an error so that the file is moved
        // aside.
        case runtime::ReadStatus::TooLarge:
        case runtime::ReadStatus::Ok:
            break;
    }
    if (file.ok() && file.bytes.empty()) {
        runtime::Console::log(kLogTag, std::string(FILE_NAME) + " is empty; no saved match");
        return std::nullopt;
    }
    try {
        if (!file.ok()) throw codec::CodecError("the file is too large: " + file.error);
        return amf::fromBytes<SavedGameStoredData>(codec::inflateRaw(file.bytes));
    } catch (const std::exception& e) {
        runtime::Console::log(kLogTag, std::string(FILE_NAME) + " cannot be decoded (" + e.what() +
                                           "); no saved match");
        // Moving the file away matters because postConstruct writes an empty record right after
        // this and would replace the damaged file.
        if (auto aside = storage.moveAside(FILE_NAME))
            runtime::Console::log(kLogTag, "the damaged file is kept as " + *aside);
        return std::nullopt;
    }
}

bool LocalFileSavedGame::write() {
    if (fileUnreadable_) return false;
    std::vector<std::uint8_t> bytes;
    try {
        // Encoding finishes before the file is touched, so a failure here leaves the stored match
        // as it was.
        bytes = encode(record_);
    } catch (const std::exception& e) {
        runtime::Console::log(kLogTag, std::string("cannot encode the saved match: ") + e.what());
        return false;
    }
    // No mark is kept of a failed write. The next update stores the whole record again, which
    // includes the change missed here.
    if (!runtime::Storage::instance().writeAtomic(FILE_NAME, bytes)) {
        runtime::Console::log(kLogTag, std::string("cannot write ") + FILE_NAME +
                                           "; the file keeps its previous content");
        return false;
    }
    return true;
}
