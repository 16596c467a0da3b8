// The first screen after start-up: the home screen, or the saved match once both its tile
// atlas and the game textures have loaded, in whichever order they finish.
#include <gtest/gtest.h>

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

namespace startuptest {
namespace {

using Nav = ScreenNavigationEvent;

template <class View>
int countOf(const display::DisplayObjectContainer& layer) {
    int n = 0;
    for (const auto& child : layer.children()) n += dynamic_cast<View*>(child.get()) != nullptr;
    return n;
}

int indexOf(const EventLog& log, const std::string& type) {
    for (std::size_t i = 0; i < log.heard.size(); ++i) {
        if (log.heard[i].type == type) return static_cast<int>(i);
    }
    return -1;
}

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
    EXPECT_DOUBLE_EQ(root()->progressBar()->x(), (568 - 175) * 0.5);
    EXPECT_DOUBLE_EQ(root()->progressBar()->y(), 268);

    runFor(1000);
    EXPECT_NE(root()->container, nullptr);
    EXPECT_EQ(app->frameRate(), 45);
}

struct HomeCase {
    const char* name;
    bool savedMatch;
    bool continuing;
};

class HomePathTest : public StartupTest, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(HomePathTest, ShowsHomeWithoutTransitionStartsTheLobbyMusicAndDropsTheSavedMatch) {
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
    EXPECT_NE(dynamic_cast<AdView*>(root()->getChildAt(root()->numChildren() - 1).get()), nullptr)
        << "the ad layer lies above every screen";

    EXPECT_TRUE(runtime::Storage::instance().exists(LocalFileSavedGame::FILE_NAME));
    auto saved = reopenSavedMatch();
    EXPECT_FALSE(saved->hasSavedGame());
    EXPECT_FALSE(saved->isContinuingGame());
}

INSTANTIATE_TEST_SUITE_P(Starts, HomePathTest,
                         ::testing::Values(HomeCase{"FirstStart", false, false},
                                           HomeCase{"ResumeThatNeverReachedTheMatch", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, ASecondRemovalOfTheLoadingScreenOnlyLogs) {
    boot();
    ASSERT_NE(root(), nullptr);
    EXPECT_FALSE(console.contains("JA REMOVIDO"));
    const auto& layer = *root()->contentLayer();
    const int children = root()->numChildren();
    const int screens = layer.numChildren();

    root()->removeSplash();
    EXPECT_TRUE(console.contains("JA REMOVIDO"));
    EXPECT_EQ(root()->numChildren(), children) << "no second ad layer";
    EXPECT_EQ(layer.numChildren(), screens) << "no second background";
}

struct ResumeCase {
    const char* name;
    /// The folder whose load is made to finish last.
    const char* slowFolder;
    /// Whether the game textures had loaded when "tilesLoaded" came.
    bool gameAssetsFirst;
};

class ResumePathTest : public StartupTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumePathTest, OpensTheGameScreenOnceWhenBothLoadsAreDone) {
    PackageCopy package(GameAssets::packageDirectory(), GetParam().slowFolder, 60);
    GameAssets::setPackageDirectory(package.dir());
    leaveSavedMatch(false);
    boot();
    ASSERT_NE(root(), nullptr);

    const int tiles = indexOf(*log, GameEvent::TILES_LOADED);
    const int game = indexOf(*log, Nav::NAVIGATE_TO_GAME);
    ASSERT_GE(tiles, 0);
    ASSERT_GE(game, 0);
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
    if (runtime::Timeline::instance().nowMs() < resumedAtMs) {
        EXPECT_TRUE(saved->isContinuingGame()) << "set and stored until the match has started";
    } else {
        EXPECT_FALSE(saved->isContinuingGame()) << "cleared by the start of the resumed match";
    }

    runFor(2000);
    EXPECT_EQ(log->count(Nav::NAVIGATE_TO_GAME), 1);
}

INSTANTIATE_TEST_SUITE_P(Orders, ResumePathTest,
                         ::testing::Values(ResumeCase{"TileAtlasLast", "tiles/tile1", true},
                                           ResumeCase{"GameTexturesLast", "textures/game", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startuptest
