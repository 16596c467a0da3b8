/*
 * Checks how a bitmap font reads its descriptor and places glyphs, and how UTF-8 text is decoded
 * to code points. The fixture builds one font from the descriptor below. A layout call fills the
 * shared glyph list, which the assertions then read for position, size and source region.
 */
#include <gtest/gtest.h>

#include "platform/display/BitmapFont.h"

namespace display {
namespace {

// Glyphs 8 px wide advancing 10 px, line height 20 px: at 2 px per unit 4 wide, 5 apart, 10 high.
const char* kFont = R"(<?xml version="1.0"?>
<font>
  <info face="Numbers" size="20"/>
  <common lineHeight="20" base="16" scaleW="128" scaleH="32" pages="1"/>
  <pages><page id="0" file="Fonts_Numbers.png"/></pages>
  <chars count="4">
    <char id="49" x="0" y="0" width="8" height="16" xoffset="0" yoffset="2" xadvance="10"/>
    <char id="50" x="10" y="0" width="8" height="16" xoffset="0" yoffset="2" xadvance="10"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="10"/>
    <char id="63" x="20" y="0" width="8" height="16" xoffset="0" yoffset="2" xadvance="10"/>
  </chars>
  <kernings count="1"><kerning first="49" second="50" amount="-2"/></kernings>
</font>)";

class BitmapFontTest : public ::testing::Test {
protected:
    BitmapFont font{Texture::solid(128, 32, 0xFFFFFFFF), kFont};
    std::vector<BitmapFont::PlacedGlyph> out;
};

TEST_F(BitmapFontTest, DescriptorIsRead) {
    ASSERT_TRUE(font.valid());
    EXPECT_EQ(BitmapFont::pageFileOf(kFont), "Fonts_Numbers.png");
    EXPECT_EQ(font.name(), "Numbers");
    EXPECT_EQ(font.size(), 10);
    EXPECT_EQ(font.lineHeight(), 10);
    ASSERT_TRUE(font.glyph(U'1'));
    // Metrics are halved from pixels to units, so size 20 reads as 10 and a kerning of -2 as -1,
    // but a glyph's region stays in texture pixels.
    EXPECT_EQ(font.glyph(U'2')->regionPx, (Rectangle{10, 0, 8, 16}));
    EXPECT_EQ(font.kerning(U'1', U'2'), -1);
    EXPECT_EQ(BitmapFont::pageFileOf("<TextureAtlas/>"), "");
}

TEST_F(BitmapFontTest, AlignmentInTheBox) {
    struct Case {
        const char* h;
        const char* v;
        double firstX, firstY;
    };
    // "11" is 10 units wide and one 10-unit line high in a 30 x 20 box.
    for (const Case& c : {Case{"left", "top", 0, 1}, Case{"center", "center", 10, 6},
                          Case{"right", "bottom", 20, 11}}) {
        ASSERT_TRUE(font.layout("11", 30, 20, BitmapFont::NATIVE_SIZE, c.h, c.v, false, out));
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].box.x, c.firstX) << c.h;
        EXPECT_EQ(out[0].box.y, c.firstY) << c.v;
        EXPECT_EQ(out[1].box.x, c.firstX + 5);
    }
}

TEST_F(BitmapFontTest, KerningSizeAndUnknownGlyphs) {
    font.layout("12", 100, 100, 20, "left", "top", false, out);  // double size
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].box.x, 8);  // (5 - 1) * 2
    EXPECT_EQ(out[1].box.width, 8);
    // The glyph list is replaced, not appended to, so it again holds two entries.
    font.layout("1x", 100, 100, BitmapFont::NATIVE_SIZE, "left", "top", false, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[1].regionPx.x, 20);  // shown as '?'
}

TEST_F(BitmapFontTest, WordsWrapAndAutoScaleShrinks) {
    // The full text needs 25 units and the box has 12, so it breaks at the space. The second line
    // starts at y 10 + 1 = 11, and the space itself yields no glyph.
    EXPECT_TRUE(font.layout("11 22", 12, 20, BitmapFont::NATIVE_SIZE, "left", "top", false, out));
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[2].box.x, 0);
    EXPECT_EQ(out[2].box.y, 11);
    // A single word of 20 units cannot wrap into 10, so layout reports false. With auto-scale on,
    // it shrinks the text until it fits and reports true.
    EXPECT_FALSE(font.layout("1111", 10, 10, BitmapFont::NATIVE_SIZE, "left", "top", false, out));
    EXPECT_TRUE(font.layout("1111", 10, 10, BitmapFont::NATIVE_SIZE, "left", "top", true, out));
    EXPECT_LE(out.back().box.right(), 10);
}

TEST(Utf8Test, DecodesAndReplacesBadBytes) {
    // Two bytes give U+00E9 and three give U+20AC. A sequence cut short or an impossible byte
    // becomes one U+FFFD, and decoding goes on with the next character.
    EXPECT_EQ(decodeUtf8("a\xC3\xA9\xE2\x82\xAC"), (std::u32string{U'a', 0xE9, 0x20AC}));
    EXPECT_EQ(decodeUtf8("\xC3"), std::u32string{0xFFFD});
    EXPECT_EQ(decodeUtf8("\xFFz"), (std::u32string{0xFFFD, U'z'}));
}

}  // namespace
}  // namespace display
