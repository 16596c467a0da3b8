/*
 * Plays whole mahjong matches on a simulated clock. Components wires the game, the combo, the time
 * bar, the stores and a recording sound, and loads the stores from the test's private storage, so
 * building a second one in the same test acts as the next start of the app. A match begins with
 * startMatch or continueMatch, pairs go through matchPieces, and time passes only through step(),
 * which delayed work such as the end of a won match needs to come due. Tests read the recorded
 * events, the game's state and what the stores hold.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/model/ScreenState.h"
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Timeline.h"
#include "support/FreshStores.h"
#include "support/MatchState.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"
#include "support/Wiring.h"

namespace {

/// Easy and medium levels: a pyramid of 12 + 6 + 2 tiles on three layers (half-tile cells),
/// five faces. Hard levels: a flat slab of 24 tiles, six faces, long enough for a freeze with
/// pairs after it.
MahjongLevelPtr pyramidLevel(int difficulty, int identifier) {
    // An X marks the cell where a tile is placed. Tiles are two cells wide and high, hence the dot
    // after each X and the empty rows between. Layer 1 starts one cell in and one cell down, so
    // its tiles sit across the corners of those below.
    const std::vector<std::vector<std::string>> pyramid{
        {"X.X.X.X.", "........", "X.X.X.X.", "........", "X.X.X.X."},
        {"........", ".X.X.X..", "........", ".X.X.X..", "........"},
        {"........", "........", "..X.X...", "........", "........"}};
    const std::vector<std::vector<std::string>> slab{
        {"X.X.X.X.X.X.", "............", "X.X.X.X.X.X.", "............", "X.X.X.X.X.X.",
         "............", "X.X.X.X.X.X."}};
    const bool hard = difficulty == 3;
    const auto& layers = hard ? slab : pyramid;
    auto level = std::make_shared<MahjongLevel>();
    level->name = hard ? "Slab" : "Pyramid";
    // totalTiles has to agree with the X marks: 12 + 6 + 2 = 20 for the pyramid and 4 rows of 6 =
    // 24 for the slab. That makes 10 and 12 pairs. A freeze comes with the ninth pair, which
    // leaves one pair after it on the pyramid and three on the slab.
    level->uniqueTiles = hard ? 6 : 5;
    level->totalTiles = hard ? 24 : 20;
    level->difficulty = difficulty;
    level->identifier = identifier;
    for (const auto& rows : layers) {
        std::vector<std::vector<int>> layer;
        for (const auto& row : rows) {
            std::vector<int> cells;
            for (char ch : row) cells.push_back(ch == 'X' ? 1 : 0);
            layer.push_back(cells);
        }
        level->map.push_back(layer);
        // Counted together with the push above, so layers always equals the number of entries in
        // map.
        ++level->layers;
    }
    return level;
}

/// Serves the pyramid under every level number of the real list sizes.
class PyramidProvider : public LevelProvider {
public:
    // Level numbers start at 1, so level n lies at index n - 1 of its list. The sizes matter to
    // tests at the edge: easy ends at 60, which makes 61 a missing level.
    PyramidProvider() {
        const int counts[] = {60, 165, 165};
        for (int d = 1; d <= 3; ++d) {
            auto list = std::make_shared<LevelList>();
            for (int n = 1; n <= counts[d - 1]; ++n) list->push_back(pyramidLevel(d, n));
            lists_[d - 1] = list;
        }
    }
    // A difficulty outside 1 to 3 gives null, which getLevel passes on as a missing level.
    std::shared_ptr<LevelList> getLevels(unsigned difficulty) override {
        return difficulty >= 1 && difficulty <= 3 ? lists_[difficulty - 1] : nullptr;
    }
    // Zero and numbers past the end of the list give null. A found level is copied, so a match
    // that changes its level leaves the list as it was.
    MahjongLevelPtr getLevel(unsigned difficulty, unsigned level) override {
        auto list = getLevels(difficulty);
        if (!list || level == 0 || level > list->size()) return nullptr;
        return std::make_shared<MahjongLevel>(*(*list)[level - 1]);
    }

private:
    std::shared_ptr<LevelList> lists_[3];
};

// Keeps the names of the sounds in the order they were asked for, so a test can count them.
class RecordingSound : public SoundController {
public:
    void play(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

// A copy of an event's type and data, because the event object itself need not outlive its
// dispatch.
struct Received {
    std::string type;
    std::any data;
};

/// One set of the match's components over the private storage, as one start of the app
/// wires them.
struct Components {
    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    std::shared_ptr<PyramidProvider> levels = std::make_shared<PyramidProvider>();
    std::shared_ptr<LocalFilePlayerInfo> player = testsupport::FreshStores::playerInfo();
    std::shared_ptr<LocalFileSavedGame> saved = testsupport::FreshStores::savedGame();
    std::shared_ptr<GameTimerModel> timer = std::make_shared<GameTimerModel>();
    std::shared_ptr<GameCombo> combo = std::make_shared<GameCombo>();
    std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
    std::shared_ptr<MahjongGame> game = std::make_shared<MahjongGame>();
    std::vector<Received> events;

    // The level provider is set before each store's postConstruct, which loads what an earlier
    // Components left behind. The handlers are attached after the collaborators are set, and the
    // recorder is in place before the saved win is settled, so events from that step would be
    // recorded too.
    Components() {
        player->dispatcher = bus;
        player->levelProvider = levels;
        player->postConstruct();
        saved->levelProvider = levels;
        saved->postConstruct();
        timer->dispatcher = bus;
        timer->savedGame = saved;
        combo->dispatcher = bus;
        combo->savedGame = saved;
        combo->soundController = sound;
        game->dispatcher = bus;
        game->playerInfo = player;
        game->levelProvider = levels;
        game->savedGame = saved;
        game->gameTimerModel = timer;
        game->gameCombo = combo;
        // The combo and the timer are registered before the listener that saves the started match
        // and before the recorder.
        testsupport::wireHandlers(combo, *bus);
        testsupport::wireHandlers(timer, *bus);
        // What the game screen does once a match has started.
        bus->addEventListener(GameEvent::GAME_STARTED,
                              [this](events::Event&) {
                                  const auto& state = game->state();
                                  saved->saveStartedMatch(state, state->currentLevel->identifier,
                                                          state->currentLevel->difficulty);
                              })
            .release();
        // Only the listed types are recorded, which lets tests compare types() exactly.
        // TIMER_BAR_CHANGE is not among them; a test that needs it adds its own listener.
        for (const char* type :
             {GameEvent::GAME_STARTED, GameEvent::GAME_FINISHED, GameEvent::PAIR_REMOVED,
              GameEvent::SCORE_CHANGE, GameEvent::AVAILABLE_MOVES, GameEvent::NO_AVAILABLE_MOVES,
              GameEvent::RESET_COMBO, GameEvent::SHUFFLE, GameEvent::COMBO_MULTIPLIER_CHANGED,
              GameEvent::FREEZE_TIME, GameEvent::UNFREEZE_TIME, GameEvent::FINAL_SCORE,
              GameEvent::UNBLOCK_REVERSE_HIGHLIGHT, GameEvent::CHANGE_HIGHLIGHT_TILES,
              SoundEvent::HINT_SOUND, SoundEvent::UNDO_SOUND}) {
            bus->addEventListener(type,
                                  [this](events::Event& e) {
                                      events.push_back({e.type(), e.data()});
                                  })
                .release();
        }
        // What the start-up does before it decides whether to resume.
        game->settleSavedWin();
    }

    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& e : events) out.push_back(e.type);
        return out;
    }
    int count(const std::string& type) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const Received& e) { return e.type == type; }));
    }
    // Searches from the newest event back. The pointer leads into the events vector, so it is good
    // only until the next event is recorded or the vector is cleared.
    const Received* last(const std::string& type) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->type == type) return &*it;
        }
        return nullptr;
    }
    /// The value of the last event of P's type, read through P; none without such an event.
    template <class P>
    std::optional<typename P::Value> lastValue() const {
        const Received* e = last(P::type());
        if (!e) return std::nullopt;
        // The recorded type and data are put into a new event so that P decodes them the same way
        // a real listener would.
        return P::read(events::Event(e->type, false, e->data));
    }
    // Gives -1 when no score could be read. Real scores can be negative as well, after an undo.
    int lastScore() const { return lastValue<GameEvent::ScoreChange>().value_or(-1); }

    /// The next pair in deal order: the deal took its pairs off the full board one after the
    /// other, so taking them in the same order always finds both pieces free.
    std::pair<int, int> nextPairInDealOrder() const {
        // This has to be a copy. Sorting the game's own list would change which pair hint() picks,
        // since that depends on the order of the free pieces.
        PieceList free = game->removablePieces();
        std::sort(free.begin(), free.end(), [](const auto& a, const auto& b) {
            return a->addedToBoardAt < b->addedToBoardAt;
        });
        // Takes the earliest dealt free piece that has a free partner of the same face, together
        // with the earliest such partner. Without any pair the result is -1, -1, which
        // removeNextPair reports as a failure.
        for (std::size_t i = 0; i < free.size(); ++i) {
            for (std::size_t j = i + 1; j < free.size(); ++j) {
                if (free[i]->value == free[j]->value) return {free[i]->id, free[j]->id};
            }
        }
        return {-1, -1};
    }
    /// A free piece and another free piece of a different face.
    std::pair<int, int> unequalFreePair() const {
        const PieceList& free = game->removablePieces();
        for (const auto& a : free) {
            for (const auto& b : free) {
                if (a->value != b->value) return {a->id, b->id};
            }
        }
        return {-1, -1};
    }
    // Slots of removed pieces are null and are skipped. The result is -1 when every remaining
    // piece is free.
    int blockedPieceId() const {
        for (const auto& p : game->pieces()) {
            if (p && !MahjongUtils::canRemovePiece(game->piecesLayerMap(), p)) return p->id;
        }
        return -1;
    }
    // A failed ASSERT leaves only this function and not the test that called it. Loops that wait
    // for the board to empty therefore have to look at HasFatalFailure themselves.
    void removeNextPair() {
        auto [a, b] = nextPairInDealOrder();
        ASSERT_GE(a, 0) << "no pair left";
        ASSERT_TRUE(game->matchPieces(a, b));
    }
};

// Moves the shared timeline on by ms in a single frame. Every Components alive in the test is on
// this one clock.
void step(double ms) {
    runtime::Timeline::instance().frame(ms);
}

class MahjongGameTest : public ::testing::Test {
protected:
    // A fixed seed makes the deals repeat from run to run, and the fresh timeline keeps delayed
    // calls of another test out of this one.
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        testsupport::PlatformState::setRandomSource(
            std::make_shared<runtime::MersenneRandomSource>(5));
    }
    void TearDown() override {
        testsupport::PlatformState::setRandomSource(nullptr);
        testsupport::PlatformState::resetTimeline();
    }
    /// A match of the pyramid as level 7 of medium, started and with the bar running.
    std::unique_ptr<Components> started(int difficulty = 2, int level = 7) {
        auto c = std::make_unique<Components>();
        // The second rate is what a pair adds to the bar, 0.01; the first governs how it drains.
        // Both are set before the start, so the bar runs from the first moment of the match.
        c->timer->config(0.001, 0.01);
        c->game->startMatch(difficulty, level);
        return c;
    }

    // One storage for the whole test: what one Components writes is there for the next one built
    // in the same test.
    testsupport::TempStorage storage_;
    testsupport::ConsoleCapture console_;
};

// Each refused call must fail for the reason in its label, so the ids are picked after one pair is
// gone: a and b would match, and one slot is known to be empty.
TEST_F(MahjongGameTest, RefusedPairsChangeNothingAndRepeatTheScore) {
    auto c = started();
    c->removeNextPair();
    const int points = c->game->points();
    const auto [a, b] = c->nextPairInDealOrder();
    const auto [u1, u2] = c->unequalFreePair();
    const int blocked = c->blockedPieceId();
    int blockedPartner = -1;
    // Looks for another piece with the same face as the blocked one. With equal faces, the refusal
    // can only come from the piece not being free.
    for (const auto& p : c->game->pieces()) {
        if (p && p->id != blocked && p->value == c->game->pieces()[blocked]->value)
            blockedPartner = p->id;
    }
    ASSERT_GE(blockedPartner, 0);
    // The id of a piece just taken off the board, whose slot in pieces() is now empty.
    const int removed = c->game->state()->lastMoves.back()->piece1->id;
    const std::vector<std::tuple<const char*, int, int>> cases{
        {"equal ids", a, a},
        {"different faces", u1, u2},
        {"a piece that is not free", blocked, blockedPartner},
        {"an id below the range", -1, b},
        {"an id beyond the range", a, 20},
        {"an empty slot", removed, b},
    };
    for (const auto& [what, id1, id2] : cases) {
        SCOPED_TRACE(what);
        // Copies the vector of pointers, so the comparison below would notice a slot that was
        // emptied or filled.
        const auto before = c->game->pieces();
        const int onBoard = c->game->state()->board->piecesOnBoard;
        c->events.clear();
        EXPECT_FALSE(c->game->matchPieces(id1, id2));
        // A refusal still sends one event, the score, with its old value, and nothing that speaks
        // of a removed pair.
        EXPECT_EQ(c->types(), std::vector<std::string>{GameEvent::SCORE_CHANGE});
        EXPECT_EQ(c->lastScore(), points);
        EXPECT_EQ(c->game->pieces(), before);
        EXPECT_EQ(c->game->state()->board->piecesOnBoard, onBoard);
    }
}

// While PAIR_REMOVED is being handled, a second store reads the file and must already find 20 - 2
// = 18 pieces. If the order were turned round, a process that died in a handler would lose the
// pair on its next start.
TEST_F(MahjongGameTest, AMatchedPairIsSavedBeforeItIsAnnounced) {
    auto c = started();
    bool savedWhenAnnounced = false;
    c->bus
        ->addEventListener(GameEvent::PAIR_REMOVED,
                           [&](events::Event&) {
                               auto reopened = testsupport::FreshStores::savedGame();
                               reopened->postConstruct();
                               savedWhenAnnounced =
                                   reopened->hasSavedGame() &&
                                   reopened->info().gameState->board->piecesOnBoard == 18;
                           })
        .release();
    c->removeNextPair();
    EXPECT_TRUE(savedWhenAnnounced);
    EXPECT_EQ(c->game->points(), 10);
}

TEST_F(MahjongGameTest, HintIsTheFirstFreePieceAndItsLastPartner) {
    auto c = started();
    // Make the free list read 3, 5, 3, 3 by face.
    auto& free = c->game->state()->board->removablePieces;
    const auto& all = c->game->pieces();
    // Puts the first four pieces into the live free list, whether or not they are free on the
    // board; hint() reads this list. The faces set below belong to the same shared pieces, so the
    // board sees them as well.
    free.assign(all.begin(), all.begin() + 4);
    const int faces[] = {3, 5, 3, 3};
    for (int i = 0; i < 4; ++i) free[i]->value = faces[i];
    const auto pair = c->game->hint(true);
    ASSERT_EQ(pair.size(), 2u);
    // With the faces 3, 5, 3, 3 the first piece has partners at 2 and 3, and the later one is
    // chosen.
    EXPECT_EQ(pair[0], free[0]);
    EXPECT_EQ(pair[1], free[3]);
    EXPECT_EQ(c->game->points(), 0) << "a cheat hint costs nothing";
}

// From 60 points the first hint takes 50 and leaves 10. The second takes the remaining 10 and
// stops at zero. Undo has no such floor: it takes back the 20 points noted with the move, so 0
// becomes -20.
TEST_F(MahjongGameTest, HintsCostMoreEachTimeAndUndoMayLeaveNegativePoints) {
    auto c = started();
    c->removeNextPair();
    auto& state = *c->game->state();
    state.points = 60;
    state.lastMoves.back()->points = 20;
    c->events.clear();

    EXPECT_EQ(c->game->hint().size(), 2u);
    EXPECT_EQ(c->game->points(), 10);
    EXPECT_EQ(c->game->hint().size(), 2u);
    EXPECT_EQ(c->game->points(), 0);
    EXPECT_EQ(c->count(SoundEvent::HINT_SOUND), 2);
    EXPECT_EQ(c->lastScore(), 0);

    ASSERT_NE(c->game->undo(), nullptr);
    EXPECT_EQ(c->game->points(), -20);
    EXPECT_EQ(c->lastScore(), -20);
    EXPECT_EQ(c->count(GameEvent::RESET_COMBO), 1);
    EXPECT_EQ(c->count(SoundEvent::UNDO_SOUND), 1);
    EXPECT_EQ(c->combo->currentComboMultiplier(), 1u);
}

// Without a move to take back, undo returns null and sends neither a score, a sound nor a combo
// reset.
TEST_F(MahjongGameTest, UndoWithNothingToUndoSendsNothing) {
    auto c = started();
    c->events.clear();
    EXPECT_EQ(c->game->undo(), nullptr);
    EXPECT_TRUE(c->events.empty());
}

TEST_F(MahjongGameTest, HintWithoutAPairIsEmptyAndFree) {
    auto c = started();
    auto& free = c->game->state()->board->removablePieces;
    // Gives each free piece a face of its own, 100, 101 and so on, so no two match. The hint then
    // costs nothing, and hintUsage does not count it either.
    for (std::size_t i = 0; i < free.size(); ++i) free[i]->value = 100 + static_cast<int>(i);
    c->events.clear();
    EXPECT_TRUE(c->game->hint().empty());
    EXPECT_TRUE(c->events.empty());
    EXPECT_EQ(c->game->state()->hintUsage, 0);
    EXPECT_FALSE(c->game->canMove());
}

// A fresh start is announced inside startMatch and carries no data. A continued one comes due
// after exactly 250 ms, hence the steps of 249 and 1, and carries true, which is how listeners
// tell the two apart.
TEST_F(MahjongGameTest, StartMatchAnnouncesAtOnceAndContinueMatchAfterAQuarterSecond) {
    auto c = started();
    ASSERT_EQ(c->count(GameEvent::GAME_STARTED), 1);
    EXPECT_FALSE(c->last(GameEvent::GAME_STARTED)->data.has_value());

    c->removeNextPair();
    auto reopened = std::make_unique<Components>();
    ASSERT_TRUE(reopened->saved->hasSavedGame());
    reopened->game->continueMatch(reopened->saved->info().gameState, 2, 7);
    EXPECT_EQ(reopened->count(GameEvent::GAME_STARTED), 0);
    step(249);
    EXPECT_EQ(reopened->count(GameEvent::GAME_STARTED), 0);
    step(1);
    ASSERT_EQ(reopened->count(GameEvent::GAME_STARTED), 1);
    EXPECT_EQ(reopened->lastValue<GameEvent::GameStarted>(), std::optional<bool>(true));
}

// The continued match would be announced at 250 ms, but the new one replaces it at 100 ms. Of the
// two only the new start is seen: one event, without the data that marks a continued match, for
// level 8.
TEST_F(MahjongGameTest, AContinueReplacedBeforeItsStartIsDropped) {
    auto first = started();
    first->removeNextPair();
    auto c = std::make_unique<Components>();
    c->game->continueMatch(c->saved->info().gameState, 2, 7);
    step(100);
    c->game->startMatch(2, 8);
    step(1000);
    EXPECT_EQ(c->count(GameEvent::GAME_STARTED), 1);
    EXPECT_FALSE(c->last(GameEvent::GAME_STARTED)->data.has_value());
    EXPECT_EQ(c->game->state()->currentLevel->identifier, 8);
}

// The top piece first sits at row 2, column 2, half a tile off the base at row 1, column 1. It
// covers part of the base but does not count as being over it. The same layer at row 1, column 2
// does not count either, and ids outside the board give null.
TEST_F(MahjongGameTest, PieceOverIsOnlyATileExactlyAbove) {
    auto c = started();
    auto& board = *c->game->state()->board;
    // Move the top piece of the pyramid onto a layer-1 piece, exactly, then a column aside.
    MahjongPiecePtr top = MahjongUtils::cellAt(board.piecesLayerMap, 2, 2, 2);
    MahjongPiecePtr base = MahjongUtils::cellAt(board.piecesLayerMap, 1, 1, 1);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(c->game->getPieceOver(base->id), nullptr);
    // A piece holds its own position and the layer map holds the piece, so a move has to empty the
    // old cell, change the indexes and fill the new cell. Leaving one out would let the two
    // disagree.
    board.piecesLayerMap[2][2][2] = nullptr;
    top->indexY = 1;
    top->indexX = 1;
    board.piecesLayerMap[2][1][1] = top;
    EXPECT_EQ(c->game->getPieceOver(base->id), top);
    board.piecesLayerMap[2][1][1] = nullptr;
    top->indexX = 2;
    board.piecesLayerMap[2][1][2] = top;
    EXPECT_EQ(c->game->getPieceOver(base->id), nullptr);
    EXPECT_EQ(c->game->getPieceOver(-3), nullptr);
    EXPECT_EQ(c->game->getPieceOver(99), nullptr);
}

/// Plays the whole pyramid in deal order, a pair every second.
void playToTheEnd(Components& c) {
    while (c.game->state()->board->piecesOnBoard > 0) {
        c.removeNextPair();
        // A removal that fails leaves the number of pieces as it was, so without this check the
        // loop would not end.
        if (::testing::Test::HasFatalFailure()) return;
        step(1000);
    }
}

// The multiplier doubles with the fourth to eighth pair and pays from the pair after: four pairs
// at 10, then 20, 40, 80, 160 and 320, together 660. The ninth pair starts the freeze, and the
// tenth adds 320 more for 980.
TEST_F(MahjongGameTest, AWholeMatchPlayedInDealOrder) {
    auto c = started();
    std::vector<int> gains;
    std::vector<unsigned> doublings;
    int previous = 0;
    c->bus
        ->addEventListener(GameEvent::PAIR_REMOVED,
                           [&](events::Event&) {
                               gains.push_back(c->game->points() - previous);
                               previous = c->game->points();
                           })
        .release();
    c->bus
        ->addEventListener(GameEvent::COMBO_MULTIPLIER_CHANGED,
                           [&](events::Event& e) {
                               const unsigned v =
                                   GameEvent::ComboMultiplierChanged::read(e).value_or(0);
                               // Changes back to 1 are resets of the chain, and only the doublings
                               // are wanted here.
                               if (v > 1) doublings.push_back(v);
                           })
        .release();
    // Both the loop and the listener use this variable, so freezeAtPair takes the number of the
    // pair being removed when the freeze comes.
    int pair = 0;
    int freezeAtPair = -1;
    c->bus->addEventListener(GameEvent::FREEZE_TIME, [&](events::Event&) { freezeAtPair = pair; })
        .release();

    for (pair = 1; pair <= 9; ++pair) {
        c->removeNextPair();
        // One second between pairs stays well inside the five-second window that keeps a chain
        // alive.
        step(1000);
    }
    EXPECT_EQ(gains, (std::vector<int>{10, 10, 10, 10, 20, 40, 80, 160, 320}));
    EXPECT_EQ(c->game->points(), 660);
    EXPECT_EQ(doublings, (std::vector<unsigned>{2, 4, 8, 16, 32}));
    EXPECT_TRUE(c->combo->isFrozen());
    EXPECT_EQ(freezeAtPair, 9);
    EXPECT_EQ(std::count(c->sound->played.begin(), c->sound->played.end(), "ice"), 1);

    // The bar stands still during the freeze except for the pair.
    const double bar = c->timer->timeLeft();
    // Together with the second after the ninth pair, this is 1.9 s into the freeze, so the bar may
    // not move at all.
    step(900);
    EXPECT_DOUBLE_EQ(c->timer->timeLeft(), bar);

    c->removeNextPair();
    EXPECT_EQ(c->game->points(), 980);
    EXPECT_FALSE(c->saved->hasSavedGame() && c->saved->info().gameState);
    const double barAtEnd = c->timer->timeLeft();
    // The win is worked out in two delayed steps: the score is stored 700 ms after the last pair,
    // and the end is announced 200 ms later, at 900 ms. Steps of 699 and 1 fix the first of these
    // to the millisecond.
    step(699);
    EXPECT_EQ(c->player->getLevelScore(2, 7), 0);
    step(1);
    // The freeze still holds at 700 ms, so the bar read right after the last pair is the one the
    // bonus is made from: half the bar times 980, cut to an integer.
    const int bonus = static_cast<int>(barAtEnd * 980 * 0.5);
    EXPECT_EQ(c->player->getLevelScore(2, 7), 980 + bonus);
    // Once the result is stored, the won match leaves the saved-match file.
    EXPECT_EQ(c->saved->info().gameState, nullptr);
    EXPECT_GE(c->player->getLastUnlockedLevel(2), 8);
    EXPECT_EQ(c->count(GameEvent::GAME_FINISHED), 0);
    step(200);
    ASSERT_EQ(c->count(GameEvent::GAME_FINISHED), 1);
    const auto result = c->lastValue<GameEvent::GameFinished>().value();
    EXPECT_EQ(result.points, 980);
    EXPECT_EQ(result.bonus, bonus);
    ASSERT_EQ(c->count(GameEvent::FINAL_SCORE), 1);
    const auto score = c->lastValue<GameEvent::FinalScore>().value();
    EXPECT_EQ(score.stars, barAtEnd > 0.66 ? 3 : barAtEnd > 0.33 ? 2 : 1);
    EXPECT_EQ(score.points, 980);
    // The bar is filled again once the stars have been taken from it, ready for another match.
    EXPECT_EQ(c->timer->timeLeft(), 1);

    // What the next start of the app sees: no match to resume, the score and the level open.
    auto next = std::make_unique<Components>();
    EXPECT_FALSE(next->saved->hasSavedGame());
    EXPECT_EQ(next->player->getLevelScore(2, 7), 980 + bonus);
    EXPECT_GE(next->player->getLastUnlockedLevel(2), 8);
    // Both Components share the timeline, so this would also show a second end of the old match.
    step(5000);
    EXPECT_EQ(c->count(GameEvent::GAME_FINISHED), 1);
}

// Five pairs give 4 x 10 + 20 = 60 points, a multiplier of 4 and 10 pieces left. The second
// Components gets all of it from the file, since the first one is gone by then.
TEST_F(MahjongGameTest, AMatchInterruptedHalfWayIsResumedAndFinishedByTheNextStart) {
    int points = 0;
    {
        auto c = started();
        for (int pair = 0; pair < 5; ++pair) {
            c->removeNextPair();
            step(1000);
        }
        points = c->game->points();
        EXPECT_EQ(points, 60);
        // The process dies here: nothing is closed or flushed.
    }
    // Drops the delayed calls of the dead process, which could not have come due in a new one.
    testsupport::PlatformState::resetTimeline();

    auto c = std::make_unique<Components>();
    ASSERT_TRUE(c->saved->hasSavedGame());
    const SavedGameStoredData& info = c->saved->info();
    EXPECT_EQ(info.gameState->board->piecesOnBoard, 10);
    EXPECT_EQ(info.gameState->points, points);
    EXPECT_EQ(info.comboMultiplier, 4u);
    c->timer->config(0.001, 0.01);
    c->game->continueMatch(info.gameState, 2, 7);
    step(250);
    ASSERT_EQ(c->count(GameEvent::GAME_STARTED), 1);
    EXPECT_EQ(c->combo->currentComboMultiplier(), 4u);

    // The board read back is one whole board: shared pieces, free pieces computed from it.
    const auto& board = *c->game->state()->board;
    // The free list, the piece list and the layer map must point to the same objects after
    // loading. With separate copies, taking a piece out of one would leave it standing in the
    // others.
    for (const auto& p : board.removablePieces) {
        EXPECT_EQ(board.pieces[p->id], p);
        EXPECT_EQ(board.piecesLayerMap[p->layer][p->indexY][p->indexX], p);
    }
    playToTheEnd(*c);
    // playToTheEnd has already stepped a full second past the last pair, so the end was announced
    // there. The extra time shows that it is not announced again.
    step(900);
    EXPECT_EQ(c->count(GameEvent::GAME_FINISHED), 1);
    EXPECT_GT(c->player->getLevelScore(2, 7), points);
    EXPECT_FALSE(std::make_unique<Components>()->saved->hasSavedGame());
}

/// Plays the whole pyramid quickly, up to and with its last pair; the end's delay has not run.
void playToTheLastPair(Components& c) {
    // Ten milliseconds a pair keeps the last step far below the 700 ms after which a win is
    // stored.
    while (c.game->state()->board->piecesOnBoard > 0) {
        c.removeNextPair();
        if (::testing::Test::HasFatalFailure()) return;
        step(10);
    }
}

// The kill comes 310 ms after the last pair, before the score is stored at 700 ms. The file then
// holds a won match: hasWonMatch() is true while hasSavedGame() is false, so a start settles it
// and does not offer to resume it.
TEST_F(MahjongGameTest, AWinStoppedByAKillRightAfterTheLastPairIsStoredByTheNextStart) {
    int points = 0;
    double bar = 0;
    {
        auto c = started();
        playToTheLastPair(*c);
        step(300);
        points = c->game->points();
        // Taken from the saved record and not from the running timer, because the record is all
        // the next start has to work the bonus out from.
        bar = c->saved->info().timeLeft;
        EXPECT_EQ(c->player->getLevelScore(2, 7), 0) << "the end has not stored it yet";
        // Until the result is stored the won match stays on file.
        auto onFile = testsupport::FreshStores::savedGame();
        onFile->postConstruct();
        EXPECT_TRUE(onFile->hasWonMatch());
        EXPECT_FALSE(onFile->hasSavedGame()) << "nothing to resume";
        // The process dies here: nothing is closed or flushed, the end never runs.
    }
    testsupport::PlatformState::resetTimeline();

    auto next = std::make_unique<Components>();  // settles what the last run left
    EXPECT_EQ(next->player->getLevelScore(2, 7), points + static_cast<int>(bar * points * 0.5));
    EXPECT_GE(next->player->getLastUnlockedLevel(2), 8);
    EXPECT_FALSE(next->saved->hasSavedGame());
    EXPECT_EQ(next->saved->info().gameState, nullptr);
    EXPECT_EQ(next->count(GameEvent::GAME_FINISHED), 0) << "the end is not shown a run later";
    // Stored once: the start after that finds nothing to settle.
    auto third = std::make_unique<Components>();
    EXPECT_FALSE(third->saved->hasWonMatch());
    EXPECT_FALSE(third->game->settleSavedWin());
}

// settleBeforeStop does at once what the delayed end would have done for the stores: score with
// bonus, next level open, match off the file. It also drops the waiting announcement, so two more
// seconds bring no GAME_FINISHED.
TEST_F(MahjongGameTest, AStopRightAfterTheLastPairStoresTheWinBeforeTheStoresClose) {
    auto c = started();
    playToTheLastPair(*c);
    step(300);
    c->events.clear();
    c->game->settleBeforeStop();
    const int stored = c->player->getLevelScore(2, 7);
    EXPECT_GT(stored, c->game->points());
    EXPECT_GE(c->player->getLastUnlockedLevel(2), 8);
    step(2000);
    EXPECT_EQ(c->count(GameEvent::GAME_FINISHED), 0);
    // The old components go first, so that the checks below rest on the file alone and not on
    // anything still held in memory.
    c.reset();

    // Read back by fresh stores alone: the result is on file and the match is gone.
    auto player = testsupport::FreshStores::playerInfo();
    player->levelProvider = std::make_shared<PyramidProvider>();
    player->postConstruct();
    EXPECT_EQ(player->getLevelScore(2, 7), stored);
    EXPECT_GE(player->getLastUnlockedLevel(2), 8);
    auto saved = testsupport::FreshStores::savedGame();
    saved->postConstruct();
    EXPECT_FALSE(saved->hasWonMatch());
    EXPECT_EQ(saved->info().gameState, nullptr);
}

// The undo comes 310 ms after the win and the last pair is taken again 300 ms later, still before
// the first end's 700 ms. If the undo left that first end waiting, the match could be ended twice.
TEST_F(MahjongGameTest, UndoRightAfterTheLastPairStillEndsTheMatchOnce) {
    auto c = started();
    playToTheEnd(*c);
    // playToTheEnd stepped a second after the last pair: play another match and stop sooner.
    c = started(2, 9);
    // Stops with one pair on the board, so that the winning move is made on its own, outside the
    // loop.
    while (c->game->state()->board->piecesOnBoard > 2) {
        c->removeNextPair();
        step(10);
    }
    c->removeNextPair();
    step(300);
    ASSERT_NE(c->game->undo(), nullptr);
    EXPECT_EQ(c->count(GameEvent::AVAILABLE_MOVES), 1);
    EXPECT_EQ(c->game->state()->board->piecesOnBoard, 2);
    step(300);
    c->removeNextPair();  // the last pair again, within the first end's delay
    step(2000);
    EXPECT_EQ(c->count(GameEvent::GAME_FINISHED), 1);
    EXPECT_GT(c->player->getLevelScore(2, 9), 0);
    EXPECT_GE(c->player->getLastUnlockedLevel(2), 10);
}

// A win that is replaced early still counts: its score is stored although its end is never shown.
// The new match must come through untouched, with no end announced and all 20 pieces on the board
// after three seconds.
TEST_F(MahjongGameTest, AWonMatchReplacedBeforeItsEndKeepsItsScoreButDoesNotEndTheNewOne) {
    auto c = started(1, 60);
    while (c->game->state()->board->piecesOnBoard > 0) {
        c->removeNextPair();
        step(10);
    }
    step(300);
    c->game->startMatch(1, 60);  // "play again" before the end was shown
    step(3000);
    EXPECT_EQ(c->count(GameEvent::GAME_FINISHED), 0);
    EXPECT_GT(c->player->getLevelScore(1, 60), 0);
    EXPECT_EQ(c->game->state()->board->piecesOnBoard, 20);
    // The last easy level opens "level 61", which the store caps at the list's size.
    EXPECT_EQ(c->player->getLastUnlockedLevel(1), 60);
}

// Half of 0.5 x 400 is 100. Half of 0.333 x 400 is 66.6, which is cut to 66 and not rounded to 67.
TEST_F(MahjongGameTest, TheBonusIsHalfTheBarTimesThePointsTruncated) {
    // Each case wins its own level: the store keeps a level's best score.
    const std::vector<std::tuple<double, int, int, int>> cases{{0.5, 400, 100, 1},
                                                               {0.333, 400, 66, 2}};
    for (const auto& [bar, points, bonus, level] : cases) {
        SCOPED_TRACE(bar);
        testsupport::PlatformState::resetTimeline();
        auto c = started(3, level);
        while (c->game->state()->board->piecesOnBoard > 2) c->removeNextPair();
        c->removeNextPair();
        // Points and bar are set after the last pair, which would have changed both, and before
        // the 700 ms step that reads them.
        c->game->state()->points = points;
        // Without drain, the bar keeps the exact value set next until the bonus is worked out.
        testsupport::MatchState::setDownPerSecond(*c->timer, 0);
        c->timer->setTimeLeft(bar);
        step(900);
        ASSERT_EQ(c->count(GameEvent::GAME_FINISHED), 1);
        const auto result = c->lastValue<GameEvent::GameFinished>().value();
        EXPECT_EQ(result.bonus, bonus);
        EXPECT_EQ(c->player->getLevelScore(3, level), points + bonus);
    }
}

// After a shuffle there is nothing left to undo, although the pair removed before it stays off the
// board. highlightUsed() stays true once the highlight has been on, whatever highlight() says now,
// and both switches send an event.
TEST_F(MahjongGameTest, ShuffleEmptiesTheUndoStackAndHighlightIsRemembered) {
    auto c = started();
    c->removeNextPair();
    c->game->shuffle();
    EXPECT_FALSE(c->game->canUndo());
    EXPECT_EQ(c->count(GameEvent::SHUFFLE), 1);
    EXPECT_EQ(c->game->state()->board->piecesOnBoard, 18);

    c->game->setHighlight(true);
    c->game->setHighlight(false);
    EXPECT_TRUE(c->game->highlightUsed());
    EXPECT_FALSE(c->game->highlight());
    EXPECT_EQ(c->count(GameEvent::CHANGE_HIGHLIGHT_TILES), 2);
}

// Easy has 60 levels, so the provider gives null for 61. The game then keeps its null state,
// announces nothing and leaves a line in the log.
TEST_F(MahjongGameTest, AMissingLevelStartsNothing) {
    auto c = std::make_unique<Components>();
    c->game->startMatch(1, 61);
    EXPECT_EQ(c->game->state(), nullptr);
    EXPECT_EQ(c->count(GameEvent::GAME_STARTED), 0);
    EXPECT_TRUE(console_.contains("[MahjongGame] no level 61 of difficulty 1"));
}

// ---- the combo and the time bar around a match ----

TEST_F(MahjongGameTest, APauseInsideAChainDoesNotBreakIt) {
    auto c = started();
    for (int pair = 0; pair < 3; ++pair) {
        c->removeNextPair();
        step(1000);
    }
    step(3000);  // 4 s since pair 3
    c->bus->dispatchEvent(GameEvent(GameEvent::GAME_PAUSE));
    step(60000);
    c->bus->dispatchEvent(GameEvent(GameEvent::GAME_RESUME));
    // The pair comes 8.9 s of play after the last one, which would break the chain if the 4 s
    // before the pause still counted. The resume starts a new window, so this fourth pair in the
    // chain raises the multiplier to 2.
    step(4900);  // a whole 5 s window after the resume
    c->removeNextPair();
    EXPECT_EQ(c->combo->currentComboMultiplier(), 2u);
}

// Three pairs are counted but do not raise the multiplier yet. When the window runs out the count
// returns to 0 and a multiplier of 1 is sent. The window then starts over, so another five idle
// seconds send the same event again.
TEST_F(MahjongGameTest, AChainBreaksAfterFiveSecondsWithoutAPair) {
    auto c = started();
    for (int pair = 0; pair < 3; ++pair) c->removeNextPair();
    c->events.clear();
    step(5000);
    ASSERT_EQ(c->count(GameEvent::COMBO_MULTIPLIER_CHANGED), 1);
    EXPECT_EQ(c->lastValue<GameEvent::ComboMultiplierChanged>(), std::optional<unsigned>(1u));
    EXPECT_EQ(c->combo->countToStartCombo(), 0);
    step(5000);
    EXPECT_EQ(c->count(GameEvent::COMBO_MULTIPLIER_CHANGED), 2);
}

// Six pairs bring the multiplier to 8. The undo puts it back to 1 and the chain count to 0, so the
// next pair is worth the plain 10 points.
TEST_F(MahjongGameTest, UndoInsideAChainResetsTheMultiplier) {
    auto c = started();
    for (int pair = 0; pair < 6; ++pair) c->removeNextPair();
    EXPECT_EQ(c->combo->currentComboMultiplier(), 8u);
    c->game->undo();
    EXPECT_EQ(c->combo->currentComboMultiplier(), 1u);
    EXPECT_EQ(c->combo->countToStartCombo(), 0);
    const int before = c->game->points();
    c->removeNextPair();
    EXPECT_EQ(c->game->points(), before + 10);
}

// The reset is written to the file as well as made in memory. A start that reads the file
// afterwards finds a multiplier of 1, no freeze and a full bar of 1.
TEST_F(MahjongGameTest, ANewMatchResetsTheComboAndTheFreezeAndWritesThem) {
    auto c = started();
    for (int pair = 0; pair < 9; ++pair) c->removeNextPair();
    ASSERT_TRUE(c->combo->isFrozen());
    c->events.clear();
    c->game->startMatch(2, 8);
    EXPECT_EQ(c->count(GameEvent::COMBO_MULTIPLIER_CHANGED), 2);
    EXPECT_EQ(c->count(GameEvent::UNFREEZE_TIME), 1);
    EXPECT_FALSE(c->combo->isFrozen());
    // A process that dies now resumes neither the old chain nor the old bar.
    auto next = std::make_unique<Components>();
    EXPECT_EQ(next->saved->info().comboMultiplier, 1u);
    EXPECT_FALSE(next->saved->info().isFrozen);
    EXPECT_EQ(next->saved->info().timeLeft, 1);
}

// Each case acts two seconds into the freeze. Left alone, or with the combo reset, it ends 3000 ms
// later, five seconds in all. After a pause the time already spent is forgotten and a whole 5000
// ms runs from the resume.
TEST_F(MahjongGameTest, AFreezeLastsFiveSecondsAndAPauseHoldsItUntilAWholeDelayAfterResume) {
    struct Case {
        const char* what;
        std::function<void(Components&)> during;  // 2 s into the freeze
        double endsAfterMs;                       // of freeze time left from there
    };
    const std::vector<Case> cases = {
        {"nothing", [](Components&) {}, 3000},
        {"a reset of the combo",
         [](Components& c) { c.bus->dispatchEvent(GameEvent(GameEvent::RESET_COMBO)); }, 3000},
        {"a pause of a minute, then a resume",
         [](Components& c) {
             c.bus->dispatchEvent(GameEvent(GameEvent::GAME_PAUSE));
             step(60000);
             EXPECT_TRUE(c.combo->isFrozen()) << "a pause holds the freeze";
             c.bus->dispatchEvent(GameEvent(GameEvent::GAME_RESUME));
         },
         5000},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        testsupport::PlatformState::resetTimeline();
        auto c = started();
        for (int pair = 0; pair < 9; ++pair) c->removeNextPair();
        ASSERT_TRUE(c->combo->isFrozen());
        step(2000);
        k.during(*c);
        // Events sent while the case acted are dropped, so the counts below cover only the way to
        // the end of the freeze.
        c->events.clear();
        // One millisecond short of the end the freeze must still hold, and the next millisecond
        // must end it.
        step(k.endsAfterMs - 1);
        EXPECT_TRUE(c->combo->isFrozen());
        EXPECT_EQ(c->count(GameEvent::UNFREEZE_TIME), 0);
        step(1);
        EXPECT_FALSE(c->combo->isFrozen());
        EXPECT_EQ(c->count(GameEvent::UNFREEZE_TIME), 1);
    }
}

// The end event is sent straight onto the bus, without a match being played out. The answer is an
// UNFREEZE_TIME that carries true, which the tests of an ordinary unfreeze do not ask for.
TEST_F(MahjongGameTest, TheEndOfAMatchUnfreezesTheBarForGood) {
    auto c = started();
    c->events.clear();
    c->bus->dispatchEvent(GameEvent::GameFinished::make({100, 5}));
    ASSERT_NE(c->last(GameEvent::UNFREEZE_TIME), nullptr);
    EXPECT_EQ(c->lastValue<GameEvent::UnfreezeTime>(), std::optional<bool>(true));
}

// The freeze events are sent by hand here, so this tests the bar's answer to them and not the
// combo that normally sends them.
TEST_F(MahjongGameTest, UnfreezingStartsTheBarAgain) {
    auto c = started();
    step(1000);
    c->bus->dispatchEvent(GameEvent(GameEvent::FREEZE_TIME));
    const double frozen = c->timer->timeLeft();
    step(3000);
    EXPECT_DOUBLE_EQ(c->timer->timeLeft(), frozen);
    c->bus->dispatchEvent(GameEvent(GameEvent::UNFREEZE_TIME));
    step(3000);
    EXPECT_LT(c->timer->timeLeft(), frozen);
}

TEST_F(MahjongGameTest, AStartUnblocksTheReverseHighlightRightAfterAnnouncingIt) {
    auto c = started();
    const std::vector<std::string> types = c->types();
    // From here on this local name hides the fixture's started() for the rest of the test.
    const auto started = std::find(types.begin(), types.end(), GameEvent::GAME_STARTED);
    ASSERT_NE(started, types.end());
    // Makes sure that an event follows the start before the next line reads it.
    ASSERT_NE(started + 1, types.end());
    EXPECT_EQ(*(started + 1), GameEvent::UNBLOCK_REVERSE_HIGHLIGHT);
    EXPECT_EQ(c->count(GameEvent::UNBLOCK_REVERSE_HIGHLIGHT), 1);
}

// Uses the slab, because a pair has to be left after the freeze begins: the tenth pair, two
// seconds in, writes the match together with the 5000 - 2000 = 3000 ms still to run.
TEST_F(MahjongGameTest, AMatchSavedDuringAFreezeResumesItsRemainder) {
    {
        auto c = started(3, 4);
        for (int pair = 0; pair < 9; ++pair) c->removeNextPair();
        step(2000);
        c->removeNextPair();  // saves the remainder of the freeze: 3 s
    }
    testsupport::PlatformState::resetTimeline();
    auto c = std::make_unique<Components>();
    ASSERT_TRUE(c->saved->info().isFrozen);
    EXPECT_EQ(c->saved->info().freezeTimeLeft, 3000);
    c->timer->config(0.001, 0.01);
    c->game->continueMatch(c->saved->info().gameState, 3, 4);
    step(250);
    // The multiplier is back as soon as the match is announced, while the freeze follows a little
    // later, within the next 300 ms. From that step the saved 3000 ms run in full.
    EXPECT_EQ(c->combo->currentComboMultiplier(), 32u);
    EXPECT_EQ(c->count(GameEvent::FREEZE_TIME), 0);
    step(300);
    EXPECT_EQ(c->count(GameEvent::FREEZE_TIME), 1);
    EXPECT_EQ(c->sound->played, std::vector<std::string>{"ice"});
    step(2999);
    EXPECT_TRUE(c->combo->isFrozen());
    step(1);
    EXPECT_FALSE(c->combo->isFrozen());
    EXPECT_EQ(c->count(GameEvent::UNFREEZE_TIME), 1);
}

// The game and the combo hold their delayed steps: whichever step is waiting goes with them,
// and nothing is left to fall due on a gone object.
TEST_F(MahjongGameTest, AGameGoneWhileAStepWaitsLeavesNothingPending) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Components>()> wait;
        const char* notYet;  // the event the waiting step would send
    };
    // Builds a match that continues from a freeze and stops ms after continueMatch. At 100 ms the
    // start itself, due at 250, is still waiting; at 260 ms the match has started and the freeze
    // is what waits. The inner block destroys the first components before the file is read again.
    auto continued = [this](int difficulty, int level, double ms) {
        {
            auto first = started(difficulty, level);
            for (int pair = 0; pair < 9; ++pair) first->removeNextPair();
            step(2000);
            first->removeNextPair();  // a freeze runs: its remainder is saved with the pair
        }
        testsupport::PlatformState::resetTimeline();
        auto c = std::make_unique<Components>();
        c->timer->config(0.001, 0.01);
        c->game->continueMatch(c->saved->info().gameState, difficulty, level);
        step(ms);
        return c;
    };
    const std::vector<Case> cases = {
        {"a continued match waiting for its start", [&] { return continued(3, 4, 100); },
         GameEvent::GAME_STARTED},
        {"a resumed freeze waiting for its remainder", [&] { return continued(3, 4, 260); },
         GameEvent::FREEZE_TIME},
        {"a win waiting for its score",
         [this] {
             auto c = started();
             playToTheLastPair(*c);
             return c;
         },
         GameEvent::GAME_FINISHED},
        {"a win waiting for its end",
         [this] {
             auto c = started();
             playToTheLastPair(*c);
             // Lands between the two steps of a win: the score was stored at 700 ms, and the
             // announcement at 900 ms is still to come.
             step(750);
             return c;
         },
         GameEvent::GAME_FINISHED},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        testsupport::PlatformState::resetTimeline();
        auto c = k.wait();
        ASSERT_FALSE(HasFatalFailure());
        // Shows that the step is still waiting when the components are destroyed. Had it run
        // already, the check below would prove nothing.
        EXPECT_EQ(c->count(k.notYet), 0);
        c.reset();
        // The timeline gives infinity when no call is scheduled. A step that outlived its owner
        // would show up as a finite time.
        EXPECT_EQ(runtime::Timeline::instance().msUntilNextCall(),
                  std::numeric_limits<double>::infinity());
    }
}

TEST_F(MahjongGameTest, ASavedFreezeWithoutARemainderCountsAsExpired) {
    {
        auto c = started(3, 5);
        for (int pair = 0; pair < 9; ++pair) c->removeNextPair();
        ASSERT_TRUE(c->combo->isFrozen());
    }
    // Reads the record back through a store of its own and returns a copy, which each case below
    // changes in one field.
    const SavedGameStoredData frozen = [] {
        auto store = testsupport::FreshStores::savedGame();
        store->postConstruct();
        return store->info();
    }();
    ASSERT_TRUE(frozen.isFrozen);
    // Zero, a negative number and not-a-number. The last compares false with everything, so a
    // plain check for zero or less would let it pass as time left.
    for (double remainder : {0.0, -250.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(remainder);
        testsupport::PlatformState::resetTimeline();
        SavedGameStoredData record = frozen;
        record.freezeTimeLeft = remainder;
        // Overwrites the match file in the store's own encoding, so the next Components loads the
        // changed record just as it would load a real one.
        ASSERT_TRUE(runtime::Storage::instance().writeAtomic(LocalFileSavedGame::FILE_NAME,
                                                             LocalFileSavedGame::encode(record)));
        auto c = std::make_unique<Components>();
        ASSERT_TRUE(c->saved->hasSavedGame());
        c->timer->config(0.001, 0.01);
        c->game->continueMatch(c->saved->info().gameState, 3, 5);
        step(1000);
        // The expired freeze is closed and not started: one unfreeze, no freeze and no ice sound.
        // The multiplier that came with it falls back to 1, and the cleared flag is written to the
        // saved record.
        EXPECT_FALSE(c->combo->isFrozen());
        EXPECT_EQ(c->count(GameEvent::FREEZE_TIME), 0);
        EXPECT_EQ(c->count(GameEvent::UNFREEZE_TIME), 1);
        EXPECT_TRUE(c->sound->played.empty());
        EXPECT_EQ(c->combo->currentComboMultiplier(), 1u);
        EXPECT_FALSE(c->saved->info().isFrozen);
    }
}

// A bar set above 1 is held at 1.
TEST_F(MahjongGameTest, TimeBarLimitsAndStars) {
    auto c = started();
    c->timer->setTimeLeft(1.2);
    EXPECT_EQ(c->timer->timeLeft(), 1);
    // The limits belong to the lower rating: 0.67 earns three stars but 0.66 two, and 0.34 earns
    // two but 0.33 one. Even a nearly empty bar gives one star.
    const std::vector<std::pair<double, int>> stars{{1.2, 3},  {0.67, 3}, {0.66, 2},
                                                    {0.34, 2}, {0.33, 1}, {0.01, 1}};
    for (const auto& [bar, expected] : stars) {
        SCOPED_TRACE(bar);
        auto m = started();
        m->timer->setTimeLeft(bar);
        GameEvent finished = GameEvent::GameFinished::make({100, 5});
        m->bus->dispatchEvent(finished);
        const auto score = m->lastValue<GameEvent::FinalScore>().value();
        EXPECT_EQ(score.stars, expected);
        EXPECT_EQ(score.points, 100);
        EXPECT_EQ(score.bonus, 5);
        EXPECT_EQ(m->timer->timeLeft(), 1) << "the bar is full again for the next match";
    }
}

TEST_F(MahjongGameTest, AnEmptyBarIsSilentAndAPairFillsItAgain) {
    auto c = started();
    int barChanges = 0;
    c->bus->addEventListener(GameEvent::TIMER_BAR_CHANGE, [&](events::Event&) { ++barChanges; })
        .release();
    // So little time is left that the bar runs out within the step. It has to stop at exactly 0
    // and not go below.
    c->timer->setTimeLeft(0.0005);
    step(300);
    EXPECT_EQ(c->timer->timeLeft(), 0);
    // Set back to zero only now, so that the change which emptied the bar is not counted as one
    // sent by an empty bar.
    barChanges = 0;
    step(3000);
    EXPECT_EQ(barChanges, 0) << "an empty bar sends nothing";
    EXPECT_EQ(c->timer->timeLeft(), 0);
    EXPECT_NE(c->game->state(), nullptr) << "the match goes on";
    c->removeNextPair();
    // The pair adds its 0.01 to an empty bar, so the sum is 0.01 itself.
    EXPECT_DOUBLE_EQ(c->timer->timeLeft(), 0.01);
    step(300);
    EXPECT_GT(barChanges, 0) << "a bar with time in it moves again";
}

TEST_F(MahjongGameTest, TheBarWaitsWhileThePauseMenuIsShown) {
    auto c = started();
    step(3000);
    const double bar = c->timer->timeLeft();
    c->bus->dispatchEvent(GameEvent(GameEvent::GAME_PAUSE));
    // While this flag is set, a resume event does not start the bar. The first resume below finds
    // it set and the bar stays put; the second comes after it is cleared and the bar runs.
    c->timer->screenState->IN_PAUSE_SCREENS = true;
    c->bus->dispatchEvent(GameEvent(GameEvent::GAME_RESUME));  // the app came back to the menu
    step(3000);
    EXPECT_DOUBLE_EQ(c->timer->timeLeft(), bar);
    c->timer->screenState->IN_PAUSE_SCREENS = false;
    c->bus->dispatchEvent(GameEvent(GameEvent::GAME_RESUME));  // the menu closed
    step(3000);
    EXPECT_LT(c->timer->timeLeft(), bar);
}

}  // namespace

namespace {

// A pause sent while "gameStarted" is being handled (the zoom tutorial opens there) holds the
// bar and the combo until "gameResume", whatever the order of that event's handlers, with the
// bar's rates set (and its tick started) before or after the pause.
TEST_F(MahjongGameTest, APauseSentDuringTheMatchStartHoldsTheClocksInAnyOrder) {
    // The two flags place the pause and the rates before or after the handlers of the combo and
    // the timer, which gives the four orders named in the table.
    struct Case {
        const char* name;
        bool pauseFirst;
        bool configFirst;
    };
    const std::vector<Case> cases = {
        {"pause, clocks, rates", true, false},
        {"clocks, pause, rates", false, false},
        {"rates, pause, clocks", true, true},
        {"rates, clocks, pause", false, true},
    };
    for (const auto& c : cases) {
        Components parts;
        // The match's components on a bus of their own, with the pause and the bar's set-up
        // placed around their handlers as the case says.
        auto bus = std::make_shared<events::EventDispatcher>();
        // The constructor already wired the parts to a first bus. Pointing their dispatchers at
        // this one sends the match's events past those handlers, so that only the order built
        // below counts.
        parts.game->dispatcher = bus;
        parts.combo->dispatcher = bus;
        parts.timer->dispatcher = bus;
        // Sends the pause from inside a GAME_STARTED handler, so one dispatch is nested in the
        // other.
        auto pause = [&bus](events::Event&) {
            bus->dispatchEvent(GameEvent(GameEvent::GAME_PAUSE));
        };
        auto rates = [&parts](events::Event&) { parts.timer->config(0.001, 0.01); };
        // Handlers are meant to run in the order they are added, so each of the four lines around
        // the wiring takes effect in only some of the cases.
        if (c.configFirst) bus->addEventListener(GameEvent::GAME_STARTED, rates).release();
        if (c.pauseFirst) bus->addEventListener(GameEvent::GAME_STARTED, pause).release();
        testsupport::wireHandlers(parts.combo, *bus);
        testsupport::wireHandlers(parts.timer, *bus);
        if (!c.pauseFirst) bus->addEventListener(GameEvent::GAME_STARTED, pause).release();
        if (!c.configFirst) bus->addEventListener(GameEvent::GAME_STARTED, rates).release();

        // The match before was left paused (from the pause menu), which the new one forgets.
        bus->dispatchEvent(GameEvent(GameEvent::GAME_PAUSE));
        parts.game->startMatch(2, 7);
        // A multiplier above 1 makes a running combo visible: if its five-second window were
        // counting, the 16 seconds below would put it back to 1.
        parts.combo->setCurrentComboMultiplier(2);
        step(16000);
        EXPECT_DOUBLE_EQ(parts.timer->timeLeft(), 1) << c.name;
        EXPECT_EQ(parts.combo->currentComboMultiplier(), 2u) << c.name;

        bus->dispatchEvent(GameEvent(GameEvent::GAME_RESUME));
        // Six seconds pass the combo's window after the resume, so both clocks must now show that
        // they run.
        step(6000);
        EXPECT_LT(parts.timer->timeLeft(), 1) << c.name;
        EXPECT_EQ(parts.combo->currentComboMultiplier(), 1u) << c.name;
    }
}

// A pause left without its resume (the pause menu's restart and leave) ends with its match:
// the next match's clocks run.
TEST_F(MahjongGameTest, APauseOfTheMatchBeforeDoesNotHoldTheNextOne) {
    // The pause is never answered by a resume. If it outlived its match, the bar would still be
    // full and the multiplier still 2 after the six seconds below.
    auto c = started();
    c->bus->dispatchEvent(GameEvent(GameEvent::GAME_PAUSE));
    c->game->startMatch(2, 8);
    c->timer->config(0.001, 0.01);
    c->combo->setCurrentComboMultiplier(2);
    step(6000);
    EXPECT_LT(c->timer->timeLeft(), 1);
    EXPECT_EQ(c->combo->currentComboMultiplier(), 1u);
}

}  // namespace
