/*
 * Checks that a mahjong match written by the saved-game store can be read back, and that damaged,
 * inconsistent or unreadable data turns into "no saved match" plus a log line. The helpers build a
 * repeatable 20-tile board, take one pair off it and give the store a provider that serves the
 * same level layout. A typical test changes the record through one store, then builds a second one
 * on the same storage, so what it checks has gone through the file. Reading happens in
 * postConstruct(), so the level provider and any planted file bytes must be in place before that
 * call.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "platform/codec/AmfTyped.h"
#include "platform/codec/Deflate.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Storage.h"
#include "support/FreshStores.h"
#include "support/MatchState.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

// Storage calls take this bare name; the tests that need a real path ask pathOf() or storage.dir()
// for it.
constexpr const char* kFile = LocalFileSavedGame::FILE_NAME;

/// A pyramid of 12 + 6 + 2 tiles on three layers, as rows of half-tile cells.
MahjongLevelPtr pyramidLevel() {
    // Tiles sit on every second cell, and each layer is shifted by one cell, so an upper tile lies
    // across the corners of those beneath. Layer 0 has tiles on rows 0, 2 and 4, which leaves its
    // row 1 empty; a later test plants a stray piece there.
    const std::vector<std::vector<std::string>> layers{
        {"X.X.X.X.", "........", "X.X.X.X.", "........", "X.X.X.X."},
        {"........", ".X.X.X..", "........", ".X.X.X..", "........"},
        {"........", "........", "..X.X...", "........", "........"}};
    auto level = std::make_shared<MahjongLevel>();
    level->name = "Pyramid";
    level->uniqueTiles = 5;
    // Set by hand, so it has to change together with the drawing above.
    level->totalTiles = 20;
    level->difficulty = 2;
    level->identifier = 7;
    for (const auto& rows : layers) {
        std::vector<std::vector<int>> layer;
        for (const auto& row : rows) {
            std::vector<int> cells;
            for (char ch : row) cells.push_back(ch == 'X' ? 1 : 0);
            layer.push_back(cells);
        }
        level->map.push_back(layer);
        ++level->layers;
    }
    return level;
}

/// Every level number of the real list sizes is the pyramid, except level 9 of medium, which
/// has four tiles.
class PyramidProvider : public LevelProvider {
public:
    std::shared_ptr<LevelList> getLevels(unsigned) override { return nullptr; }
    // Builds a new level on each call, so a caller may alter the result without affecting others.
    // Null means there is no such level: difficulty 2 with level 200 gives null because 200 is
    // above 165.
    MahjongLevelPtr getLevel(unsigned difficulty, unsigned level) override {
        const unsigned counts[] = {60, 165, 165};
        // The difficulty is tested first because difficulty - 1 indexes counts; the short-circuit
        // keeps 0 or 4 from reaching the array.
        if (difficulty < 1 || difficulty > 3 || level < 1 || level > counts[difficulty - 1]) {
            return nullptr;
        }
        auto made = pyramidLevel();
        made->difficulty = static_cast<int>(difficulty);
        made->identifier = static_cast<int>(level);
        // Only the map shrinks; totalTiles stays 20. The test that expects a count of 4 for this
        // level therefore depends on the tiles being counted from the map.
        if (difficulty == 2 && level == 9) made->map = {{{1, 0, 1, 0}, {0, 0, 0, 0}, {1, 0, 1, 0}}};
        return made;
    }
};

// The empty deleter means the returned pointer does not own the provider, which must outlive every
// store that holds it.
std::shared_ptr<LevelProvider> unownedProvider(LevelProvider& provider) {
    return std::shared_ptr<LevelProvider>(&provider, [](LevelProvider*) {});
}

// Each call starts a new generator with the same seed, so two calls deal the same board. Tests
// rely on this when they compare a restored match with another newMatch(). The source has to be
// set before the board is generated, and it is taken away afterwards so that later code does not
// draw from it.
GameStatePtr newMatch() {
    testsupport::PlatformState::setRandomSource(
        std::make_shared<runtime::MersenneRandomSource>(11));
    auto state = std::make_shared<GameState>();
    state->currentLevel = pyramidLevel();
    state->board = std::make_shared<MahjongBoard>();
    state->board->setLevelAndGenerateBoard(state->currentLevel);
    state->canMove = true;
    testsupport::PlatformState::setRandomSource(nullptr);
    return state;
}

/// Takes the first two free pieces off the board the way the match controller does.
RemovedPiecesPtr removePair(GameState& state) {
    MahjongBoard& board = *state.board;
    auto record = std::make_shared<RemovedPieces>();
    record->piece1 = board.removablePieces.at(0);
    record->piece2 = board.removablePieces.at(1);
    record->points = 10;
    // The record shares ownership of both pieces, so they live on after the board drops its
    // pointers to them.
    state.lastMoves.push_back(record);
    for (const auto& p : {record->piece1, record->piece2}) {
        // The slot is emptied, not erased, because a piece's id is its index in the list. After
        // one pair, pieces still has 20 entries, two of them null.
        board.pieces[static_cast<std::size_t>(p->id)] = nullptr;
        board.piecesLayerMap[p->layer][p->indexY][p->indexX] = nullptr;
    }
    // Must follow the emptying of both cells: the free list still holds the taken pieces, and
    // their removal may have freed others.
    board.removablePieces = MahjongUtils::setRemovablePieces(board.piecesLayerMap, board.pieces);
    board.piecesOnBoard -= 2;
    state.points += 10;
    return record;
}

/// A match with one pair taken, so that it has an undo stack.
GameStatePtr matchAfterOnePair() {
    auto state = newMatch();
    removePair(*state);
    return state;
}

// Returns a reference to the grid cell, so callers can empty or refill it as well as look at it.
// The position is not checked, so it must lie inside the grid.
MahjongPiecePtr& cellOf(GameState& state, const MahjongPiece& p) {
    return state.board->piecesLayerMap[p.layer][p.indexY][p.indexX];
}

// GoogleTest builds a new fixture for each test, so the storage and the console capture are not
// shared between tests.
class SavedGameTest : public ::testing::Test {
protected:
    /// The store as the next start of the app finds it.
    std::shared_ptr<LocalFileSavedGame> reopen() {
        // The provider is assigned before postConstruct(), since that call reads the file and
        // checks the match against the level it names.
        auto store = testsupport::FreshStores::savedGame();
        store->levelProvider = std::make_shared<PyramidProvider>();
        store->postConstruct();
        return store;
    }
    // Puts raw bytes in place without going through the store, which lets a test plant content the
    // store would not write itself. ASSERT_TRUE needs a void function and leaves only this helper
    // on failure, not the calling test.
    void writeFile(const std::vector<std::uint8_t>& bytes) {
        ASSERT_TRUE(runtime::Storage::instance().writeAtomic(kFile, bytes));
    }

    testsupport::TempStorage storage;
    testsupport::ConsoleCapture console;
};

TEST_F(SavedGameTest, DirectConstructionIsRefusedAndTheInstanceIsShared) {
    try {
        LocalFileSavedGame store;
        FAIL() << "constructed";
    } catch (const std::logic_error& e) {
        // The whole message is compared, so any rewording of it fails here.
        EXPECT_STREQ(e.what(),
                     "LocalFileSavedGame is a singleton; use LocalFileSavedGame.instance instead "
                     "of creating it manually");
    }
    EXPECT_EQ(LocalFileSavedGame::instance().get(), LocalFileSavedGame::instance().get());
    auto& registry = amf::ClassRegistry::instance();
    // A record in the file carries such an alias as its class name, as the first-start test shows,
    // so these strings belong to the file format.
    for (const char* alias :
         {"com.nuvaro.mahjong.model.game::SavedGameStoredData",
          "com.nuvaro.mahjong.model.game::GameState", "com.nuvaro.mahjong.model.game::MahjongBoard",
          "com.nuvaro.mahjong.model.game::MahjongPiece",
          "com.nuvaro.mahjong.model.game::RemovedPieces", "mahjongLevel", "VectorMahjongPiece",
          "VectorRemovedPieces"}) {
        EXPECT_TRUE(registry.isRegistered(alias)) << alias;
    }
}

TEST_F(SavedGameTest, FirstStartWritesARecordWithoutAMatch) {
    auto store = testsupport::FreshStores::savedGame();
    EXPECT_FALSE(store->hasSavedGame());
    EXPECT_FALSE(runtime::Storage::instance().exists(kFile));
    store->postConstruct();
    EXPECT_FALSE(store->hasSavedGame());
    ASSERT_TRUE(runtime::Storage::instance().exists(kFile));

    // The file is raw DEFLATE of the typed record.
    auto bytes = runtime::Storage::instance().read(kFile);
    // Decoded here without the store, so the format itself is pinned down and not just the store's
    // ability to read its own output.
    amf::Value value = amf::decode(codec::inflateRaw(*bytes));
    ASSERT_EQ(value.type(), amf::Value::Type::Object);
    EXPECT_EQ(value.asObject()->className, "com.nuvaro.mahjong.model.game::SavedGameStoredData");

    auto next = reopen();
    EXPECT_FALSE(next->hasSavedGame());
    const SavedGameStoredData& info = next->info();
    EXPECT_EQ(info.gameState, nullptr);
    EXPECT_EQ(info.level, 0);
    EXPECT_EQ(info.difficulty, 0);
    EXPECT_FALSE(info.isFrozen);
    // Numbers not yet set are NaN and must come back as NaN. isnan() is needed because NaN
    // compares unequal to itself, so EXPECT_EQ would fail. The two int fields cannot hold NaN and
    // start at 0.
    EXPECT_TRUE(std::isnan(info.freezeTimeLeft));
    EXPECT_TRUE(std::isnan(info.countToStartCombo));
    EXPECT_TRUE(std::isnan(info.comboMultiplier));
    EXPECT_TRUE(std::isnan(info.timeLeft));
    EXPECT_FALSE(info.continuingSavedGame);
}

TEST_F(SavedGameTest, AMatchReadBackSharesItsPiecesAndCanUndo) {
    auto store = reopen();
    auto state = newMatch();
    store->setLevelAndDifficulty(7, 2);
    store->updateGameState(state);
    // The match is stored once whole and once with a pair taken, so the second write has to
    // replace the first.
    RemovedPiecesPtr removed = removePair(*state);
    store->updateGameState(state);
    store->updateTime(0.75);
    store->updateCombo(false, 1, 1);

    auto next = reopen();
    ASSERT_TRUE(next->hasSavedGame());
    const SavedGameStoredData& info = next->info();
    EXPECT_EQ(info.level, 7);
    EXPECT_EQ(info.difficulty, 2);
    EXPECT_EQ(info.timeLeft, 0.75);
    EXPECT_EQ(info.countToStartCombo, 1);
    EXPECT_EQ(info.comboMultiplier, 1);
    GameStatePtr read = info.gameState;
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->points, 10);
    EXPECT_EQ(read->currentLevel->name, "Pyramid");
    EXPECT_EQ(read->currentLevel->map, state->currentLevel->map);

    MahjongBoard& board = *read->board;
    EXPECT_EQ(board.piecesOnBoard, 18u);
    ASSERT_EQ(board.pieces.size(), 20u);
    for (const auto& p : board.pieces) {
        if (!p) continue;
        // Compares addresses, not contents. The list, the grid and the free list must refer to one
        // object per piece; with equal copies, a change made through one would not show in the
        // others.
        EXPECT_EQ(cellOf(*read, *p).get(), p.get()) << "piece " << p->id;
        EXPECT_EQ(p->value, state->board->pieces[p->id]->value);
    }
    ASSERT_EQ(board.removablePieces.size(), state->board->removablePieces.size());
    for (const auto& p : board.removablePieces) EXPECT_EQ(board.pieces[p->id].get(), p.get());

    // The undo record's pieces go back into their own empty places.
    ASSERT_EQ(read->lastMoves.size(), 1u);
    const RemovedPieces& move = *read->lastMoves[0];
    EXPECT_EQ(move.points, 10);
    for (const auto& [p, original] :
         {std::pair{move.piece1, removed->piece1}, std::pair{move.piece2, removed->piece2}}) {
        EXPECT_EQ(p->id, original->id);
        EXPECT_EQ(p->value, original->value);
        // Both places must be empty before the piece returns. Putting it back by hand does what an
        // undo does to the list and the grid.
        EXPECT_EQ(board.pieces[p->id], nullptr);
        EXPECT_EQ(cellOf(*read, *p), nullptr);
        board.pieces[p->id] = p;
        cellOf(*read, *p) = p;
    }
    board.piecesOnBoard += 2;
    // The move has to leave the stack once it is undone, otherwise its pieces would count as going
    // into places that are taken, which the check below refuses.
    read->lastMoves.clear();
    board.removablePieces = MahjongUtils::setRemovablePieces(board.piecesLayerMap, board.pieces);
    std::string why;
    EXPECT_TRUE(LocalFileSavedGame::isUsableGameState(*read, &why)) << why;
    // The same seed deals the same board, so a full undo must give as many free pieces as an
    // untouched match.
    EXPECT_EQ(board.removablePieces.size(), newMatch()->board->removablePieces.size());
}

TEST_F(SavedGameTest, EveryWriteStoresTheLiveMatch) {
    auto store = reopen();
    auto state = newMatch();
    store->saveStartedMatch(state, 7, 2);
    // The match is changed behind the store's back, and the next call is about time only. The new
    // points reach the file because the store holds the same GameState object and writes the whole
    // record each time.
    state->points = 77;
    state->hintUsage = 2;
    store->updateTime(0.5);
    auto next = reopen();
    ASSERT_TRUE(next->hasSavedGame());
    EXPECT_EQ(next->info().gameState->points, 77);
    EXPECT_EQ(next->info().gameState->hintUsage, 2u);
}

TEST_F(SavedGameTest, EveryChangeIsOnFileAtOnce) {
    struct Step {
        const char* name;
        std::function<void(LocalFileSavedGame&)> change;
        std::function<void(const SavedGameStoredData&)> check;
    };
    // The steps run in order on one store and build on each other: unfreeze has something to undo
    // only because the two steps before it set isFrozen and a freeze time of 4321.
    const std::vector<Step> steps{
        {"setLevelAndDifficulty", [](auto& s) { s.setLevelAndDifficulty(5, 3); },
         [](const auto& r) {
             EXPECT_EQ(r.level, 5);
             EXPECT_EQ(r.difficulty, 3);
         }},
        {"updateCombo", [](auto& s) { s.updateCombo(true, 3, 16); },
         [](const auto& r) {
             EXPECT_TRUE(r.isFrozen);
             EXPECT_EQ(r.countToStartCombo, 3);
             EXPECT_EQ(r.comboMultiplier, 16);
         }},
        {"updateFreezeTimeLeft", [](auto& s) { s.updateFreezeTimeLeft(4321); },
         [](const auto& r) { EXPECT_EQ(r.freezeTimeLeft, 4321); }},
        {"unfreeze", [](auto& s) { s.unfreeze(); },
         [](const auto& r) {
             EXPECT_EQ(r.freezeTimeLeft, 0);
             EXPECT_FALSE(r.isFrozen);
         }},
        {"updateTime", [](auto& s) { s.updateTime(0.25); },
         [](const auto& r) { EXPECT_EQ(r.timeLeft, 0.25); }},
        {"setIsContinuingGame", [](auto& s) { s.setIsContinuingGame(true); },
         [](const auto& r) { EXPECT_TRUE(r.continuingSavedGame); }},
    };
    auto store = reopen();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(*store);
        step.check(store->info());
        // Repeats the check on a second store, which knows only what the file holds. The temporary
        // store lives until the end of this statement, so the reference from info() stays valid
        // during the check.
        step.check(reopen()->info());
    }
    EXPECT_TRUE(reopen()->isContinuingGame());
}

TEST_F(SavedGameTest, ClearDropsTheMatchAndKeepsFreezeLevelAndFlag) {
    auto store = reopen();
    store->setLevelAndDifficulty(4, 3);
    store->updateGameState(newMatch());
    store->updateCombo(true, 3, 32);
    store->updateFreezeTimeLeft(1234);
    store->updateTime(0.4);
    store->setIsContinuingGame(true);
    // The flag is forced to true so that the check after clear() sees it change, whatever the
    // calls above did to it.
    testsupport::MatchState::setHasSavedGame(*store, true);

    store->clear();
    EXPECT_FALSE(store->hasSavedGame());
    auto next = reopen();
    EXPECT_FALSE(next->hasSavedGame());
    // Looks at the record in memory and at the one read back. The cleared values are 1, 0 and 1,
    // not the NaN of a first record, while the freeze, level and flag keep what was set above.
    for (const SavedGameStoredData* r : {&store->info(), &next->info()}) {
        EXPECT_EQ(r->gameState, nullptr);
        EXPECT_EQ(r->comboMultiplier, 1);
        EXPECT_EQ(r->countToStartCombo, 0);
        EXPECT_EQ(r->timeLeft, 1);
        EXPECT_TRUE(r->isFrozen);
        EXPECT_EQ(r->freezeTimeLeft, 1234);
        EXPECT_EQ(r->level, 4);
        EXPECT_EQ(r->difficulty, 3);
        EXPECT_TRUE(r->continuingSavedGame);
    }
}

TEST_F(SavedGameTest, DamagedFileIsLoggedAndReadAsNoSavedMatch) {
    auto store = reopen();
    store->setLevelAndDifficulty(3, 1);
    store->updateGameState(matchAfterOnePair());
    const std::vector<std::uint8_t> good = *runtime::Storage::instance().read(kFile);
    const std::vector<std::uint8_t> half(good.begin(), good.begin() + good.size() / 2);
    SavedGameStoredData record;
    record.gameState = matchAfterOnePair();
    // This variable has the same name as the amf namespace. The later amf::toBytes calls still
    // compile because a name before :: is looked up among namespaces and types only.
    const std::vector<std::uint8_t> amf = amf::toBytes(record);

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool keptAside;
    };
    // Each case breaks a different layer: the compression, the AMF3 inside it, or the type of the
    // decoded record. keptAside tells whether the old bytes must survive under the .bad name; for
    // the empty file they must not.
    const std::vector<Case> cases{
        {"empty file", {}, false},
        {"not a DEFLATE stream", {0xff, 0xff, 0xff, 0xff}, true},
        {"truncated stream", half, true},
        {"not AMF3 inside", codec::deflateRaw(std::vector<std::uint8_t>{0x42, 0x01, 0x02}), true},
        {"truncated AMF3 inside", codec::deflateRaw(std::span(amf).first(amf.size() / 2)), true},
        {"another record", codec::deflateRaw(amf::toBytes(*matchAfterOnePair())), true},
        {"a plain text", codec::deflateRaw(amf::toBytes(std::string("savedgame"))), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what an earlier case left, so that the existence check below speaks for this
        // case alone. A file that is not there is no error for remove().
        std::filesystem::remove(storage.dir() / "savedgame2.bin.bad");
        writeFile(c.bytes);
        console.lines.clear();
        auto next = reopen();
        EXPECT_FALSE(next->hasSavedGame());
        EXPECT_EQ(next->info().gameState, nullptr);
        EXPECT_EQ(next->info().level, 0);
        EXPECT_TRUE(console.contains("[LocalFileSavedGame] savedgame2.bin")) << c.name;
        EXPECT_EQ(std::filesystem::exists(storage.dir() / "savedgame2.bin.bad"), c.keptAside);
        // The damaged file was replaced by a new record that reads cleanly.
        console.lines.clear();
        EXPECT_FALSE(reopen()->hasSavedGame());
        EXPECT_TRUE(console.lines.empty());
    }

    // A missing file is the first start.
    ASSERT_TRUE(runtime::Storage::instance().remove(kFile));
    console.lines.clear();
    EXPECT_FALSE(reopen()->hasSavedGame());
    EXPECT_TRUE(console.contains("savedgame2.bin is missing"));
    EXPECT_TRUE(runtime::Storage::instance().exists(kFile));
}

TEST_F(SavedGameTest, BoardThatDoesNotHoldTogetherIsNoSavedMatch) {
    using Mutation = std::function<void(GameState&)>;
    // Finds the first piece still on the board at or after the given id, because the taken pair
    // leaves null slots. It returns the slot by reference, so a case can replace or empty the
    // entry as well as edit the piece.
    auto piece = [](GameState& s, std::size_t id) -> MahjongPiecePtr& {
        for (; id < s.board->pieces.size(); ++id) {
            if (s.board->pieces[id]) return s.board->pieces[id];
        }
        throw std::logic_error("no piece");
    };
    struct Case {
        const char* name;
        Mutation mutate;
    };
    const std::vector<Case> cases{
        {"no level", [](GameState& s) { s.currentLevel = nullptr; }},
        {"no board", [](GameState& s) { s.board = nullptr; }},
        {"id differs from the index", [&](GameState& s) { piece(s, 3)->id = 5; }},
        {"negative id", [&](GameState& s) { piece(s, 0)->id = -1; }},
        {"position beyond the grid", [&](GameState& s) { piece(s, 2)->indexX = 1000; }},
        {"layer beyond the grid", [&](GameState& s) { piece(s, 2)->layer = 3; }},
        {"negative position", [&](GameState& s) { piece(s, 4)->indexY = -2; }},
        {"piece missing from its cell", [&](GameState& s) { cellOf(s, *piece(s, 4)) = nullptr; }},
        {"cell holds a piece not in the list",
         [&](GameState& s) {
             auto& p = piece(s, 4);
             cellOf(s, *p) = std::make_shared<MahjongPiece>(*p);
         }},
        {"piece in a second cell",
         [&](GameState& s) { s.board->piecesLayerMap[0][1][1] = piece(s, 0); }},
        {"free list holds a piece not on the board",
         [](GameState& s) {
             auto& p = s.board->removablePieces[0];
             // The copy equals the listed piece in every field, so only a check of identity can
             // tell them apart.
             p = std::make_shared<MahjongPiece>(*p);
         }},
        {"free list holds an empty entry",
         [](GameState& s) { s.board->removablePieces.push_back(nullptr); }},
        {"piecesOnBoard differs from the pieces",
         [](GameState& s) { s.board->piecesOnBoard += 2; }},
        {"odd number of pieces",
         [&](GameState& s) {
             auto& p = piece(s, 5);
             // The cell is emptied while p still points to the piece, since its position is needed
             // to find the cell. Slot, cell and count then agree on 17 pieces, an odd number.
             cellOf(s, *p) = nullptr;
             p = nullptr;
             s.board->piecesOnBoard -= 1;
         }},
        {"undo record without a piece", [](GameState& s) { s.lastMoves[0]->piece2 = nullptr; }},
        {"empty undo record", [](GameState& s) { s.lastMoves.push_back(nullptr); }},
        {"undo record without points",
         [](GameState& s) { s.lastMoves[0]->points = std::numeric_limits<double>::quiet_NaN(); }},
        {"undo piece beyond the grid", [](GameState& s) { s.lastMoves[0]->piece1->indexY = 999; }},
        {"undo piece into a taken place",
         [&](GameState& s) {
             // A copy of a piece still on the board has that piece's position, so undoing the move
             // would land on an occupied cell.
             s.lastMoves[0]->piece1 = std::make_shared<MahjongPiece>(*piece(s, 0));
         }},
        {"undo piece twice on the stack",
         [](GameState& s) { s.lastMoves.push_back(s.lastMoves[0]); }},
    };

    std::string why;
    // The unchanged match must pass first; otherwise the refusals below could come from something
    // other than the mutation.
    ASSERT_TRUE(LocalFileSavedGame::isUsableGameState(*matchAfterOnePair(), &why)) << why;
    auto store = reopen();
    // These are the match's own level and difficulty, so the level check has nothing to object to
    // and the board decides the outcome.
    store->setLevelAndDifficulty(7, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = matchAfterOnePair();
        c.mutate(*state);
        why.clear();
        EXPECT_FALSE(LocalFileSavedGame::isUsableGameState(*state, &why));
        EXPECT_FALSE(why.empty());

        // The store writes the broken match as it is given; it is turned down when the next store
        // reads it.
        store->updateGameState(state);
        console.lines.clear();
        auto next = reopen();
        EXPECT_FALSE(next->hasSavedGame());
        EXPECT_EQ(next->info().gameState, nullptr);
        EXPECT_TRUE(console.contains("[LocalFileSavedGame] the saved match cannot be resumed"));
    }
}

TEST_F(SavedGameTest, AStartedMatchIsSavedWholeInOneWrite) {
    auto store = reopen();
    // Set to true first, so that the false read back below shows that saveStartedMatch() resets
    // it.
    store->setIsContinuingGame(true);
    store->saveStartedMatch(matchAfterOnePair(), 7, 2);
    auto next = reopen();
    ASSERT_TRUE(next->hasSavedGame());
    EXPECT_EQ(next->info().level, 7);
    EXPECT_EQ(next->info().difficulty, 2);
    EXPECT_FALSE(next->info().continuingSavedGame);
    EXPECT_EQ(next->info().gameState->board->piecesOnBoard, 18u);
}

TEST_F(SavedGameTest, ASavedMatchOfAnotherOrAMissingLevelIsNoSavedMatch) {
    struct Case {
        const char* name;
        int level, difficulty;  // as the record names them
        int matchLevel;         // the match's own level (difficulty 2)
        const char* why;
    };
    const Case cases[] = {
        // A board written before its level: the record never got one.
        {"no level yet", 0, 0, 7, "no level is given"},
        // A board of level 8 written, the level of the match before still on file.
        {"the previous match's level", 7, 2, 8, "the match is of level 8"},
        {"a level that does not exist", 200, 2, 200, "there is no level 200"},
        {"a level of another tile count", 9, 2, 9, "the board has 20 pieces, its level 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto state = matchAfterOnePair();
        // The board stays the same 20-tile pyramid in each case; only the level it claims to be
        // differs.
        state->currentLevel->identifier = c.matchLevel;
        auto store = reopen();
        store->setLevelAndDifficulty(c.level, c.difficulty);
        store->updateGameState(state);
        console.lines.clear();
        auto next = reopen();
        EXPECT_FALSE(next->hasSavedGame());
        EXPECT_EQ(next->info().gameState, nullptr);
        EXPECT_TRUE(console.contains(c.why));
    }
    // The same match under its own level resumes.
    auto store = reopen();
    store->saveStartedMatch(matchAfterOnePair(), 7, 2);
    EXPECT_TRUE(reopen()->hasSavedGame());
}

TEST_F(SavedGameTest, AFileThatCannotBeReadIsNeverWritten) {
    const auto path = runtime::Storage::instance().pathOf(kFile);
    // A named pipe cannot be read as a record, yet a rename would replace it.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    auto store = reopen();
    EXPECT_TRUE(console.contains("savedgame2.bin exists but cannot be read"));
    EXPECT_FALSE(store->hasSavedGame());
    store->saveStartedMatch(matchAfterOnePair(), 7, 2);
    store->updateTime(0.5);
    store->clear();
    // clear() sets timeLeft to 1 and the call before it had set 0.5, so a 1 here shows that both
    // took effect without a file.
    EXPECT_EQ(store->info().timeLeft, 1) << "the record lives in memory";
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".bad"));
}

TEST_F(SavedGameTest, AFileFarLargerThanAnyRecordIsMovedAsideUnread) {
    writeFile({0x01});
    const auto path = runtime::Storage::instance().pathOf(kFile);
    // Growing the file by resize gives it one byte more than the limit without writing that much
    // data.
    std::filesystem::resize_file(path, runtime::Storage::kMaxFileBytes + 1);  // sparse
    auto store = reopen();
    EXPECT_FALSE(store->hasSavedGame());
    EXPECT_TRUE(console.contains("too large"));
    EXPECT_EQ(std::filesystem::file_size(path.string() + ".bad"),
              runtime::Storage::kMaxFileBytes + 1);
    EXPECT_LT(std::filesystem::file_size(path), 1000u) << "a new record took its place";
}

TEST_F(SavedGameTest, TheLargestRealMatchReadsBackWellWithinTheDecodeLimits) {
    // The level with the most tiles, all but one pair taken into the undo stack: the largest
    // record a real match writes.
    auto& levels = EmbeddedLevelProvider::instance();
    MahjongLevelPtr largest;
    for (unsigned d = 1; d <= 3; ++d) {
        // Level numbers start at 1 and run without a fixed end; the first null marks the end of a
        // difficulty.
        for (unsigned n = 1;; ++n) {
            MahjongLevelPtr level = levels.getLevel(d, n);
            if (!level) break;
            if (!largest || level->totalTiles > largest->totalTiles) largest = level;
        }
    }
    ASSERT_NE(largest, nullptr);
    auto state = std::make_shared<GameState>();
    state->currentLevel = largest;
    state->board = std::make_shared<MahjongBoard>();
    state->board->setLevelAndGenerateBoard(largest);
    MahjongBoard& board = *state->board;
    // Stops one pair short of the end. With 20 pieces, i runs from 0 to 16, which takes nine pairs
    // and leaves pieces 18 and 19. Pairs go by index, not by whether they are free, because only
    // the size of the record matters.
    for (std::size_t i = 0; i + 3 < board.pieces.size(); i += 2) {
        auto move = std::make_shared<RemovedPieces>();
        move->piece1 = board.pieces[i];
        move->piece2 = board.pieces[i + 1];
        move->points = 10;
        state->lastMoves.push_back(move);
        for (const auto& p : {move->piece1, move->piece2}) {
            board.pieces[static_cast<std::size_t>(p->id)] = nullptr;
            board.piecesLayerMap[p->layer][p->indexY][p->indexX] = nullptr;
        }
        board.piecesOnBoard -= 2;
    }
    board.removablePieces = MahjongUtils::setRemovablePieces(board.piecesLayerMap, board.pieces);
    auto store = reopen();
    store->levelProvider = unownedProvider(levels);
    store->saveStartedMatch(state, largest->identifier, largest->difficulty);

    // reopen() is not used here because it installs the pyramid provider, and the match would then
    // be checked against the wrong level.
    auto next = testsupport::FreshStores::savedGame();
    next->levelProvider = unownedProvider(levels);
    next->postConstruct();
    EXPECT_TRUE(next->hasSavedGame());
    // A tenth of every limit still reads it.
    const auto amf = codec::inflateRaw(*runtime::Storage::instance().read(kFile));
    amf::Reader::Limits tight;
    tight.maxValues /= 10;
    tight.maxStringBytes /= 10;
    // The reader throws when a limit is passed, so success here means the largest record leaves at
    // least tenfold room in both of the lowered limits.
    amf::Reader reader(amf, tight);
    EXPECT_NO_THROW(reader.readValue());
}

TEST_F(SavedGameTest, AFailedWriteIsLoggedAndKeepsTheFile) {
    auto store = reopen();
    store->updateTime(0.5);
    // Writes fail from here until lift(), so the 0.5 above is the last value to reach the file.
    testsupport::FailingWrites blocker;
    console.lines.clear();
    store->updateTime(0.25);
    EXPECT_TRUE(console.contains("[LocalFileSavedGame] cannot write savedgame2.bin"));
    EXPECT_EQ(store->info().timeLeft, 0.25);
    EXPECT_EQ(reopen()->info().timeLeft, 0.5);

    blocker.lift();
    // The call concerns the combo only, but it writes the whole record, so the 0.25 that failed
    // earlier reaches the file with it.
    store->updateCombo(false, 2, 1);
    EXPECT_EQ(reopen()->info().timeLeft, 0.25);
}

}  // namespace
