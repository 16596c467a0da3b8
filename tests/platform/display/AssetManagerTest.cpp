/*
 * Runs the asset manager on real files in a temporary folder: an atlas with its region list and
 * bitmap font, a loose picture, a plain XML file, hidden entries and two sounds. Paths are queued
 * first, loadQueue starts the load, and the work arrives when the shared timeline advances, after
 * which assets are looked up by name. Fonts go into a registry outside the manager, so several
 * tests unregister theirs before they end.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/display/AssetManager.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace display {
namespace {

namespace fs = std::filesystem;

// Writes a PNG of one opaque colour, 200, 100, 50, which reads back as 0xC86432FF. The folders are
// made first because saving does not create them.
void writePng(const fs::path& path, int w, int h) {
    fs::create_directories(path.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 100, 50, 255));
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(path) << text;
}

// Records the start time and loop count of a play call. It gives back no playback, so tests check
// the record and not the result.
class FakeSound : public sound::SoundAsset {
public:
    std::shared_ptr<sound::SoundPlayback> play(double startMs, int loops) override {
        played.push_back({startMs, loops});
        return nullptr;
    }
    double lengthMs() const override { return 100; }
    std::vector<std::pair<double, int>> played;
};

class AssetManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        root = storage.dir() / "assets";
        writePng(root / "lobby" / "Lobby.png", 64, 64);
        // One region name starts with a small "home" and another with a capital "Home", which lets
        // the prefix lookups show that case matters.
        writeText(root / "lobby" / "Lobby.xml",
                  R"(<TextureAtlas imagePath="Lobby.png">
                       <SubTexture name="Fonts_Numbers" x="0" y="0" width="32" height="32"/>
                       <SubTexture name="home_Play" x="32" y="0" width="32" height="16"/>
                       <SubTexture name="Home_Logo" x="32" y="16" width="32" height="16"/>
                     </TextureAtlas>)");
        writeText(root / "lobby" / "Fonts_Numbers.fnt",
                  R"(<font><info size="20"/><common lineHeight="20"/>
                       <pages><page id="0" file="Fonts_Numbers.png"/></pages>
                       <chars><char id="49" x="0" y="0" width="8" height="16" xadvance="10"/></chars>
                     </font>)");
        // The %20 in the file name has to turn into a space: the tests ask for "Home Background".
        writePng(root / "lobby" / "deep" / "Home%20Background.png", 8, 4);
        writeText(root / "lobby" / "config.xml", "<settings><a>1</a></settings>");
        writePng(root / "lobby" / ".hidden.png", 2, 2);
        // The picture's own name is not hidden, so it stays out only if the loader skips the whole
        // dot folder.
        writePng(root / "lobby" / ".git" / "inside.png", 2, 2);
        writeText(root / "sounds" / "click.wav", "RIFF");
        writeText(root / "sounds" / "music.ogg", "OggS");
    }
    // Starts a load of what is queued and completes it by advancing the timeline by 0 ms. The
    // callback refers to the local vector, so the load must be over before this returns.
    std::vector<double> loadAll() {
        std::vector<double> progress;
        assets.loadQueue([&](double r) { progress.push_back(r); });
        runtime::Timeline::instance().advance(0);
        return progress;
    }
    testsupport::TempStorage storage;
    fs::path root;
    AssetManager assets;
};

TEST_F(AssetManagerTest, LoadsArriveLaterAndEndAtExactlyOne) {
    assets.enqueue(root / "lobby");
    // A path that does not exist adds no file to the count and does not keep the load from
    // finishing.
    assets.enqueue(root / "missing");
    std::vector<double> progress;
    assets.loadQueue([&](double r) { progress.push_back(r); });
    EXPECT_TRUE(progress.empty());  // nothing inside loadQueue itself
    EXPECT_EQ(assets.getTexture("Home Background"), nullptr);
    EXPECT_EQ(assets.numLoading(), 1);
    runtime::Timeline::instance().advance(0);
    // Five files: Lobby.png, Lobby.xml, the font, config.xml, the background.
    ASSERT_EQ(progress.size(), 6u);
    // Files share the first 0.9 of the progress equally: after the second of five it stands at 0.9
    // * 2 / 5 = 0.36, after the fifth at 0.9. The sixth call brings the final 1.0.
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(progress[i], 0.9 * (i + 1) / 5);
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_EQ(assets.numLoading(), 0);
}

TEST_F(AssetManagerTest, NamesAtlasesFontsAndOtherXml) {
    assets.enqueue(root / "lobby");
    loadAll();
    auto bg = assets.getTexture("Home Background");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->width(), 4);  // 2 pixels per unit
    EXPECT_TRUE(assets.getTexture("home_Play"));
    EXPECT_EQ(assets.getTexture("Lobby"), nullptr);  // reached through its regions now
    EXPECT_EQ(assets.getTexture(".hidden"), nullptr);
    EXPECT_EQ(assets.getTexture("inside"), nullptr);
    EXPECT_EQ(assets.getTextureNames("Home"),
              (std::vector<std::string>{"Home Background", "Home_Logo"}));
    EXPECT_EQ(assets.getTextureNames("home"), std::vector<std::string>{"home_Play"});
    EXPECT_EQ(assets.getTextures("Home").size(), 2u);
    auto font = TextField::getBitmapFont("Fonts_Numbers");
    ASSERT_TRUE(font);
    // No Fonts_Numbers.png exists on disk. The font finds its page under that name among the atlas
    // regions and shares the region's texture.
    EXPECT_EQ(font->texture(), assets.getTexture("Fonts_Numbers"));
    ASSERT_TRUE(assets.getXml("config"));
    EXPECT_NE(assets.getXml("config")->find("<a>1</a>"), std::string::npos);
    testsupport::PlatformState::unregisterBitmapFont("Fonts_Numbers");
}

TEST_F(AssetManagerTest, AMissingTextureNameIsLoggedOnceWithTheName) {
    assets.enqueue(root / "lobby");
    loadAll();
    // Capturing starts after the load, so the lines compared below come from the lookups alone.
    testsupport::ConsoleCapture console;
    EXPECT_TRUE(assets.getTexture("home_Play"));
    EXPECT_TRUE(console.lines.empty()) << "a name it holds says nothing";
    EXPECT_EQ(assets.getTexture("home_Plya"), nullptr);
    EXPECT_EQ(assets.getTexture("home_Plya"), nullptr);
    EXPECT_EQ(assets.getTexture("Lobby"), nullptr);
    EXPECT_EQ(console.lines,
              (std::vector<std::string>{"[AssetManager] no texture named \"home_Plya\"",
                                        "[AssetManager] no texture named \"Lobby\""}));
}

TEST_F(AssetManagerTest, RemovingAnAtlasLeavesImagesWithTheirPixels) {
    assets.enqueue(root / "lobby");
    loadAll();
    auto image = std::make_shared<Image>(assets.getTexture("home_Play"));
    // A weak pointer watches the pixels without keeping them alive. Once the atlas is gone the
    // image is their last owner, so they must live until image.reset() and no longer.
    std::weak_ptr<TextureSource> pixels = image->texture()->source();
    assets.removeTextureAtlas("Lobby", true);
    testsupport::PlatformState::unregisterBitmapFont("Fonts_Numbers");
    EXPECT_EQ(assets.getTexture("home_Play"), nullptr);
    EXPECT_FALSE(pixels.expired());
    // The source is the whole 64 x 64 sheet, so the point is given in sheet pixels: (40, 4) lies
    // in home_Play, which covers x 32 to 63 and y 0 to 15.
    EXPECT_EQ(image->texture()->source()->pixel(40, 4), 0xC86432FFu);
    image.reset();
    EXPECT_TRUE(pixels.expired());
}

TEST_F(AssetManagerTest, SoundsGoThroughTheLoader) {
    testsupport::ConsoleCapture console;
    assets.enqueue(root / "sounds");
    loadAll();
    EXPECT_EQ(assets.getSound("click"), nullptr);
    EXPECT_TRUE(console.contains("no sound loader"));

    std::vector<std::string> asked;
    auto fake = std::make_shared<FakeSound>();
    // Accepts .wav files and returns null for others. A null result leaves no sound under that
    // name, though the loader was asked for it.
    assets.setSoundLoader([&](const std::string& path) -> std::shared_ptr<sound::SoundAsset> {
        asked.push_back(fs::path(path).filename().string());
        return path.ends_with(".wav") ? fake : nullptr;
    });
    assets.enqueue(root / "sounds");
    loadAll();
    // Needs the files of a folder to be loaded in name order, click before music.
    EXPECT_EQ(asked, (std::vector<std::string>{"click.wav", "music.ogg"}));
    EXPECT_EQ(assets.getSound("click"), fake);
    EXPECT_EQ(assets.getSound("music"), nullptr);
    EXPECT_EQ(assets.playSound("missing"), nullptr);
    assets.playSound("click", 250, 3);
    EXPECT_EQ(fake->played, (std::vector<std::pair<double, int>>{{250, 3}}));
}

TEST_F(AssetManagerTest, LoadsSideBySideAndEmptyLoads) {
    assets.enqueue(root / "lobby");
    std::vector<double> first, second, empty;
    // A load takes what is queued at the moment of the call: the lobby goes to the first, the
    // sounds to the second and nothing to the third. The empty one still counts as loading and
    // reports a single 1.0.
    assets.loadQueue([&](double r) { first.push_back(r); });
    assets.enqueue(root / "sounds");
    assets.loadQueue([&](double r) { second.push_back(r); });
    assets.loadQueue([&](double r) { empty.push_back(r); });
    EXPECT_EQ(assets.numLoading(), 3);
    runtime::Timeline::instance().advance(0);
    EXPECT_EQ(first.back(), 1.0);
    EXPECT_EQ(second.back(), 1.0);
    EXPECT_EQ(empty, std::vector<double>{1.0});
    EXPECT_EQ(std::count(first.begin(), first.end(), 1.0), 1);
    testsupport::PlatformState::unregisterBitmapFont("Fonts_Numbers");
}

TEST_F(AssetManagerTest, DestroyedMidLoadNothingArrives) {
    auto temporary = std::make_unique<AssetManager>();
    temporary->enqueue(root / "lobby");
    int calls = 0;
    temporary->loadQueue([&](double) { ++calls; });
    // The load is still pending when its manager goes. Advancing the timeline afterwards must
    // neither call back nor touch the destroyed object.
    temporary.reset();
    runtime::Timeline::instance().advance(10);
    EXPECT_EQ(calls, 0);
}

TEST_F(AssetManagerTest, AnAtlasWithoutItsPictureIsLogged) {
    testsupport::ConsoleCapture console;
    writeText(root / "lonely" / "Orphan.xml", R"(<TextureAtlas imagePath="Nowhere.png"/>)");
    assets.enqueue(root / "lonely");
    // An atlas that fails does not stop the load from reaching 1.0. The log names it after its XML
    // file, Orphan, not after the picture it asked for.
    EXPECT_EQ(loadAll().back(), 1.0);
    EXPECT_TRUE(console.contains("cannot make the atlas Orphan"));
}

}  // namespace
}  // namespace display
