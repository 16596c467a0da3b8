/*
 * Checks how a board is built from a level map, dealt so that it can be solved, and shuffled
 * during play. Levels are drawn as rows of text, and the random source is seeded before each deal
 * so that a failure can be repeated. The deal is judged through the order stored in each piece:
 * taking the pairs in that order must work down to the last one. The shuffle tests rearrange a
 * board by hand, and then have to bring the grid, the piece list and the free list back into
 * agreement before they call shuffle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "mahjong/model/game/MahjongBoard.h"
#include "platform/runtime/Random.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

// Each 'X' becomes a 1, a '7' becomes a 7 and other characters become 0. The layer count is raised
// with each layer added, so it agrees with the map.
MahjongLevelPtr levelFromRows(const std::vector<std::vector<std::string>>& layers, int unique) {
    auto level = std::make_shared<MahjongLevel>();
    level->uniqueTiles = unique;
    for (const auto& rows : layers) {
        std::vector<std::vector<int>> layer;
        for (const auto& row : rows) {
            std::vector<int> cells;
            for (char ch : row) cells.push_back(ch == 'X' ? 1 : (ch == '7' ? 7 : 0));
            layer.push_back(cells);
        }
        level->map.push_back(layer);
        ++level->layers;
    }
    return level;
}

/// A small pyramid of 12 + 6 + 2 tiles on three layers.
MahjongLevelPtr pyramid() {
    // The second layer is shifted by one column and one row against the first, so each of its
    // tiles rests on the corners of four tiles below.
    return levelFromRows({{"X.X.X.X.", "........", "X.X.X.X.", "........", "X.X.X.X."},
                          {"........", ".X.X.X..", "........", ".X.X.X..", "........"},
                          {"........", "........", "..X.X...", "........", "........"}},
                         5);
}

// Replaces the random source of the whole process, so it has to be called before the board is
// built; TearDown takes it out again.
void seed(std::uint64_t s) {
    testsupport::PlatformState::setRandomSource(std::make_shared<runtime::MersenneRandomSource>(s));
}

/// Removes pairs in deal order and checks every pair is equal and free when taken.
void expectPlayableInDealOrder(MahjongBoard& board) {
    // Uses addedToBoardAt as an index, so the values must run from 0 to the number of pieces less
    // one without repeats. The caller checks that first.
    std::vector<MahjongPiecePtr> byOrder(board.pieces.size());
    for (const auto& p : board.pieces) byOrder[static_cast<std::size_t>(p->addedToBoardAt)] = p;
    for (std::size_t k = 0; k + 1 < byOrder.size(); k += 2) {
        const auto& a = byOrder[k];
        const auto& b = byOrder[k + 1];
        ASSERT_EQ(a->value, b->value) << "pair " << k / 2;
        // Both pieces are tested before either is taken away, since a pair counts only if both are
        // free at the same moment. Taking them clears the board's own grid, so the board is used
        // up afterwards.
        ASSERT_TRUE(MahjongUtils::canRemovePiece(board.piecesLayerMap, a)) << "pair " << k / 2;
        ASSERT_TRUE(MahjongUtils::canRemovePiece(board.piecesLayerMap, b)) << "pair " << k / 2;
        board.piecesLayerMap[a->layer][a->indexY][a->indexX] = nullptr;
        board.piecesLayerMap[b->layer][b->indexY][b->indexX] = nullptr;
    }
}

class MahjongBoardTest : public ::testing::Test {
protected:
    void TearDown() override { testsupport::PlatformState::setRandomSource(nullptr); }
};

TEST_F(MahjongBoardTest, BuildsPiecesInLayerRowColumnOrderSharedWithTheGrid) {
    seed(1);
    MahjongBoard board;
    board.setLevelAndGenerateBoard(levelFromRows({{"X.X.X7", "......"}, {".X....", "......"}}, 2));
    ASSERT_EQ(board.totalPieces, 4u);
    EXPECT_EQ(board.piecesOnBoard, 4u);
    // Each row is layer, column, row. Ids run through the columns of layer 0 first and then go on
    // to layer 1.
    const int expected[][3] = {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {1, 1, 0}};
    for (int id = 0; id < 4; ++id) {
        const auto& p = board.pieces[static_cast<std::size_t>(id)];
        EXPECT_EQ(p->id, id);
        EXPECT_EQ(p->layer, expected[id][0]);
        EXPECT_EQ(p->indexX, expected[id][1]);
        EXPECT_EQ(p->indexY, expected[id][2]);
        EXPECT_EQ(board.piecesLayerMap[p->layer][p->indexY][p->indexX].get(), p.get());
    }
    EXPECT_EQ(board.piecesLayerMap[0][0][5], nullptr);  // a 7 is not a tile
    // The free list holds the same objects, in id order.
    for (std::size_t i = 1; i < board.removablePieces.size(); ++i) {
        EXPECT_LT(board.removablePieces[i - 1]->id, board.removablePieces[i]->id);
    }
    for (const auto& p : board.removablePieces) EXPECT_EQ(board.pieces[p->id].get(), p.get());
}

// Three tiles cannot form pairs, so the board throws instead of dealing.
TEST_F(MahjongBoardTest, RefusesAMapWithAnOddNumberOfTiles) {
    MahjongBoard board;
    try {
        board.setLevelAndGenerateBoard(levelFromRows({{"X.X.X."}}, 1));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Invalid level map - odd number of pieces");
    }
}

TEST_F(MahjongBoardTest, FirstDealIsSolvableInItsOwnOrderOnManySeeds) {
    for (std::uint64_t s = 1; s <= 300; ++s) {
        seed(s);
        MahjongBoard board;
        board.setLevelAndGenerateBoard(pyramid());
        ASSERT_EQ(board.pieces.size(), 20u);
        std::set<int> orders;
        std::map<int, int> faceCounts;
        for (const auto& p : board.pieces) {
            orders.insert(p->addedToBoardAt);
            ++faceCounts[p->value];
            ASSERT_GE(p->value, 0);
            ASSERT_LT(p->value, 5);
        }
        // Twenty different values with 19 as the highest; the walk through the deal order below
        // relies on this to index its list.
        ASSERT_EQ(orders.size(), 20u);
        ASSERT_EQ(*orders.rbegin(), 19);
        for (const auto& [face, count] : faceCounts) ASSERT_EQ(count % 2, 0) << "face " << face;
        // 10 pairs over 5 faces, given cyclically: every face on exactly two pairs.
        EXPECT_EQ(faceCounts.size(), 5u);
        expectPlayableInDealOrder(board);
    }
}

TEST_F(MahjongBoardTest, FaceListRepeatsTheFacesCyclically) {
    // 8 tiles with 3 faces: the pairs get 0, 1, 2, 0.
    for (std::uint64_t s = 1; s <= 20; ++s) {
        seed(s);
        MahjongBoard board;
        board.setLevelAndGenerateBoard(levelFromRows({{"X.X.X.X.", "........", "X.X.X.X."}}, 3));
        std::map<int, int> counts;
        for (const auto& p : board.pieces) ++counts[p->value];
        // The seed changes where the faces lie, not how many there are: face 0 is given to two
        // pairs and so to four tiles.
        EXPECT_EQ(counts, (std::map<int, int>{{0, 4}, {1, 2}, {2, 2}}));
    }
}

TEST_F(MahjongBoardTest, InGameShuffleCompactsAndDealsTheDistinctFacesLeft) {
    seed(3);
    MahjongBoard board;
    board.setLevelAndGenerateBoard(
        levelFromRows({{"X.X.X.X.X.X.X.X.", "................", "X.X.X.X.X.X.X.X."}}, 8));
    // Leave six pieces with faces 7, 7, 3, 3, 3, 3 in id order, with empty slots between.
    const std::vector<int> keep{1, 4, 6, 9, 12, 15};
    const std::vector<int> faces{7, 7, 3, 3, 3, 3};
    for (std::size_t i = 0; i < board.pieces.size(); ++i) {
        // The place of an id in keep selects its face in the parallel list, so id 4, the second
        // entry, gets the second 7.
        auto it = std::find(keep.begin(), keep.end(), static_cast<int>(i));
        auto& p = board.pieces[i];
        // A removed piece has to leave both the grid and the list. If it stayed in the grid, it
        // would still block its neighbours.
        if (it == keep.end()) {
            board.piecesLayerMap[p->layer][p->indexY][p->indexX] = nullptr;
            p = nullptr;
        } else {
            p->value = faces[static_cast<std::size_t>(it - keep.begin())];
        }
    }
    // The pieces were taken behind the board's back, so its count and its free list are brought up
    // to date by hand before the shuffle.
    board.piecesOnBoard = 6;
    board.removablePieces = MahjongUtils::setRemovablePieces(board.piecesLayerMap, board.pieces);
    // Raw pointers are enough to compare identity, since the board goes on owning the pieces.
    std::vector<MahjongPiece*> before;
    for (const auto& p : board.pieces) {
        if (p) before.push_back(p.get());
    }

    board.shuffle(true);

    ASSERT_EQ(board.pieces.size(), 6u);
    std::map<int, int> counts;
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(board.pieces[i].get(), before[i]);  // former order kept
        EXPECT_EQ(board.pieces[i]->id, static_cast<int>(i));
        ++counts[board.pieces[i]->value];
    }
    // The distinct faces 7, 3 repeat to 7, 3, 7: four sevens and two threes.
    EXPECT_EQ(counts, (std::map<int, int>{{3, 2}, {7, 4}}));
    // The total still tells how many tiles the level began with; a shuffle does not lower it.
    EXPECT_EQ(board.totalPieces, 16u);
    EXPECT_EQ(board.piecesOnBoard, 6u);
    EXPECT_EQ(board.removablePieces,
              MahjongUtils::setRemovablePieces(board.piecesLayerMap, board.pieces));
}

// With two pieces stacked, no exchange of faces can free the lower one, so the shuffle changes
// their places. The upper piece drops to layer 0 in its own column, and the lower one moves two
// columns aside: left from column 4, and right from columns 2 and 0.
TEST_F(MahjongBoardTest, TwoPiecesOneOnTheOtherAreLaidSideBySide) {
    struct Case {
        int x;
        int expectedFirstX;
    };
    for (const Case c : {Case{4, 2}, Case{2, 4}, Case{0, 2}}) {
        seed(5);
        MahjongBoard board;
        std::string row0(8, '.');
        row0[static_cast<std::size_t>(c.x)] = 'X';
        board.setLevelAndGenerateBoard(levelFromRows({{row0, "........"}, {row0, "........"}}, 1));
        ASSERT_EQ(board.removablePieces.size(), 2u) << "the first deal already laid them out";
        // Put them back one on the other and shuffle in game.
        auto first = board.pieces[0];
        auto second = board.pieces[1];
        // A new empty grid of two layers, two rows and eight columns; the old one still holds the
        // pieces at the places the first deal gave them.
        board.piecesLayerMap = PieceGrid(
            2, std::vector<std::vector<MahjongPiecePtr>>(2, std::vector<MahjongPiecePtr>(8)));
        first->layer = 0;
        first->indexX = c.x;
        second->layer = 1;
        second->indexX = c.x;
        board.piecesLayerMap[0][0][c.x] = first;
        board.piecesLayerMap[1][0][c.x] = second;
        board.removablePieces =
            MahjongUtils::setRemovablePieces(board.piecesLayerMap, board.pieces);
        // Confirms the starting position: only the upper piece is free, which is the situation
        // this test is about.
        ASSERT_EQ(board.removablePieces.size(), 1u);

        board.shuffle(true);

        EXPECT_EQ(first->layer, 0);
        EXPECT_EQ(second->layer, 0);
        EXPECT_EQ(first->indexX, c.expectedFirstX);
        EXPECT_EQ(second->indexX, c.x);
        EXPECT_EQ(board.piecesLayerMap[0][0][c.expectedFirstX].get(), first.get());
        EXPECT_EQ(board.piecesLayerMap[1][0][c.x], nullptr);
        EXPECT_EQ(board.removablePieces.size(), 2u);
        EXPECT_EQ(first->value, second->value);
    }
}

TEST_F(MahjongBoardTest, ALoneFreePieceMovesBeyondAllOthersAndTheGridGrows) {
    seed(9);
    MahjongBoard board;
    // A column of three stacked tiles beside two more: build, then stack by hand.
    board.setLevelAndGenerateBoard(levelFromRows({{"X.X.X.X.", "........"}}, 2));
    for (auto& layer : board.piecesLayerMap) {
        for (auto& row : layer) std::fill(row.begin(), row.end(), nullptr);
    }
    // Layer 0 has just been emptied, so the added layers are empty copies of it with the same
    // number of rows and columns.
    board.piecesLayerMap.resize(4, board.piecesLayerMap[0]);
    for (int i = 0; i < 4; ++i) {
        auto& p = board.pieces[static_cast<std::size_t>(i)];
        p->layer = i;
        p->indexX = 6;
        p->indexY = 0;
        board.piecesLayerMap[i][0][6] = p;
    }
    board.removablePieces = MahjongUtils::setRemovablePieces(board.piecesLayerMap, board.pieces);
    // In a single stack only the top piece is free. One free piece can form no pair, so the
    // shuffle has to move it.
    ASSERT_EQ(board.removablePieces.size(), 1u);
    auto lone = board.removablePieces[0];
    ASSERT_EQ(lone->layer, 3);

    board.shuffle(true);

    // The others stand at column 6, row 0: the lone piece goes to column 8, row 2 of layer 0,
    // beyond the 8 columns and 2 rows the map gave the grid.
    EXPECT_EQ(lone->layer, 0);
    EXPECT_EQ(lone->indexX, 8);
    EXPECT_EQ(lone->indexY, 2);
    // A tile covers two rows and two columns. At row 2 and column 8 it reaches row 3 and column 9,
    // which takes at least 4 rows and 10 columns, and that must hold on each layer.
    ASSERT_GE(board.piecesLayerMap[0].size(), 4u);
    for (const auto& layer : board.piecesLayerMap) {
        for (const auto& row : layer) EXPECT_GE(row.size(), 10u);
    }
    EXPECT_EQ(board.piecesLayerMap[0][2][8].get(), lone.get());
    EXPECT_EQ(board.piecesLayerMap[3][0][6], nullptr);
    EXPECT_TRUE(MahjongUtils::canRemovePiece(board.piecesLayerMap, lone));
}

TEST_F(MahjongBoardTest, ADealThatNeverSucceedsEndsAtTheBoundAndIsLogged) {
    // A tower of four: the lone free top is moved aside, the next pair is forced, and the last
    // two always stand one on the other, so no first deal can succeed.
    seed(11);
    // Has to exist before the deal, as the message is written while the board is being built.
    testsupport::ConsoleCapture console;
    MahjongBoard board;
    board.setLevelAndGenerateBoard(levelFromRows({{"X."}, {"X."}, {"X."}, {"X."}}, 2));
    // The attempt count stands at the bound itself, so the loop ended by giving up and not by
    // finding a deal.
    EXPECT_EQ(board.lastDealAttempts(), MahjongBoard::kMaxDealAttempts);
    std::set<int> orders;
    for (const auto& p : board.pieces) orders.insert(p->addedToBoardAt);
    // Even the deal that was given up leaves a complete board: four distinct places in the order,
    // and equal faces within each pair.
    EXPECT_EQ(orders, (std::set<int>{0, 1, 2, 3}));
    std::map<int, int> byOrder;
    for (const auto& p : board.pieces) byOrder[p->addedToBoardAt] = p->value;
    EXPECT_EQ(byOrder[0], byOrder[1]);
    EXPECT_EQ(byOrder[2], byOrder[3]);
    EXPECT_TRUE(console.contains("no solvable deal after"));
}

}  // namespace
