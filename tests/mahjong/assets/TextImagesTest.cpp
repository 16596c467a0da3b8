/*
 * Checks, once per language, that the text atlas on disk can serve the screens. The language code
 * picks both the folder and the XML name, and the XML names the atlas picture, whose size is read
 * from its header without decoding the image. The sub-textures go into a map by name, which then
 * feeds the picture-by-picture checks and the search for overlaps.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLanguages = {"ar", "cs", "da", "de", "el", "en", "es", "fi",
                                             "fr", "hr", "hu", "it", "iw", "ja", "ko", "nl",
                                             "no", "pl", "pt", "ru", "sv", "th", "tr", "zh"};
// Every text picture the screens ask for.
const std::vector<std::string> kTextImages = {
    "Txt_Mahjong",        "Txt_TapToPlay",        "Txt_SelectDifficulty",
    "Txt_BtEasy",         "Txt_BtMedium",         "Txt_BtHard",
    "Txt_NewLevels",      "Txt_DifficultyEasy",   "Txt_DifficultyMedium",
    "Txt_DifficultyHard", "Txt_GamePaused",       "Txt_OptionsMusic",
    "Txt_OptionsSounds",  "Txt_OptionsHighlight", "Txt_OptionsTiles",
    "Txt_OptionsThemes",  "Txt_OptionsAuto",      "Txt_LevelCompleated",
    "Txt_NoMoves",        "Txt_BtShuffle",        "Txt_Info",
    "Txt_InfoRate",       "Txt_InfoComments",     "Txt_InfoRules",
    "Txt_Help",           "Txt_Help01",           "Txt_Help02"};

struct Rect {
    int x, y, width, height;
    // Edges are half-open, so neighbours that touch do not overlap: x 0 with width 10 against x 10
    // fails on 10 < 10.
    bool overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
};

// Width and height from a PNG's header; {0, 0} when the file is no PNG.
std::pair<int, int> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // A file that is missing or shorter than 24 bytes leaves the stream failed, and gives {0, 0}
    // too.
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    // PNG numbers are big-endian: bytes 0, 0, 2, 0 make 512.
    auto be32 = [&](int at) {
        return static_cast<int>(std::uint32_t(header[at]) << 24 |
                                std::uint32_t(header[at + 1]) << 16 |
                                std::uint32_t(header[at + 2]) << 8 | header[at + 3]);
    };
    // The header chunk comes first, after 8 signature bytes, 4 of length and 4 of type, which puts
    // the width at 16 and the height at 20.
    return {be32(16), be32(20)};
}

class TextImagesTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TextImagesTest, AtlasHoldsEveryTextPictureInsideItsImage) {
    const std::string& language = GetParam();
    const fs::path dir = fs::path(MAHJONG_DEFAULT_ASSET_DIR) / "txts" / language;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file((dir / ("txts_" + language + ".xml")).c_str())) << dir;
    const pugi::xml_node atlas = doc.child("TextureAtlas");
    ASSERT_TRUE(atlas);
    const auto [atlasWidth, atlasHeight] = pngSize(dir / atlas.attribute("imagePath").as_string());
    ASSERT_GT(atlasWidth, 0) << "atlas picture missing for " << language;

    std::map<std::string, Rect> rects;
    for (pugi::xml_node sub : atlas.children("SubTexture")) {
        // An absent attribute reads as 0, so a missing width fails the size check below.
        rects[sub.attribute("name").as_string()] = {
            sub.attribute("x").as_int(), sub.attribute("y").as_int(),
            sub.attribute("width").as_int(), sub.attribute("height").as_int()};
    }
    for (const std::string& name : kTextImages) {
        ASSERT_TRUE(rects.count(name)) << language << " lacks " << name;
        const Rect& r = rects.at(name);
        EXPECT_GT(r.width, 0) << name;
        EXPECT_GT(r.height, 0) << name;
        // A stage unit is two pixels: a width of 63 would be 31.5 units.
        EXPECT_EQ(r.width % 2, 0) << name << ": not whole stage units";
        EXPECT_EQ(r.height % 2, 0) << name << ": not whole stage units";
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.width, atlasWidth) << name;
        EXPECT_LE(r.y + r.height, atlasHeight) << name;
    }
    // Starting b after a compares each pair once and no picture with itself. Sub-textures outside
    // kTextImages take part as well.
    for (auto a = rects.begin(); a != rects.end(); ++a)
        for (auto b = std::next(a); b != rects.end(); ++b)
            EXPECT_FALSE(a->second.overlaps(b->second)) << a->first << " and " << b->first;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextImagesTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param; });

}  // namespace
