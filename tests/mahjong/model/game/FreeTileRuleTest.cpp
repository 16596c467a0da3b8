/*
 * Checks the rule that decides whether a tile may be taken, and the helpers around it for reading
 * cells, listing free pieces and shuffling. A small fixture turns a list of coordinates into both
 * a grid and a piece list that share the same objects, as the rule reads the grid while the tests
 * address pieces by their place in the list. The positions are a table of named cases run by one
 * parameterized test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "mahjong/MahjongUtils.h"
#include "support/PlatformState.h"
#include "support/TestNames.h"

namespace {

// Coordinates count half tiles: a tile is two columns wide and two rows high, so direct neighbours
// in a row differ by 2 in x.
struct Placed {
    int layer, x, y;
};

/// A grid of `layers` layers, each 16 rows of 32 columns, holding the given pieces.
struct Fixture {
    PieceGrid grid;
    PieceList pieces;
    explicit Fixture(const std::vector<Placed>& placed, int layers = 3) {
        // The grid is indexed by layer, then row, then column, so y comes before x, unlike in
        // Placed.
        grid.assign(layers, std::vector<std::vector<MahjongPiecePtr>>(
                                16, std::vector<MahjongPiecePtr>(32)));
        for (const auto& p : placed) {
            auto piece = std::make_shared<MahjongPiece>();
            piece->layer = p.layer;
            piece->indexX = p.x;
            piece->indexY = p.y;
            // The id equals the index in the list, which lets a test name a piece by its place in
            // the case.
            piece->id = static_cast<int>(pieces.size());
            grid[p.layer][p.y][p.x] = piece;
            pieces.push_back(piece);
        }
    }
    bool isFree(std::size_t i) const { return MahjongUtils::canRemovePiece(grid, pieces[i]); }
};

struct RuleCase {
    const char* name;
    std::vector<Placed> pieces;
    std::vector<bool> free;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeTileRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FreeTileRuleTest, DecidesWhichPiecesAreFree) {
    const auto& c = GetParam();
    Fixture f(c.pieces);
    for (std::size_t i = 0; i < c.free.size(); ++i) {
        EXPECT_EQ(f.isFree(i), c.free[i]) << c.name << ", piece " << i;
    }
}

// A side counts as closed when a neighbour stands two columns away and at most one row up or down.
// For a piece at x 4, y 4, the tiles at (2, 3) and (6, 5) close both sides, while (2, 2) and (6,
// 6) leave both open. The names contain spaces and punctuation, which GoogleTest does not accept,
// so the last argument converts them.
INSTANTIATE_TEST_SUITE_P(
    Positions, FreeTileRuleTest,
    ::testing::Values(
        RuleCase{"a row: only the ends are free",
                 {{0, 0, 2}, {0, 2, 2}, {0, 4, 2}, {0, 6, 2}},
                 {true, false, false, true}},
        RuleCase{"half-tile neighbours close no side", {{0, 0, 2}, {0, 1, 4}}, {true, true}},
        RuleCase{"neighbours one row up or down close the side",
                 {{0, 4, 4}, {0, 2, 3}, {0, 6, 5}},
                 {false, true, true}},
        RuleCase{"neighbours two rows away do not",
                 {{0, 4, 4}, {0, 2, 2}, {0, 6, 6}},
                 {true, true, true}},
        RuleCase{
            "row 0 and the last row test no missing row", {{0, 4, 0}, {0, 4, 15}}, {true, true}},
        RuleCase{"covered by a tile offset by half a tile", {{0, 4, 4}, {1, 5, 3}}, {false, true}},
        RuleCase{"not covered by a tile a whole tile aside", {{0, 4, 4}, {1, 6, 4}}, {true, true}},
        RuleCase{"only the next layer up covers", {{0, 4, 4}, {2, 4, 4}}, {true, true}},
        RuleCase{"the top layer is never covered", {{2, 0, 0}}, {true}},
        RuleCase{"covered and open on both sides", {{0, 4, 4}, {1, 4, 4}}, {false, true}}),
    [](const auto& info) { return testsupport::testName(info.param.name); });

TEST(MahjongUtilsTest, CellsOutsideTheGridAreEmptyAndMissingPiecesNeverFree) {
    Fixture f({{0, 0, 0}}, 1);
    EXPECT_EQ(MahjongUtils::cellAt(f.grid, -1, 0, 0), nullptr);
    EXPECT_EQ(MahjongUtils::cellAt(f.grid, 1, 0, 0), nullptr);
    EXPECT_EQ(MahjongUtils::cellAt(f.grid, 0, 99, 0), nullptr);
    EXPECT_EQ(MahjongUtils::cellAt(f.grid, 0, 0, -2), nullptr);
    EXPECT_FALSE(MahjongUtils::canRemovePiece(f.grid, nullptr));
    // A piece whose neighbours would lie outside the grid is free.
    EXPECT_TRUE(MahjongUtils::canRemovePiece(f.grid, f.pieces[0]));
}

// The piece at x 2 has neighbours on both sides and is left out. The slot emptied in the list is
// skipped although its piece still stands in the grid, so the list decides which pieces are
// considered.
TEST(MahjongUtilsTest, RemovablePiecesKeepListOrderAndSkipEmptySlots) {
    Fixture f({{0, 0, 0}, {0, 2, 0}, {0, 4, 0}, {0, 10, 0}});
    PieceList list = f.pieces;
    list[3] = nullptr;  // a removed piece leaves its slot empty
    PieceList free = MahjongUtils::setRemovablePieces(f.grid, list);
    ASSERT_EQ(free.size(), 2u);
    EXPECT_EQ(free[0]->id, 0);
    EXPECT_EQ(free[1]->id, 2);
}

TEST(MahjongUtilsTest, ShuffleArrayDrawsFromTheWholeListAtEveryPosition) {
    std::vector<int> empty;
    MahjongUtils::shuffleArray(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    MahjongUtils::shuffleArray(one);
    EXPECT_EQ(one, std::vector<int>{7});

    // Draws 0.9, 0.0, 0.5 on [a, b, c]: i=0 swaps with 2 (c b a), i=1 with 0 (b c a), i=2 with 1.
    auto source =
        std::make_shared<runtime::SequenceRandomSource>(std::vector<double>{0.9, 0.0, 0.5});
    testsupport::PlatformState::setRandomSource(source);
    std::vector<char> v{'a', 'b', 'c'};
    MahjongUtils::shuffleArray(v);
    EXPECT_EQ(v, (std::vector<char>{'b', 'a', 'c'}));
    EXPECT_EQ(source->drawn(), 3u);
    // The scripted source holds just three values and is shared by the whole process, so it must
    // not stay behind for the next test.
    testsupport::PlatformState::setRandomSource(nullptr);
}

}  // namespace
