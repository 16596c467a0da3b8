// The 390 packaged levels: the validator over every record, the provider's rules, and the
// first deal of every level on many seeds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "LevelValidator.h"
#include "mahjong/assets/EmbeddedLevels.h"
#include "mahjong/model/game/MahjongBoard.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
#include "platform/runtime/Random.h"
#include "support/PlatformState.h"

namespace {

// The tests share this one instance, so a test that changes a kept level must put it back.
EmbeddedLevelProvider& provider() {
    return EmbeddedLevelProvider::instance();
}

// Collects complete levels. The lists keep theirs without maps, so each one is fetched again
// through getLevel, whose numbers start at 1. The difficulty must be 1 to 3, since getLevels gives
// null for others.
std::vector<MahjongLevel> allOf(unsigned difficulty) {
    std::vector<MahjongLevel> levels;
    auto list = provider().getLevels(difficulty);
    for (std::size_t n = 1; n <= list->size(); ++n) {
        levels.push_back(*provider().getLevel(difficulty, static_cast<unsigned>(n)));
    }
    return levels;
}

TEST(EmbeddedLevelsTest, EveryRecordPassesTheValidator) {
    EXPECT_EQ(EmbeddedLevels::all().size(), 390u);
    auto easy = allOf(1);
    auto medium = allOf(2);
    auto hard = allOf(3);
    for (const auto* list : {&easy, &medium, &hard}) {
        for (const auto& level : *list) {
            for (const auto& problem : LevelValidator::check(level)) {
                // ADD_FAILURE does not stop the test, so one run reports the problems of every
                // level.
                ADD_FAILURE() << EmbeddedLevelProvider::assetName(level.difficulty,
                                                                  level.identifier)
                              << ": " << problem;
            }
        }
    }
    // Rules that span levels need the three lists together, after the checks of single levels.
    for (const auto& problem : LevelValidator::checkSet(easy, medium, hard))
        ADD_FAILURE() << problem;
}

TEST(EmbeddedLevelsTest, DifficultyRampsAcrossTheLists) {
    // Mean number of tiles per level. The lists differ in length (60, 165 and 165), so plain sums
    // would not compare. An empty list would give NaN, which fails the comparisons below.
    auto tilesOf = [](const std::vector<MahjongLevel>& list) {
        long sum = 0;
        for (const auto& l : list) sum += l.totalTiles;
        return static_cast<double>(sum) / static_cast<double>(list.size());
    };
    auto easy = allOf(1);
    auto medium = allOf(2);
    auto hard = allOf(3);
    EXPECT_LT(tilesOf(easy), tilesOf(medium));
    EXPECT_LT(tilesOf(medium), tilesOf(hard));
    // Easy levels give every face to one pair: a player can never be stuck.
    for (const auto& l : easy) EXPECT_EQ(l.uniqueTiles * 2, l.totalTiles) << l.name;
}

TEST(LevelProviderTest, KeepsListsWithoutMapsAndHandsOutFreshCopies) {
    auto easy = provider().getLevels(MahjongDifficulty::EASY);
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(easy->size(), 60u);
    EXPECT_EQ(provider().getLevels(2)->size(), 165u);
    EXPECT_EQ(provider().getLevels(3)->size(), 165u);
    EXPECT_EQ(provider().getLevels(0), nullptr);
    EXPECT_EQ(provider().getLevels(4), nullptr);
    EXPECT_EQ(provider().getLevels(1).get(), easy.get());  // the same list every time
    for (const auto& level : *easy) EXPECT_TRUE(level->map.empty());
    // Lists count from 0 and levels from 1, so level 60 stands at index 59.
    EXPECT_EQ((*easy)[59]->identifier, 60);
    EXPECT_EQ((*easy)[59]->difficulty, 1);

    auto last = provider().getLevel(2, 165);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->difficulty, 2);
    EXPECT_EQ(last->identifier, 165);
    EXPECT_FALSE(last->map.empty());
    EXPECT_EQ(provider().getLevel(2, 166), nullptr);
    EXPECT_EQ(provider().getLevel(7, 1), nullptr);
    // The cast wraps to the largest unsigned value, which is above 0 and so takes the path of a
    // number past the end: null, no exception.
    EXPECT_EQ(provider().getLevel(1, static_cast<unsigned>(-1)), nullptr);
    try {
        // Zero throws where a number that is too large gives null; reaching FAIL() means that
        // nothing was thrown.
        provider().getLevel(1, 0);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Level must be an integer greater than 0");
    }

    auto a = provider().getLevel(1, 5);
    auto b = provider().getLevel(1, 5);
    ASSERT_NE(a.get(), b.get());
    // Changes both the map and a plain field of one copy. Neither may show in the other copy, in a
    // later one or in the kept list, so the copy has to be deep.
    a->map[0][0].push_back(1);
    a->uniqueTiles = 99;
    EXPECT_NE(a->map, b->map);
    EXPECT_NE(provider().getLevel(1, 5)->uniqueTiles, 99);
    EXPECT_TRUE((*easy)[4]->map.empty());
}

TEST(LevelProviderTest, CopiesTheLockOfTheKeptLevel) {
    // Index 9 is level 10. The lock is set both ways, so the check holds whatever its first value
    // was.
    auto kept = (*provider().getLevels(3))[9];
    bool before = kept->locked;
    kept->locked = false;
    EXPECT_FALSE(provider().getLevel(3, 10)->locked);
    kept->locked = true;
    EXPECT_TRUE(provider().getLevel(3, 10)->locked);
    // Puts the shared level back. The checks above are EXPECTs, so this line runs even when one of
    // them fails.
    kept->locked = before;
}

TEST(LevelProviderTest, RefusesDirectConstruction) {
    try {
        EmbeddedLevelProvider direct;
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "EmbeddedLevelProvider is a singleton; use EmbeddedLevelProvider.instance "
                     "instead of creating it manually");
    }
    EXPECT_EQ(MahjongDifficulty::stringValue(0), "UNKNOWN DIFFICULTY");
    EXPECT_EQ(MahjongDifficulty::stringValue(3), "HARD");
}

/// Every level, dealt on 1,000 seeds: never at the restart bound, always solvable in order.
class LevelDealTest : public ::testing::TestWithParam<int> {};

TEST_P(LevelDealTest, DealsOnEverySeedWithinTheBound) {
    int index = GetParam();
    // A slower build (the sanitizers) sweeps a sample: every n-th level.
    if (const char* every = std::getenv("MAHJONG_SWEEP_EVERY")) {
        // Text that is not a number gives 0, and 0 or 1 sweeps every level. With 10, only the
        // indices 0, 10, 20 and so on run, 39 of the 390.
        const int n = std::atoi(every);
        if (n > 1 && index % n != 0) GTEST_SKIP() << "outside the sample of every " << n;
    }
    // The parameter runs through the three lists in a row: 0..59 are easy, 60..224 medium and
    // 225..389 hard. Index 59 is easy 60, 60 is medium 1, 224 is medium 165 and 225 is hard 1.
    unsigned difficulty = index < 60 ? 1 : (index < 225 ? 2 : 3);
    unsigned number =
        static_cast<unsigned>(index < 60 ? index + 1 : (index < 225 ? index - 59 : index - 224));
    MahjongLevelPtr level = provider().getLevel(difficulty, number);
    ASSERT_NE(level, nullptr);
    int worst = 0;
    for (std::uint64_t s = 1; s <= 1000; ++s) {
        // The source has to be in place before the board deals. Level numbers stay far below 7919,
        // so no two seeds of a level, nor of levels with different numbers, coincide: seed 1 of
        // level 5 gives 7924, seed 2 gives 15843.
        testsupport::PlatformState::setRandomSource(
            std::make_shared<runtime::MersenneRandomSource>(s * 7919 + number));
        MahjongBoard board;
        board.setLevelAndGenerateBoard(level);
        worst = std::max(worst, board.lastDealAttempts());
        // Stops at the first seed that reaches the bound and names it, so the deal can be
        // repeated.
        ASSERT_LT(board.lastDealAttempts(), MahjongBoard::kMaxDealAttempts) << "seed " << s;
        // Ten deals of each level, seeds 100 to 1000, are played through.
        if (s % 100 == 0) {
            // Spot-check solvability: pairs in deal order are equal and free when taken.
            std::vector<MahjongPiecePtr> byOrder(board.pieces.size());
            // Relies on addedToBoardAt numbering the pieces from 0 without gaps or repeats;
            // otherwise a slot would stay null.
            for (const auto& p : board.pieces) byOrder[p->addedToBoardAt] = p;
            for (std::size_t k = 0; k + 1 < byOrder.size(); k += 2) {
                ASSERT_EQ(byOrder[k]->value, byOrder[k + 1]->value);
                // Both pieces are checked before either is taken off, so the pair must be free at
                // the same moment.
                ASSERT_TRUE(MahjongUtils::canRemovePiece(board.piecesLayerMap, byOrder[k]));
                ASSERT_TRUE(MahjongUtils::canRemovePiece(board.piecesLayerMap, byOrder[k + 1]));
                // Clearing the two places is what frees the pieces they blocked; without it later
                // pairs would be judged against a full board.
                board.piecesLayerMap[byOrder[k]->layer][byOrder[k]->indexY][byOrder[k]->indexX] =
                    nullptr;
                board.piecesLayerMap[byOrder[k + 1]->layer][byOrder[k + 1]->indexY]
                                    [byOrder[k + 1]->indexX] = nullptr;
            }
        }
    }
    // Takes the last seeded source out of the global setting, so that later tests do not go on
    // drawing from it.
    testsupport::PlatformState::setRandomSource(nullptr);
    RecordProperty("worstAttempts", worst);
}

// The names repeat the index split of the test body, so a change in the size of a list has to be
// made in both places. gtest needs each name to be unique, which the pair of difficulty and number
// provides.
INSTANTIATE_TEST_SUITE_P(AllLevels, LevelDealTest, ::testing::Range(0, 390), [](const auto& info) {
    int i = info.param;
    return EmbeddedLevelProvider::assetName(i < 60 ? 1 : (i < 225 ? 2 : 3),
                                            i < 60 ? i + 1 : (i < 225 ? i - 59 : i - 224));
});

}  // namespace
