// Checks what the build produced against the list of every picture, font, sound, text image
// and text key the game names (asset_names.txt beside this file), and the shape of the atlases
// and fonts the asset registry will read: descriptors that parse, pictures that exist and hold
// their sub-textures.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "mahjong/util/LocaleBundleParser.h"

namespace fs = std::filesystem;

namespace {

// The languages the game ships, each with its text images and its locale file.
const std::vector<std::string> kLanguages = {"ar", "cs", "da", "de", "el", "en", "es", "fi",
                                             "fr", "hr", "hu", "it", "iw", "ja", "ko", "nl",
                                             "no", "pl", "pt", "ru", "sv", "th", "tr", "zh"};

// Collects marks such as "{0}" with their repeats but without their order. A translation may turn
// "{0} of {1}" around, yet dropping or doubling a mark makes the sets differ.
std::multiset<std::string> placeholders(const std::string& text) {
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

struct PngSize {
    int width = 0, height = 0;
};

// Width and height from the PNG header; zero for anything that is not a PNG.
PngSize pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {};
    const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(signature.begin(), signature.end(), head.begin())) return {};
    // PNG stores numbers with the high byte first. The bytes 00 00 02 80 give 2 * 256 + 128 = 640.
    auto be32 = [&](int at) {
        return int(head[at]) << 24 | int(head[at + 1]) << 16 | int(head[at + 2]) << 8 |
               head[at + 3];
    };
    return {be32(16), be32(20)};
}

// Position and size in pixels inside the atlas picture, as the descriptor gives them.
struct SubTexture {
    std::string name;
    int x, y, width, height;
};

struct Atlas {
    fs::path xml;
    fs::path picture;
    std::vector<SubTexture> subTextures;
};

struct Font {
    fs::path xml;
    fs::path picture;
    // Character codes listed in the descriptor, so a digit or sign can be looked up by its char
    // value.
    std::set<int> chars;
};

// One folder of the built assets as the registry sees it.
struct Folder {
    // Holds loose pictures by file stem together with the sub-textures of atlases, since the game
    // asks for both by bare name. An atlas picture is therefore listed under its own stem too.
    std::set<std::string> textures;
    std::map<std::string, PngSize> sizes;  // in pixels, by texture name
    std::set<std::string> fonts;
    std::set<std::string> atlases;
    std::set<std::string> sounds;
    LocaleBundleParser::Table texts;  // of the folder's "resources.txt"
};

class ProducedAssets : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the folder tree is walked a single time and
    // the tests share the static tables. They must treat these as read-only.
    static void SetUpTestSuite() {
        root_ = MAHJONG_DEFAULT_ASSET_DIR;
        // Leaves the tables empty when there is no build. The first test then reports the absent
        // directory by its path.
        if (!fs::is_directory(root_)) return;
        for (const auto& entry : fs::recursive_directory_iterator(root_))
            if (entry.is_regular_file()) readFile(entry.path());
    }

    static void readFile(const fs::path& file) {
        // The key is the path below the root with forward slashes on every platform, for example
        // "tiles/tile1". This matches the spelling used in the list of names.
        Folder& folder = folders_[fs::relative(file.parent_path(), root_).generic_string()];
        if (file.extension() == ".png") {
            folder.textures.insert(file.stem().string());
            folder.sizes[file.stem().string()] = pngSize(file);
            return;
        }
        if (file.extension() == ".wav" || file.extension() == ".ogg") {
            folder.sounds.insert(file.stem().string());
            return;
        }
        if (file.filename() == "resources.txt") {
            std::ifstream in(file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            folder.texts = LocaleBundleParser::parse(bytes, false);
            return;
        }
        if (file.extension() != ".xml") return;
        pugi::xml_document doc;
        // A failed ASSERT returns from this function alone, so a broken descriptor is reported and
        // the walk goes on with the next file.
        ASSERT_TRUE(doc.load_file(file.c_str())) << file;
        const pugi::xml_node root = doc.document_element();
        if (std::string(root.name()) == "TextureAtlas") {
            // The picture's path is relative to the descriptor's folder, so it is joined to that
            // and not to the root.
            Atlas atlas{file, file.parent_path() / root.attribute("imagePath").as_string(), {}};
            for (pugi::xml_node s : root.children("SubTexture")) {
                atlas.subTextures.push_back({s.attribute("name").as_string(),
                                             s.attribute("x").as_int(), s.attribute("y").as_int(),
                                             s.attribute("width").as_int(),
                                             s.attribute("height").as_int()});
                folder.textures.insert(atlas.subTextures.back().name);
                folder.sizes[atlas.subTextures.back().name] = {s.attribute("width").as_int(),
                                                               s.attribute("height").as_int()};
            }
            // An atlas is known by the stem of its descriptor, whatever its picture is called.
            folder.atlases.insert(file.stem().string());
            atlases_.push_back(std::move(atlas));
        } else if (std::string(root.name()) == "font") {
            const fs::path page = root.child("pages").child("page").attribute("file").as_string();
            Font font{file, file.parent_path() / page, {}};
            for (pugi::xml_node c : root.child("chars").children("char"))
                font.chars.insert(c.attribute("id").as_int());
            // A font is registered under the stem of its first page picture, not under the
            // descriptor's file name.
            folder.fonts.insert(page.stem().string());
            fonts_.push_back(std::move(font));
        }
    }

    static std::vector<std::string> listedLines(const char* listName) {
        // The list is found through the path this source was compiled from, so the source tree
        // must be present when the test runs. A file that cannot be opened gives an empty result.
        std::ifstream in(fs::path(__FILE__).parent_path() / listName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') lines.push_back(line);
        return lines;
    }

    static bool hasPrefix(const std::string& text, const std::string& prefix) {
        // Searching backwards from position 0 can match only at the very start, so the rest of the
        // text is not scanned.
        return text.rfind(prefix, 0) == 0;
    }

    // An unknown name adds an empty folder instead of failing, so callers check the directory
    // first or look names up in a way that reports their absence.
    static const Folder& folder(const std::string& name) { return folders_[name]; }

    static inline fs::path root_;
    static inline std::map<std::string, Folder> folders_;
    static inline std::vector<Atlas> atlases_;
    static inline std::vector<Font> fonts_;
};

// One listed name in one folder; empty when it is there, otherwise what is wrong.
std::string checkEntry(const Folder& f, const std::string& dir, const std::string& name,
                       const std::string& englishText) {
    // The fixture has the same helper, but it is protected there and this is a free function.
    auto hasPrefix = [](const std::string& text, const std::string& prefix) {
        return text.rfind(prefix, 0) == 0;
    };
    bool found = false;
    if (hasPrefix(name, "font:")) {
        found = f.fonts.count(name.substr(5)) > 0;
    } else if (hasPrefix(name, "atlas:")) {
        found = f.atlases.count(name.substr(6)) > 0;
    } else if (hasPrefix(name, "sound:")) {
        found = f.sounds.count(name.substr(6)) > 0;
    } else if (hasPrefix(name, "prefix:")) {
        const std::string prefix = name.substr(7);
        // A prefix stands for a family of pictures, so a single match still counts as lacking.
        found = std::count_if(f.textures.begin(), f.textures.end(),
                              [&](const std::string& t) { return hasPrefix(t, prefix); }) >= 2;
    } else if (hasPrefix(name, "key:")) {
        const auto text = f.texts.find(name.substr(4));
        if (text == f.texts.end()) return dir + " lacks the key " + name.substr(4);
        if (text->second.empty()) return dir + " has an empty text for " + name.substr(4);
        // Every language is measured against the English text from the list, so a translation that
        // loses "{1}" is caught here even though its words cannot be compared.
        if (placeholders(text->second) != placeholders(englishText))
            return dir + " " + name.substr(4) + " lost its placeholders: " + text->second;
        if (dir == "locale/en" && text->second != englishText)
            return "English " + name.substr(4) + " reads \"" + text->second + "\"";
        // A key reports its own faults above, so reaching this point means it passed, and the
        // shared result at the end is not used.
        return {};
    } else {
        found = f.textures.count(name) > 0;
    }
    return found ? std::string() : dir + " lacks " + name;
}

TEST_F(ProducedAssets, EveryListedNameIsInItsFolder) {
    ASSERT_TRUE(fs::is_directory(root_)) << root_;
    const std::vector<std::string> lines = listedLines("asset_names.txt");
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        std::string dir, name, englishText;
        // Skipping white space here lets the English text start at its first character; the rest
        // of the line, inner spaces included, is then read whole. Lines without a third field
        // leave it empty.
        fields >> dir >> name >> std::ws;
        std::getline(fields, englishText);
        ASSERT_FALSE(name.empty()) << line;
        std::vector<std::string> dirs{dir};
        if (dir.ends_with("/*")) {
            dirs.clear();
            for (const std::string& language : kLanguages)
                dirs.push_back(dir.substr(0, dir.size() - 1) + language);
        }
        for (const std::string& d : dirs) {
            // Stops at the first folder that was not built; otherwise each name listed for it
            // would be reported as lacking.
            ASSERT_TRUE(fs::is_directory(root_ / d)) << d << " was not built";
            EXPECT_EQ(checkEntry(folder(d), d, name, englishText), "") << line;
        }
    }
}

TEST_F(ProducedAssets, TextImagesAreLeftToTheLocaleFolders) {
    // The art build makes no "Txt_" picture: those come from the locale texts, per language.
    for (const auto& [dir, f] : folders_) {
        // The locale folders are where these pictures belong, so they are left out of the search.
        if (hasPrefix(dir, "txts")) continue;
        for (const std::string& t : f.textures)
            EXPECT_FALSE(hasPrefix(t, "Txt_")) << dir << " " << t;
    }
    const auto lines = listedLines("asset_names.txt");
    // The list must ask for text pictures per language; without such a line, their absence from
    // the locale folders would go unnoticed.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return hasPrefix(l, "txts/* Txt_"); }));
}

TEST_F(ProducedAssets, AtlasesHoldTheirSubTexturesOnce) {
    // With no atlas the loop below would check nothing and the test would pass.
    ASSERT_FALSE(atlases_.empty());
    for (const Atlas& atlas : atlases_) {
        const PngSize size = pngSize(atlas.picture);
        // Zero means the picture is absent or is not a PNG, and the bounds below would have no
        // meaning.
        ASSERT_GT(size.width, 0) << atlas.picture;
        EXPECT_LE(size.width, 2048) << atlas.picture;
        EXPECT_LE(size.height, 2048) << atlas.picture;
        // Names are unique within one atlas only; the tile sets deliberately repeat the same names
        // in different atlases.
        std::set<std::string> names;
        for (const SubTexture& s : atlas.subTextures) {
            EXPECT_TRUE(names.insert(s.name).second) << atlas.xml << " names twice " << s.name;
            EXPECT_GT(s.width, 0) << s.name;
            EXPECT_GT(s.height, 0) << s.name;
            EXPECT_GE(s.x, 1) << s.name << " leaves no room to extrude its edge";
            EXPECT_GE(s.y, 1) << s.name;
            // One free pixel must also remain on the right and at the bottom. A cell at x = 1 that
            // is 8 wide needs a picture at least 10 wide.
            EXPECT_LE(s.x + s.width + 1, size.width) << s.name;
            EXPECT_LE(s.y + s.height + 1, size.height) << s.name;
        }
    }
}

TEST_F(ProducedAssets, FontsShowEveryCharacterOfScoresLevelsAndStars) {
    ASSERT_GE(fonts_.size(), 2u);
    // The trailing space counts too: a font without an entry for it fails.
    const std::string shown = "0123456789/x+-.: ";
    for (const Font& font : fonts_) {
        EXPECT_GT(pngSize(font.picture).width, 0) << font.picture;
        for (char c : shown) EXPECT_TRUE(font.chars.count(c)) << font.xml << " lacks '" << c << "'";
    }
}

TEST_F(ProducedAssets, TileSetsShareOneFaceSizeAndDepthSize) {
    // The board's grid step comes from the size of "Tiles_01", so all faces of a set match it,
    // and the three sets match each other so a tile-set change keeps the layout.
    const PngSize first = folder("tiles/tile1").sizes.at("Tiles_01");
    for (const char* dir : {"tiles/tile1", "tiles/tile2", "tiles/tile3"}) {
        const Folder& f = folder(dir);
        for (const auto& [name, size] : f.sizes) {
            // The folder also lists the atlas picture itself, whose size is that of the whole
            // sheet, so names outside the face and depth family are passed over.
            if (!hasPrefix(name, "Tiles_")) continue;
            EXPECT_EQ(size.width, first.width) << dir << " " << name;
            EXPECT_EQ(size.height, first.height) << dir << " " << name;
        }
    }
    // 2 px per unit; overlapping neighbours by 8 units must leave a positive grid step.
    EXPECT_EQ(first.width % 2, 0);
    // A face 18 pixels wide is 9 units and leaves a step of 1, while 16 pixels would leave 0 and
    // fail.
    EXPECT_GT(first.width / 2 - 8, 0);
}

TEST_F(ProducedAssets, BackgroundsCoverTheStageUpToNineteenAndAHalfByNine) {
    std::vector<std::pair<std::string, std::string>> pictures = {{"textures/lobby", "Inicial_BG"}};
    for (int n = 1; n <= 6; ++n)
        pictures.push_back({"textures/backgrounds", "Ingame_BG0" + std::to_string(n)});
    for (const auto& [dir, name] : pictures) {
        const auto& sizes = folder(dir).sizes;
        // Checked before the lookups below, because at() would throw without naming the picture.
        ASSERT_TRUE(sizes.count(name)) << name;
        EXPECT_EQ(sizes.at(name).height, 640) << name;
        // Multiplying out avoids a rounded quotient. The right side is 12480, so a width of 1387
        // passes with 12483 and 1386 fails with 12474.
        EXPECT_GE(sizes.at(name).width * 9, 640 * 19.5) << name;
    }
}

}  // namespace
