// The first screen after start-up: the home screen, or the saved match once both its tile
// atlas and the game textures have loaded, in whichever order they finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/view/AdView.h"
#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/HomeView.h"
#include "platform/runtime/Storage.h"
#include "startup/StartupHarness.h"
#include "support/AppState.h"
#include "support/FreshStores.h"

namespace startuptest {
namespace {

using Nav = ScreenNavigationEvent;

// Counts only the direct children of the layer, and a class derived from View counts as a View.
// Each comparison adds 0 or 1.
template <class View>
int countOf(const display::DisplayObjectContainer& layer) {
    int n = 0;
    for (const auto& child : layer.children()) n += dynamic_cast<View*>(child.get()) != nullptr;
    return n;
}

// Gives the position of the first event of this type, or -1 when it was not heard. Callers must
// rule out -1 before they use it as an index, because the cast to size_t would turn it into a huge
// number.
int indexOf(const EventLog& log, const std::string& type) {
    for (std::size_t i = 0; i < log.heard.size(); ++i) {
        if (log.heard[i].type == type) return static_cast<int>(i);
    }
    return -1;
}

// Steps two frames by hand instead of calling boot(), whose full second would run past the loading
// screen. The null container marks the state before wiring. One more second then brings both the
// container and the faster frame rate.
TEST_F(StartupTest, TheLoadingScreenShowsAtTenFramesASecondUntilTheComponentsAreWired) {
    makeApp();
    frame(1);  // the splash
    frame(1);  // the rest of start-up
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(app->frameRate(), 10);
    ASSERT_NE(root()->progressBar(), nullptr);
    ASSERT_NE(root()->loadingImage(), nullptr);
    EXPECT_EQ(root()->container, nullptr);
    EXPECT_EQ(app->nativeLayer()->numChildren(), 0)
        << "the native splash goes once the loading image is up";
    // The bar is centred: the stage is 568 wide, half of the fixture's 1136 pixels, and the bar
    // takes 175, which puts x at 196.5.
    EXPECT_DOUBLE_EQ(root()->progressBar()->x(), (568 - 175) * 0.5);
    EXPECT_DOUBLE_EQ(root()->progressBar()->y(), 268);

    runFor(1000);
    EXPECT_NE(root()->container, nullptr);
    EXPECT_EQ(app->frameRate(), 45);
}

// One way to arrive at the home screen. The continuing flag has a meaning only together with a
// saved match, as nothing is written without one.
struct HomeCase {
    const char* name;
    bool savedMatch;
    bool continuing;
};

// GoogleTest finds this overload through the namespace of HomeCase and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const HomeCase& c, std::ostream* os) {
    *os << c.name;
}

// StartupTest already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class HomePathTest : public StartupTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomePathTest, ShowsHomeWithoutTransitionStartsTheLobbyMusicAndDropsTheSavedMatch) {
    // The file has to be there before boot(), since start-up decides on the first screen from it.
    if (GetParam().savedMatch) leaveSavedMatch(GetParam().continuing);
    boot();
    ASSERT_NE(root(), nullptr);
    ASSERT_GE(log->heard.size(), 2u);
    EXPECT_EQ(log->heard[0].type, Nav::NAVIGATE_TO_HOME);
    EXPECT_EQ(log->heard[0].data, std::optional<bool>(true))
        << "the home screen comes without a transition";
    EXPECT_EQ(log->heard[1].type, SoundEvent::LOBBY_MUSIC);
    EXPECT_EQ(log->count(Nav::NAVIGATE_TO_HOME), 1);
    EXPECT_EQ(log->count(Nav::NAVIGATE_TO_GAME), 0);

    EXPECT_EQ(root()->progressBar(), nullptr);
    EXPECT_EQ(root()->loadingImage(), nullptr);
    const auto& layer = *root()->contentLayer();
    ASSERT_EQ(layer.numChildren(), 2);
    EXPECT_NE(dynamic_cast<BackgroundView*>(layer.getChildAt(0).get()), nullptr)
        << "the background is the lowest layer";
    EXPECT_NE(dynamic_cast<HomeView*>(layer.getChildAt(1).get()), nullptr);
    EXPECT_DOUBLE_EQ(layer.getChildAt(1)->x(), 0);
    ASSERT_EQ(countOf<AdView>(*root()), 1);
    // Later children are drawn over earlier ones, so the last child of the root is the topmost.
    EXPECT_NE(dynamic_cast<AdView*>(root()->getChildAt(root()->numChildren() - 1).get()), nullptr)
        << "the ad layer lies above every screen";

    // The file is expected after a first start as well, without a match in it. A fresh store reads
    // it back, so the checks see what is on disk and not what the running app holds in memory.
    EXPECT_TRUE(runtime::Storage::instance().exists(LocalFileSavedGame::FILE_NAME));
    auto saved = reopenSavedMatch();
    EXPECT_FALSE(saved->hasSavedGame());
    EXPECT_FALSE(saved->isContinuingGame());
}

// The last argument makes the case name part of the test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Starts, HomePathTest,
                         ::testing::Values(HomeCase{"FirstStart", false, false},
                                           HomeCase{"ResumeThatNeverReachedTheMatch", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ASecondRemovalOfTheLoadingScreenOnlyLogs) {
    boot();
    ASSERT_NE(root(), nullptr);
    // The console keeps everything since the start of the test, so this makes sure that the
    // message found below comes from the second removal and not from boot().
    EXPECT_FALSE(console.contains("JA REMOVIDO"));
    const auto& layer = *root()->contentLayer();
    const int children = root()->numChildren();
    const int screens = layer.numChildren();

    root()->removeSplash();
    EXPECT_TRUE(console.contains("JA REMOVIDO"));
    EXPECT_EQ(root()->numChildren(), children) << "no second ad layer";
    EXPECT_EQ(layer.numChildren(), screens) << "no second background";
}

/// A saved match of level 2 of easy with 400 points and the bar at a half, its pieces taken
/// off in deal order (pairs of one face, each free when taken) until `left` remain.
void leaveMatchWith(std::size_t left) {
    auto state = std::make_shared<GameState>();
    state->currentLevel = EmbeddedLevelProvider::instance().getLevel(1, 2);
    state->board = std::make_shared<MahjongBoard>();
    state->board->setLevelAndGenerateBoard(state->currentLevel);
    state->canMove = true;
    state->points = 400;
    MahjongBoard& board = *state->board;
    // Pieces go two at a time, so `left` should be even: from an even board, a request for 1 would
    // end at 0.
    while (board.piecesOnBoard > left) {
        PieceList free = board.removablePieces;
        std::sort(free.begin(), free.end(), [](const auto& a, const auto& b) {
            return a->addedToBoardAt < b->addedToBoardAt;
        });
        bool taken = false;
        // Takes the earliest dealt free piece that has a mate among the later ones. The flag ends
        // both loops after one pair, because the list of free pieces is out of date from then on.
        for (std::size_t i = 0; i < free.size() && !taken; ++i) {
            for (std::size_t j = i + 1; j < free.size() && !taken; ++j) {
                if (free[i]->value != free[j]->value) continue;
                for (const auto& p : {free[i], free[j]}) {
                    // A piece stands both in the list by id and in the layer map, and the free
                    // pieces are worked out from the two together, so both places are cleared and
                    // the count is lowered by hand.
                    board.pieces[static_cast<std::size_t>(p->id)] = nullptr;
                    board.piecesLayerMap[p->layer][p->indexY][p->indexX] = nullptr;
                }
                board.piecesOnBoard -= 2;
                taken = true;
            }
        }
        // Without a pair the count would never fall and the loop would not end. The assertion
        // leaves only this helper, before anything is saved, and the calling test goes on.
        ASSERT_TRUE(taken) << "no pair in deal order";
        // Taking a pair can free its neighbours, and the old list still names the pieces just
        // taken, so it is worked out again for the next round.
        board.removablePieces =
            MahjongUtils::setRemovablePieces(board.piecesLayerMap, board.pieces);
    }
    auto store = testsupport::FreshStores::savedGame();
    store->postConstruct();
    // Level comes before difficulty here, the reverse of getLevel(1, 2) above: both mean level 2
    // of difficulty 1.
    store->saveStartedMatch(state, 2, 1);
    store->updateTime(0.5);
}

/// The player's progress as the next start would read it.
std::shared_ptr<LocalFilePlayerInfo> reopenProgress() {
    auto store = testsupport::FreshStores::playerInfo();
    // No container wires this store, so the level provider is set by hand before postConstruct()
    // runs.
    store->levelProvider = ModelConfig::Stores::singletons().levelProvider;
    store->postConstruct();
    return store;
}

TEST_F(StartupTest, AWinThatTheLastRunLeftOnFileIsStoredAndTheHomeScreenOpens) {
    // An empty board on file is a match already won whose result was not yet stored.
    leaveMatchWith(0);
    boot();
    ASSERT_NE(root(), nullptr);
    EXPECT_EQ(log->count(Nav::NAVIGATE_TO_HOME), 1);
    EXPECT_EQ(log->count(Nav::NAVIGATE_TO_GAME), 0);
    auto progress = reopenProgress();
    EXPECT_EQ(progress->getLevelScore(1, 2), 400 + 100) << "the points and the bonus of the bar";
    // Winning level 2 unlocks the one after it.
    EXPECT_EQ(progress->getLastUnlockedLevel(1), 3);
    EXPECT_EQ(reopenSavedMatch()->info().gameState, nullptr);
}

TEST_F(StartupTest, AWindowClosedRightAfterTheLastPairKeepsTheWin) {
    // One pair is left, so a single match ends the game.
    leaveMatchWith(2);
    boot();
    runFor(1000);  // the game screen is open and the match resumed
    ASSERT_NE(root(), nullptr);
    ASSERT_EQ(log->count(Nav::NAVIGATE_TO_GAME), 1);
    auto game = root()->container->getBean<MahjongGame>();
    ASSERT_NE(game, nullptr);
    std::vector<int> ids;
    for (const auto& p : game->pieces()) {
        // Pieces already taken leave null entries in the list, so only the two remaining ones are
        // collected.
        if (p) ids.push_back(p->id);
    }
    ASSERT_EQ(ids.size(), 2u);
    ASSERT_TRUE(game->matchPieces(ids[0], ids[1]));
    frame(100);
    // The test's own reference has to go first, otherwise it would keep the game alive after the
    // app is destroyed.
    game.reset();
    app.reset();  // the window closes within the end's delay

    auto progress = reopenProgress();
    // Only a lower bound, since the bar has moved on while the match ran and the exact bonus
    // depends on that.
    EXPECT_GT(progress->getLevelScore(1, 2), 400);
    EXPECT_EQ(progress->getLastUnlockedLevel(1), 3);
    EXPECT_EQ(reopenSavedMatch()->info().gameState, nullptr);
}

struct ResumeCase {
    const char* name;
    /// The folder whose load is made to finish last.
    const char* slowFolder;
    /// Whether the game textures had loaded when "tilesLoaded" came.
    bool gameAssetsFirst;
};

void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.name;
}

// Runs the same resume with each of the two loads finishing last.
class ResumePathTest : public StartupTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumePathTest, OpensTheGameScreenOnceWhenBothLoadsAreDone) {
    // The 60 extra files in the slow folder delay the end of its load. The copy must be set as the
    // package directory before boot(), and TearDown puts the former directory back.
    PackageCopy package(GameAssets::packageDirectory(), GetParam().slowFolder, 60);
    testsupport::AppState::setAssetPackageDirectory(package.dir());
    // The continuing flag is off, which makes this a match to resume. With the flag on, the same
    // file leads to the home screen, as the home cases show.
    leaveSavedMatch(false);
    boot();
    ASSERT_NE(root(), nullptr);

    const int tiles = indexOf(*log, GameEvent::TILES_LOADED);
    const int game = indexOf(*log, Nav::NAVIGATE_TO_GAME);
    ASSERT_GE(tiles, 0);
    ASSERT_GE(game, 0);
    // Checks the set-up itself: if the padding had not delayed the intended folder, both cases
    // would quietly test the same order.
    EXPECT_EQ(log->heard[static_cast<std::size_t>(tiles)].gameAssetsLoaded,
              GetParam().gameAssetsFirst)
        << "the loads finished in the order this case is about";
    EXPECT_GT(game, tiles) << "no game screen before the tile atlas";
    EXPECT_TRUE(log->heard[static_cast<std::size_t>(game)].gameAssetsLoaded)
        << "no game screen before the game textures";
    EXPECT_EQ(log->count(Nav::NAVIGATE_TO_GAME), 1);
    EXPECT_EQ(log->count(Nav::NAVIGATE_TO_HOME), 0);
    EXPECT_EQ(log->count(SoundEvent::LOBBY_MUSIC), 0);

    EXPECT_EQ(root()->progressBar(), nullptr);
    EXPECT_EQ(root()->loadingImage(), nullptr);
    EXPECT_EQ(countOf<BackgroundView>(*root()->contentLayer()), 1);
    auto saved = reopenSavedMatch();
    EXPECT_TRUE(saved->hasSavedGame());
    // The game screen resumes the match a quarter of a second after it opens, and that start
    // clears the flag again.
    const double resumedAtMs =
        log->heard[static_cast<std::size_t>(game)].atMs + MahjongGame::CONTINUE_DELAY * 1000;
    // Where boot() stops relative to the resume depends on how long the loads took, so both
    // outcomes are accepted by time. A game screen opened at 600 ms resumes at 850, before the end
    // of boot() at about 1000, and the flag is off; one opened at 800 resumes at 1050, and the
    // flag is still on.
    if (runtime::Timeline::instance().nowMs() < resumedAtMs) {
        EXPECT_TRUE(saved->isContinuingGame()) << "set and stored until the match has started";
    } else {
        EXPECT_FALSE(saved->isContinuingGame()) << "cleared by the start of the resumed match";
    }

    // Runs well past the resume, so that a late second navigation would be counted too.
    runFor(2000);
    EXPECT_EQ(log->count(Nav::NAVIGATE_TO_GAME), 1);
}

// A match saved without a free pair is dealt anew when it resumes; that deal is saved with its
// free pair, so the next start resumes it as it is instead of dealing once more.
TEST_F(StartupTest, AResumedBoardWithoutAFreePairIsShuffledOnceAndSavedWithItsPair) {
    // The second argument marks the board as one without a free pair, which is what makes the
    // resume shuffle it.
    leaveSavedMatch(false, false);
    boot();
    ASSERT_NE(root(), nullptr);
    runFor(2000);
    auto mahjong = root()->container->getBean<MahjongGame>();
    ASSERT_NE(mahjong->state(), nullptr);
    EXPECT_TRUE(mahjong->canMove());

    auto saved = reopenSavedMatch();
    ASSERT_TRUE(saved->hasSavedGame());
    ASSERT_NE(saved->info().gameState, nullptr);
    EXPECT_TRUE(saved->info().gameState->canMove) << "the new deal is saved with its free pair";
    auto faces = [](const GameState& state) {
        std::vector<int> values;
        // An empty slot becomes -1, so the two lists agree only if the same faces and the same
        // gaps stand at the same positions.
        for (const auto& piece : state.board->pieces) values.push_back(piece ? piece->value : -1);
        return values;
    };
    EXPECT_EQ(faces(*saved->info().gameState), faces(*mahjong->state()))
        << "what is saved is the board on screen";
}

// The flag is the expected load order: when the tile atlas is the slow one, the game textures are
// already there as the tiles arrive, and the other way round.
INSTANTIATE_TEST_SUITE_P(Orders, ResumePathTest,
                         ::testing::Values(ResumeCase{"TileAtlasLast", "tiles/tile1", true},
                                           ResumeCase{"GameTexturesLast", "textures/game", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startuptest
