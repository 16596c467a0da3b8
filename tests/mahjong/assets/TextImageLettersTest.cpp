// The letters of the English text pictures, read from the built atlas: pictures of one type
// set their words on one baseline and in one size, whatever letters the words hold.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// The rows of the first letter's fill (its bright pixels, not the dark outline or shadow).
struct LetterRows {
    int top = -1, bottom = -1;
    int height() const { return bottom - top + 1; }
};

class EnglishTextPictures : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path dir = fs::path(MAHJONG_DEFAULT_ASSET_DIR) / "txts" / "en";
        ASSERT_TRUE(atlas_.load_file((dir / "txts_en.xml").c_str()));
        SDL_Surface* loaded = IMG_Load((dir / "txts_en.png").string().c_str());
        ASSERT_NE(loaded, nullptr);
        sheet_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(loaded);
    }

    /// The first letter of a one-line picture: the columns from its first bright one on, a
    /// few pixels wide.
    LetterRows firstLetter(const std::string& name) const {
        const auto node =
            atlas_.child("TextureAtlas").find_child_by_attribute("name", name.c_str());
        EXPECT_TRUE(node) << name;
        const int x0 = node.attribute("x").as_int(), y0 = node.attribute("y").as_int();
        const int w = node.attribute("width").as_int(), h = node.attribute("height").as_int();
        int first = -1;
        for (int x = 0; x < w && first < 0; ++x) {
            for (int y = 0; y < h; ++y) {
                if (bright(x0 + x, y0 + y)) {
                    first = x;
                    break;
                }
            }
        }
        LetterRows rows;
        if (first < 0) return rows;
        for (int y = 0; y < h; ++y) {
            for (int x = first; x < std::min(w, first + 6); ++x) {
                if (!bright(x0 + x, y0 + y)) continue;
                if (rows.top < 0) rows.top = y;
                rows.bottom = y;
            }
        }
        return rows;
    }

private:
    bool bright(int x, int y) const {
        const auto* p = static_cast<const Uint8*>(sheet_->pixels) + y * sheet_->pitch + x * 4;
        return p[3] > 200 && p[0] + p[1] > 320;
    }

    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    pugi::xml_document atlas_;
    std::unique_ptr<SDL_Surface, SurfaceFree> sheet_;
};

// The difficulty cards: "Easy" has a descender, "Medium" and "Hard" none; all three capitals
// stand on the same row.
TEST_F(EnglishTextPictures, TheDifficultyCardsWordsShareABaseline) {
    const LetterRows easy = firstLetter("Txt_BtEasy");
    ASSERT_GT(easy.height(), 10);
    for (const char* name : {"Txt_BtMedium", "Txt_BtHard"}) {
        const LetterRows other = firstLetter(name);
        EXPECT_NEAR(other.bottom, easy.bottom, 1) << name;
        EXPECT_NEAR(other.top, easy.top, 1) << name;
    }
}

// The info screen's rows: the links above and the switches' labels below in one type size.
TEST_F(EnglishTextPictures, TheInfoLinksAndTheSwitchLabelsHaveOneTypeSize) {
    const int capital = firstLetter("Txt_OptionsSounds").height();  // "S"
    ASSERT_GT(capital, 10);
    for (const char* name : {"Txt_InfoRate", "Txt_InfoComments", "Txt_InfoRules",
                             "Txt_OptionsMusic"}) {  // "R", "S", "H", "M"
        EXPECT_NEAR(firstLetter(name).height(), capital, 2) << name;
    }
}

}  // namespace
