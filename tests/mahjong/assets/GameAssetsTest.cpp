// The game's asset queues over a small package of their own: which folders each call brings,
// the progress and callbacks of a load, the one-at-a-time tile-set rule, and what a missing
// or broken file does. Time moves only by hand.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/assets/GameAssets.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// SDL_image does not make folders, so the parent path is created before the picture is saved.
// Every pixel gets one opaque colour, because the tests look at names and not at the picture's
// content.
void writePng(const fs::path& path, int w, int h) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

// The stream is a temporary that closes at the end of its statement, so the text is on disk when
// this returns.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// An atlas of one picture holding `names` side by side, 8 x 8 pixels each.
void writeAtlas(const fs::path& dir, const std::string& atlas, const Lines& names) {
    // One pixel of margin surrounds the row of cells. Two names give an 18 x 10 picture with cells
    // at x = 1 and x = 9, the second ending at 17.
    writePng(dir / (atlas + ".png"), 8 * int(names.size()) + 2, 10);
    std::string xml = "<TextureAtlas imagePath=\"" + atlas + ".png\">";
    for (std::size_t i = 0; i < names.size(); ++i) {
        xml += "<SubTexture name=\"" + names[i] + "\" x=\"" + std::to_string(1 + 8 * i) +
               "\" y=\"1\" width=\"8\" height=\"8\"/>";
    }
    writeText(dir / (atlas + ".xml"), xml + "</TextureAtlas>");
}

// Stands in for the mixer: a file whose text is "RIFF" is a sound, anything else is not.
class FakeSound : public sound::SoundAsset {
public:
    std::shared_ptr<sound::SoundPlayback> play(double, int) override { return nullptr; }
    double lengthMs() const override { return 100; }
};

// The buffer starts as four zero bytes, so an absent or shorter file does not compare equal and
// yields null, just like a file with other text.
std::shared_ptr<sound::SoundAsset> fakeLoader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    return head == "RIFF" ? std::make_shared<FakeSound>() : nullptr;
}

class GameAssetsTest : public ::testing::Test {
protected:
    // Runtime state and the registry are cleared before the package is written, and the package
    // directory is set last. No registry exists yet when a test body begins; tests that want one
    // call create() themselves, often after changing the package.
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        runtime::Device::setFacts({});
        testsupport::AppState::resetGameAssets();
        pkg = storage.dir() / "package";
        writeAtlas(pkg / "textures/lobby", "Lobby", {"Inicial_Bt", "Level_Star"});
        // The font's picture lies beside its descriptor and outside the Lobby atlas, so the lobby
        // folder holds four files: two for the atlas and two for the font.
        writePng(pkg / "textures/lobby/Fixture_Digits.png", 20, 10);
        writeText(pkg / "textures/lobby/Fixture_Digits.xml",
                  R"(<font><info size="10"/><common lineHeight="10"/>
                       <pages><page id="0" file="Fixture_Digits.png"/></pages>
                       <chars><char id="49" x="0" y="0" width="8" height="10" xadvance="9"/></chars>
                     </font>)");
        writeText(pkg / "lobby-sound/botao.wav", "RIFF");
        writeAtlas(pkg / "txts/en", "txts_en", {"Txt_TapToPlay"});
        writeAtlas(pkg / "textures/game", "Game", {"Ingame_Timer_Bar", "Endgame_Star"});
        writePng(pkg / "textures/backgrounds/Ingame_BG01.png", 4, 4);
        writeText(pkg / "sounds/dica.wav", "RIFF");
        // The three sets use the same sub-texture names. Finding "Tiles_01" therefore shows that
        // some set is in, and tests that need to know which one ask for the atlas name.
        writeAtlas(pkg / "tiles/tile1", "Mahjong_iPhone_Tiles", {"Tiles_01", "Tiles_Depth"});
        writeAtlas(pkg / "tiles/tile2", "Mahjong_iPhone_Tiles2", {"Tiles_01", "Tiles_Depth"});
        writeAtlas(pkg / "tiles/tile3", "Mahjong_iPhone_Tiles3", {"Tiles_01", "Tiles_Depth"});
        testsupport::AppState::setAssetPackageDirectory(pkg);
    }
    // The bitmap font is looked up through display::TextField and not through the registry, so it
    // is removed by name. Otherwise a later test could find it before its own load had run.
    void TearDown() override {
        testsupport::AppState::resetGameAssets();
        testsupport::AppState::setAssetPackageDirectory(MAHJONG_DEFAULT_ASSET_DIR);
        testsupport::PlatformState::unregisterBitmapFont("Fixture_Digits");
        runtime::Device::setFacts({});
        testsupport::PlatformState::resetTimeline();
    }

    // The registry as start-up makes it, with the stand-in for the mixer.
    void create() {
        // The loader is set on the manager that create makes, so it must follow that call, and it
        // must come before a load reaches a sound file.
        GameAssets::create(2);
        GameAssets::assetManager()->setSoundLoader(fakeLoader);
    }
    // A completion callback that notes its value and the time it ran.
    GameAssets::OnComplete note(const std::string& name) {
        // The name is copied into the callback, but the list is reached through the fixture.
        // std::to_string prints a double with six decimals, so a finished load at time zero reads
        // "game 1.000000 @0".
        return [this, name](double value) {
            done.push_back(name + " " + std::to_string(value) + " @" + now());
        };
    }
    // The clock is read in microseconds while advance takes milliseconds, so a callback that runs
    // after advance(100) is noted as "@100000".
    static std::string now() { return std::to_string(runtime::Timeline::instance().nowUs()); }
    static void advance(double ms) { runtime::Timeline::instance().advance(ms); }
    static bool has(const std::string& texture) {
        return GameAssets::assetManager()->getTexture(texture) != nullptr;
    }
    static bool hasAtlas(const std::string& atlas) {
        return GameAssets::assetManager()->getTextureAtlas(atlas) != nullptr;
    }

    testsupport::TempStorage storage;
    testsupport::ConsoleCapture console;
    fs::path pkg;
    // Entries stand in the order the callbacks ran, so comparing the whole list checks order,
    // values, times and the number of calls together.
    Lines done;
};

TEST_F(GameAssetsTest, CreateAndTheTextImagesOnlyQueueTheFirstFolders) {
    create();
    GameAssets::createLocalizedTextures("en");
    EXPECT_EQ(GameAssets::assetManager()->scaleFactor(), 2);
    // The queue counts folders and not files: lobby, lobby-sound and txts/en make three, although
    // they hold seven files.
    EXPECT_EQ(GameAssets::assetManager()->numQueued(), 3u);
    // Time passes without a loadQueue call, which shows that queueing alone starts nothing.
    advance(100);
    EXPECT_EQ(GameAssets::assetManager()->numLoading(), 0);
    EXPECT_FALSE(has("Inicial_Bt"));
    EXPECT_FALSE(has("Txt_TapToPlay"));
}

TEST_F(GameAssetsTest, FirstQueueRisesToNineTenthsAndIsOneOnceAfterAtlasesAndFonts) {
    create();
    GameAssets::createLocalizedTextures("en");
    struct Step {
        double ratio;
        bool atlasesReady, fontReady;
    };
    // Each progress call records what can be looked up at that very moment, so the checks below
    // can tell when atlases and the font became available.
    std::vector<Step> steps;
    GameAssets::assetManager()->loadQueue([&](double ratio) {
        steps.push_back({ratio, has("Inicial_Bt") && has("Txt_TapToPlay"),
                         display::TextField::getBitmapFont("Fixture_Digits") != nullptr});
    });
    EXPECT_TRUE(steps.empty()) << "nothing arrives inside the call";
    // The first call runs what is due now. The second leaves room for a late extra callback, which
    // would make the count of steps wrong.
    advance(0);
    advance(100);

    // Seven files (lobby atlas, font picture and descriptor, the sound, the text atlas): one
    // step each, then the end.
    ASSERT_EQ(steps.size(), 8u);
    // The bound i + 1 leaves out the closing step. Indices 0 to 6 are the file steps, and each
    // must be higher than the one before, the first being compared with zero.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        EXPECT_GT(steps[i].ratio, i == 0 ? 0.0 : steps[i - 1].ratio) << i;
        EXPECT_LE(steps[i].ratio, 0.9) << i;
        EXPECT_FALSE(steps[i].atlasesReady) << "atlas processed before the last file, at " << i;
        EXPECT_FALSE(steps[i].fontReady) << i;
    }
    // The seventh file brings the ratio to exactly 0.9. The last tenth is held back until the
    // atlases and the font have been made from the files.
    EXPECT_DOUBLE_EQ(steps[6].ratio, 0.9);
    EXPECT_EQ(steps.back().ratio, 1.0);
    EXPECT_TRUE(steps.back().atlasesReady);
    EXPECT_TRUE(steps.back().fontReady);
    EXPECT_NE(GameAssets::assetManager()->getSound("botao"), nullptr);
}

// Each call that loads: the callback runs later, once, with 1, when its folders are in.
struct LoadCase {
    const char* name;
    // Each case passes its callback on to one GameAssets call, so the same test body can drive all
    // three.
    std::function<void(GameAssets::OnComplete)> call;
    // Evaluated both right after the call, when it must be false, and inside the callback, when it
    // must be true.
    std::function<bool()> broughtItsFolders;
};

// GoogleTest finds this through the parameter's namespace and prints the case name in its messages
// instead of the object's raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class GameAssetsLoadTest : public GameAssetsTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(GameAssetsLoadTest, CallsBackOnceWithOneWhenItsFoldersAreIn) {
    create();
    GameAssets::createLocalizedTextures("en");
    // The folders queued at start are loaded first, so that the call under test brings only its
    // own folders.
    GameAssets::assetManager()->loadQueue({});
    advance(0);

    bool inAtCallback = false;
    int calls = 0;
    double value = 0;
    GetParam().call([&](double v) {
        ++calls;
        value = v;
        // Looked up inside the callback, since a check after the advances could not tell folders
        // that were ready in time from folders that arrived afterwards.
        inAtCallback = GetParam().broughtItsFolders();
    });
    EXPECT_EQ(calls, 0) << "called back inside the call";
    EXPECT_FALSE(GetParam().broughtItsFolders());
    advance(0);
    // A full second more would expose a repeated callback, which the count of one below would then
    // reject.
    advance(1000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(value, 1.0);
    EXPECT_TRUE(inAtCallback);
    EXPECT_EQ(GameAssets::assetManager()->numLoading(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, GameAssetsLoadTest,
    ::testing::Values(
        LoadCase{"GameTexturesAndBackgrounds",
                 [](GameAssets::OnComplete cb) { GameAssets::createGameAssets(std::move(cb)); },
                 [] {
                     // The timer bar and the star come from the game atlas, the third picture from
                     // the backgrounds folder, so both folders have to be in.
                     return GameAssets::assetManager()->getTexture("Ingame_Timer_Bar") &&
                            GameAssets::assetManager()->getTexture("Endgame_Star") &&
                            GameAssets::assetManager()->getTexture("Ingame_BG01");
                 }},
        LoadCase{"SoundEffects",
                 [](GameAssets::OnComplete cb) { GameAssets::createGameSoundFX(std::move(cb)); },
                 [] { return GameAssets::assetManager()->getSound("dica") != nullptr; }},
        LoadCase{
            "TileSet",
            [](GameAssets::OnComplete cb) { GameAssets::loadTileAtlas("tile2", std::move(cb)); },
            [] {
                // The atlas name proves that the requested set arrived; the depth picture alone
                // exists in every set of the package.
                return GameAssets::assetManager()->getTextureAtlas("Mahjong_iPhone_Tiles2") &&
                       GameAssets::assetManager()->getTexture("Tiles_Depth");
            }}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameAssetsTest, ALoadTakesEveryFolderQueuedSoFar) {
    create();
    GameAssets::createLocalizedTextures("en");
    int calls = 0;
    // No loadQueue call comes before this one, so the lobby and text folders are still waiting and
    // must travel with the game textures.
    GameAssets::createGameAssets([&](double) {
        ++calls;
        EXPECT_TRUE(has("Inicial_Bt"));
        EXPECT_TRUE(has("Txt_TapToPlay"));
        EXPECT_TRUE(has("Ingame_Timer_Bar"));
    });
    // The queue is emptied at the moment of the call, before time moves, so folders queued
    // afterwards would belong to a later load.
    EXPECT_EQ(GameAssets::assetManager()->numQueued(), 0u);
    advance(0);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameAssetsTest, GameTexturesAndTheFirstTileSetLoadSideBySide) {
    create();
    // Loading the start folders first keeps them out of the two loads below, and the count of
    // running loads is then exactly two.
    GameAssets::assetManager()->loadQueue({});
    advance(0);
    GameAssets::createGameAssets(note("game"));
    GameAssets::loadTileAtlas("tile1", note("tile1"));
    // The one-at-a-time rule holds between tile sets; a tile set does not wait for a load of
    // another kind.
    EXPECT_EQ(GameAssets::assetManager()->numLoading(), 2);
    advance(0);
    advance(100);
    EXPECT_EQ(done, (Lines{"game 1.000000 @0", "tile1 1.000000 @0"}));
}

TEST_F(GameAssetsTest, TileSetRequestedWhileOneLoadsWaitsForItThenLoads) {
    create();
    // Starts as true so that the check after the advances also fails if the first callback never
    // runs.
    bool secondInAtFirstCallback = true;
    GameAssets::loadTileAtlas("tile1", [&](double v) {
        note("tile1")(v);
        EXPECT_TRUE(hasAtlas("Mahjong_iPhone_Tiles"));
        secondInAtFirstCallback = hasAtlas("Mahjong_iPhone_Tiles2");
    });
    GameAssets::loadTileAtlas("tile2", note("tile2"));
    // A third request shows that waiting requests are kept in order, and that a newer one does not
    // replace an older one.
    GameAssets::loadTileAtlas("tile3", note("tile3"));
    // Only the first tile set is under way; the others have not even been queued.
    EXPECT_EQ(GameAssets::assetManager()->numLoading(), 1);
    // The lobby folders queued by create went out with the first tile set, which is why nothing is
    // left here.
    EXPECT_EQ(GameAssets::assetManager()->numQueued(), 0u);
    advance(0);
    advance(1000);
    // All three finish at time zero: each waiting set starts when the one before it is done,
    // without needing the clock to move.
    EXPECT_EQ(done, (Lines{"tile1 1.000000 @0", "tile2 1.000000 @0", "tile3 1.000000 @0"}));
    EXPECT_FALSE(secondInAtFirstCallback);
    EXPECT_TRUE(hasAtlas("Mahjong_iPhone_Tiles2"));
    EXPECT_TRUE(hasAtlas("Mahjong_iPhone_Tiles3"));
    EXPECT_EQ(GameAssets::assetManager()->numLoading(), 0);
}

TEST_F(GameAssetsTest, TileSetChangeFromACallbackRemovesTheOldAtlasAndLoadsTheNew) {
    // As the game screen does: drop the shown set, load the chosen one, redraw when it is in.
    create();
    GameAssets::loadTileAtlas("tile1", [&](double) {
        note("tile1")(1);
        GameAssets::assetManager()->removeTextureAtlas("Mahjong_iPhone_Tiles");
        // This request is made while the first set's callback is still running. It must not be
        // lost or left waiting for a set that has already finished.
        GameAssets::loadTileAtlas("tile3", note("tile3"));
    });
    advance(0);
    advance(100);
    EXPECT_EQ(done, (Lines{"tile1 1.000000 @0", "tile3 1.000000 @0"}));
    EXPECT_FALSE(hasAtlas("Mahjong_iPhone_Tiles"));
    EXPECT_TRUE(hasAtlas("Mahjong_iPhone_Tiles3"));
    // The first set's atlas is gone, so the name now resolves through the third set, which uses
    // the same names.
    EXPECT_TRUE(has("Tiles_01"));
}

TEST_F(GameAssetsTest, MissingFolderIsSkippedAndTheLoadStillCompletes) {
    // The folders are removed before the registry is made, so it never sees them.
    fs::remove_all(pkg / "sounds");
    fs::remove_all(pkg / "tiles/tile2");
    create();
    GameAssets::createGameSoundFX(note("sounds"));
    GameAssets::loadTileAtlas("tile2", note("tile2"));
    advance(0);
    advance(100);
    std::sort(done.begin(), done.end());  // the two loads are independent
    EXPECT_EQ(done, (Lines{"sounds 1.000000 @0", "tile2 1.000000 @0"}));
    EXPECT_EQ(GameAssets::assetManager()->getSound("dica"), nullptr);
    // No tile set has arrived yet, so even a name common to all of them is not found.
    EXPECT_EQ(GameAssets::assetManager()->getTexture("Tiles_01"), nullptr);
    // The tile-set mark is cleared: the next request loads.
    GameAssets::loadTileAtlas("tile1", note("tile1"));
    advance(0);
    EXPECT_EQ(done.size(), 3u);
    EXPECT_TRUE(has("Tiles_01"));
}

TEST_F(GameAssetsTest, MissingTextureReadsAsNull) {
    create();
    GameAssets::createGameAssets({});
    // The load is finished first, so the nulls below are due to the names and not to an empty
    // registry.
    advance(0);
    EXPECT_EQ(GameAssets::assetManager()->getTexture("Ingame_No_Such_Picture"), nullptr);
    EXPECT_TRUE(GameAssets::assetManager()->getTextures("Ingame_No_").empty());
    EXPECT_EQ(GameAssets::assetManager()->getSound("no_such_sound"), nullptr);
    EXPECT_EQ(GameAssets::assetManager()->playSound("no_such_sound"), nullptr);
}

// A file that cannot be read is logged; the rest of its folder loads and the callback runs.
struct BrokenCase {
    const char* name;
    // Changes one package file before the registry exists; the other files stay as SetUp wrote
    // them.
    std::function<void(const fs::path& pkg)> breakIt;
    // A part of the expected message, so the text that follows it, such as a path, does not
    // matter.
    const char* logged;
    // Looked up both as a texture and as a sound, so one field serves the picture cases and the
    // sound case.
    const char* missing;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class GameAssetsBrokenFileTest : public GameAssetsTest,
                                 public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(GameAssetsBrokenFileTest, IsLoggedAndTheGameGoesOn) {
    GetParam().breakIt(pkg);
    create();
    // As start-up does: the sound effects once the game textures are in.
    GameAssets::createGameAssets([this](double v) {
        // The sounds are requested from inside the game callback, so a broken picture that held
        // back this callback would also keep the sounds from loading.
        note("game")(v);
        GameAssets::createGameSoundFX(note("sounds"));
    });
    advance(0);
    advance(100);
    EXPECT_EQ(done, (Lines{"game 1.000000 @0", "sounds 1.000000 @0"}));
    EXPECT_TRUE(console.contains(GetParam().logged)) << GetParam().logged;
    EXPECT_FALSE(has(GetParam().missing));
    EXPECT_EQ(GameAssets::assetManager()->getSound(GetParam().missing), nullptr);
    // This background shares its folder with the broken picture of the first case, and "dica"
    // shares one with the broken sound of the last. Both must still load.
    EXPECT_TRUE(has("Ingame_BG01"));
    EXPECT_NE(GameAssets::assetManager()->getSound("dica"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GameAssetsBrokenFileTest,
    ::testing::Values(
        BrokenCase{"PictureThatIsNoPicture",
                   [](const fs::path& p) {
                       writeText(p / "textures/backgrounds/Ingame_BG02.png", "not a picture");
                   },
                   "[AssetManager] cannot read the picture", "Ingame_BG02"},
        BrokenCase{"AtlasWithoutItsPicture",
                   [](const fs::path& p) { fs::remove(p / "textures/game/Game.png"); },
                   "[AssetManager] cannot make the atlas Game: no picture Game",
                   "Ingame_Timer_Bar"},
        BrokenCase{"SoundThatIsNoSound",
                   [](const fs::path& p) { writeText(p / "sounds/win.wav", "noise"); },
                   "[AssetManager] cannot read the sound", "win"}),
    [](const auto& info) { return info.param.name; });

TEST_F(GameAssetsTest, RegistryLogsItsWorkOnlyInADebuggingRuntime) {
    for (const bool debugger : {false, true}) {
        SCOPED_TRACE(debugger ? "debugging" : "release");
        // Without this, lines from the first pass could satisfy or break the checks of the second.
        console.lines.clear();
        runtime::DeviceFacts facts;
        facts.debugger = debugger;
        // The facts are set before the registry is made, so its whole life is spent under one
        // setting.
        runtime::Device::setFacts(facts);
        testsupport::AppState::resetGameAssets();
        create();
        GameAssets::createLocalizedTextures("xx");  // no such folder
        GameAssets::assetManager()->loadQueue({});
        advance(0);
        EXPECT_TRUE(has("Inicial_Bt"));
        // Comparing with the flag checks both directions: the line must appear in the debugging
        // pass and must be absent in the other.
        EXPECT_EQ(console.contains("[AssetManager] added texture atlas Lobby"), debugger);
        EXPECT_EQ(console.contains("[AssetManager] skipping missing folder"), debugger);
        // The font outlives the registry reset, so it is removed here to let the next pass start
        // without it.
        testsupport::PlatformState::unregisterBitmapFont("Fixture_Digits");
    }
}

TEST_F(GameAssetsTest, WithoutARegistryTheCallbacksStillRunOnceLater) {
    // No create call comes first, so there is no manager to load anything. A caller waiting for
    // its callback must still get it, with the value 1.
    GameAssets::createGameAssets(note("game"));
    GameAssets::createGameSoundFX(note("sounds"));
    GameAssets::loadTileAtlas("tile1", note("tile1"));
    EXPECT_TRUE(done.empty());
    advance(0);
    advance(100);
    EXPECT_EQ(done, (Lines{"game 1.000000 @0", "sounds 1.000000 @0", "tile1 1.000000 @0"}));
}

TEST_F(GameAssetsTest, ResetDropsTheCallbacksOfALoadUnderWay) {
    create();
    GameAssets::loadTileAtlas("tile1", note("tile1"));
    // At the reset one request is loading and the other is waiting, so both kinds must be dropped.
    GameAssets::loadTileAtlas("tile2", note("tile2"));
    testsupport::AppState::resetGameAssets();
    advance(0);
    advance(100);
    EXPECT_TRUE(done.empty());
}

// A registry from before the reset that something still holds finishes its load, and its
// tile set callback must not run, nor start the next request in the new registry.
TEST_F(GameAssetsTest, ResetDropsTheCallbacksOfALoadWhoseRegistryLivesOn) {
    create();
    // Holding the old registry keeps it alive past the reset, so its load can still run to the end
    // while the new one exists.
    const auto before = GameAssets::assetManager();
    GameAssets::loadTileAtlas("tile1", note("tile1"));
    GameAssets::loadTileAtlas("tile2", note("tile2"));
    testsupport::AppState::resetGameAssets();
    create();
    advance(0);
    advance(100);
    EXPECT_TRUE(done.empty());
    // The waiting request belonged to the old registry, so the end of the old load must not start
    // it in the new one.
    EXPECT_FALSE(hasAtlas("Mahjong_iPhone_Tiles2"));
    // A fresh request shows that the reset also cleared the tile-set mark; with a stale mark this
    // one would wait forever.
    GameAssets::loadTileAtlas("tile3", note("tile3"));
    advance(0);
    advance(100);
    // The clock stands at 100 ms from the advance above, and the load ends without moving it
    // further, hence 100000 microseconds.
    EXPECT_EQ(done, (Lines{"tile3 1.000000 @100000"}));
}

}  // namespace
