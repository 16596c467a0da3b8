// The two number fonts over the built lobby folder: registered under their names, and drawing
// every character that the score, the combo, level numbers, star totals and the version show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/assets/GameAssets.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using display::TextField;

const char* const kFontNames[] = {"defaultFont", "starNumbersFont", "Fonts_Numbers",
                                  "Fonts_StarNumbers"};

class BitmapFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        testsupport::AppState::resetGameAssets();
        testsupport::AppState::setAssetPackageDirectory(MAHJONG_DEFAULT_ASSET_DIR);
        for (const char* name : kFontNames) testsupport::PlatformState::unregisterBitmapFont(name);
    }
    void TearDown() override {
        for (const char* name : kFontNames) testsupport::PlatformState::unregisterBitmapFont(name);
        testsupport::AppState::resetGameAssets();
        testsupport::PlatformState::resetTimeline();
    }
    // The first queue of start-up, loaded, then the fonts registered.
    void loadLobbyAndInitialize() {
        GameAssets::create(2);
        GameAssets::assetManager()->setSoundLoader({});
        bool loaded = false;
        GameAssets::assetManager()->loadQueue([&](double ratio) { loaded = ratio == 1; });
        runtime::Timeline::instance().advance(0);
        ASSERT_TRUE(loaded);
        BitmapFonts::initialize();
    }

    testsupport::ConsoleCapture console;
};

// Where `text` drawn untinted in `font` on black lights a pixel (some channel above half).
std::set<std::pair<int, int>> litPixels(const std::string& font, const std::string& text) {
    display::OffscreenCanvas canvas(160, 80);
    display::Painter painter(canvas.renderer(), 2.0);
    display::DisplayEngine engine(80, 40);
    engine.stage()->setColor(0x000000);
    auto field = std::make_shared<TextField>(80, 40, text, font, 24, 0xFFFFFF);
    engine.stage()->addChild(field);
    engine.render(painter);
    std::set<std::pair<int, int>> lit;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const std::uint32_t rgba = canvas.pixel(x, y);
            const auto channel = [rgba](int shift) { return (rgba >> shift) & 0xFF; };
            if (std::max({channel(24), channel(16), channel(8)}) > 0x80) lit.insert({x, y});
        }
    }
    return lit;
}

TEST_F(BitmapFontsTest, RegistersBothFontsUnderTheirNamesAndLogs) {
    loadLobbyAndInitialize();
    EXPECT_TRUE(console.contains("fonts initialized"));
    EXPECT_FALSE(console.contains("missing"));
    for (const char* name : {BitmapFonts::DEFAULT_FONT, BitmapFonts::STAR_NUMBERS_FONT}) {
        auto font = TextField::getBitmapFont(name);
        ASSERT_NE(font, nullptr) << name;
        EXPECT_TRUE(font->valid()) << name;
    }
    EXPECT_STREQ(BitmapFonts::DEFAULT_FONT, "defaultFont");
    EXPECT_STREQ(BitmapFonts::STAR_NUMBERS_FONT, "starNumbersFont");
    // The registry itself registers each descriptor of the folder under its picture's name.
    EXPECT_NE(TextField::getBitmapFont("Fonts_Numbers"), nullptr);
    EXPECT_NE(TextField::getBitmapFont("Fonts_StarNumbers"), nullptr);
    // Each font draws from the picture of the same name in the registry.
    EXPECT_EQ(TextField::getBitmapFont("defaultFont")->texture().get(),
              GameAssets::assetManager()->getTexture("Fonts_Numbers").get());
    EXPECT_EQ(TextField::getBitmapFont("starNumbersFont")->texture().get(),
              GameAssets::assetManager()->getTexture("Fonts_StarNumbers").get());
}

class BitmapFontsDrawTest : public BitmapFontsTest,
                            public ::testing::WithParamInterface<std::string> {};

TEST_P(BitmapFontsDrawTest, DrawsEveryCharacterTheScreensShow) {
    loadLobbyAndInitialize();
    const std::string& font = GetParam();
    // Digits of scores, levels and totals; "/" of the star totals ("12/45"); "x" of the
    // combo; "." of the version text.
    const std::string shown = "0123456789/x.";
    std::map<std::set<std::pair<int, int>>, char> pictures;
    for (char c : shown) {
        const auto lit = litPixels(font, std::string(1, c));
        EXPECT_GE(lit.size(), 6u) << font << " draws nothing for '" << c << "'";
        const auto [it, fresh] = pictures.emplace(lit, c);
        EXPECT_TRUE(fresh) << font << " draws '" << c << "' like '" << it->second << "'";
    }
    // The combo's leading blank takes room without drawing anything.
    const auto glyph = TextField::getBitmapFont(font)->glyph(U' ');
    ASSERT_NE(glyph, nullptr) << font;
    EXPECT_GT(glyph->xAdvance, 0);
    EXPECT_TRUE(litPixels(font, " ").empty());
    // A whole total is wider than one of its digits.
    TextField one(200, 40, "1", font, 24), total(200, 40, "12/45", font, 24);
    EXPECT_GT(total.textBounds().width, 3 * one.textBounds().width);
}

INSTANTIATE_TEST_SUITE_P(Fonts, BitmapFontsDrawTest,
                         ::testing::Values("defaultFont", "starNumbersFont"),
                         [](const auto& info) { return info.param; });

TEST_F(BitmapFontsTest, WithoutTheLobbyFolderLoadedNothingIsRegisteredAndStartUpGoesOn) {
    GameAssets::create(2);  // nothing loaded yet
    BitmapFonts::initialize();
    EXPECT_EQ(TextField::getBitmapFont("defaultFont"), nullptr);
    EXPECT_EQ(TextField::getBitmapFont("starNumbersFont"), nullptr);
    EXPECT_TRUE(console.contains("font Fonts_Numbers is missing"));
    EXPECT_TRUE(console.contains("font Fonts_StarNumbers is missing"));
    EXPECT_EQ(console.lines.back(), "fonts initialized");
}

}  // namespace
