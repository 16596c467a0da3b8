// Each theme button of the pause menu shows a picture of the background it chooses: the built
// picture, averaged over a coarse grid, is nearest to the centred cut of that background.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <limits>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/MenuView.h"

namespace fs = std::filesystem;

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 4;
using Grid = std::array<std::array<double, 3>, kColumns * kRows>;

struct Region {
    int x, y, width, height;
};

/// Mean colour of each cell of a kColumns x kRows grid laid over `r` of the surface.
Grid gridOf(SDL_Surface* surface, Region r) {
    Grid grid{};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    for (int cy = 0; cy < kRows; ++cy) {
        for (int cx = 0; cx < kColumns; ++cx) {
            const int x0 = r.x + r.width * cx / kColumns, x1 = r.x + r.width * (cx + 1) / kColumns;
            const int y0 = r.y + r.height * cy / kRows, y1 = r.y + r.height * (cy + 1) / kRows;
            std::array<double, 3> sum{};
            int n = 0;
            for (int y = y0; y < y1; ++y) {
                const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
                for (int x = x0; x < x1; ++x) {
                    for (int c = 0; c < 3; ++c) sum[c] += row[x * 4 + c];
                    ++n;
                }
            }
            for (int c = 0; c < 3; ++c) grid[cy * kColumns + cx][c] = n ? sum[c] / n : 0;
        }
    }
    SDL_FreeSurface(rgba);
    return grid;
}

double distance(const Grid& a, const Grid& b) {
    double d = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int c = 0; c < 3; ++c) d += std::pow(a[i][c] - b[i][c], 2);
    }
    return std::sqrt(d);
}

/// A region shrunk by a fraction of its size on every side: the picture's frame stays out.
Region inset(Region r, double fraction) {
    const int dx = static_cast<int>(r.width * fraction), dy = static_cast<int>(r.height * fraction);
    return {r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy};
}

TEST(ThemePicturesTest, EachButtonsPictureShowsTheBackgroundItChooses) {
    const fs::path assets = MAHJONG_DEFAULT_ASSET_DIR;
    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_file((assets / "textures/lobby/Lobby.xml").c_str()));
    SDL_Surface* sheet = IMG_Load((assets / "textures/lobby/Lobby.png").string().c_str());
    ASSERT_NE(sheet, nullptr);

    for (int button = 0; button < 6; ++button) {
        const std::string name =
            "Options_Theme0" + std::to_string(MenuView::THEME_PICTURES[button]);
        const auto node = atlas.child("TextureAtlas").find_child_by_attribute("name", name.c_str());
        ASSERT_TRUE(node) << name;
        const Region picture{node.attribute("x").as_int(), node.attribute("y").as_int(),
                             node.attribute("width").as_int(), node.attribute("height").as_int()};
        const Grid shown = gridOf(sheet, inset(picture, 0.12));

        // The picture is a centred cut of the background, its full height.
        int nearest = 0;
        double best = std::numeric_limits<double>::max();
        for (int theme = 1; theme <= 6; ++theme) {
            const fs::path file = assets / "textures/backgrounds" /
                                  (BackgroundView::themeTextureName(theme) + ".png");
            SDL_Surface* bg = IMG_Load(file.string().c_str());
            ASSERT_NE(bg, nullptr) << file;
            const int cutWidth = bg->h * picture.width / picture.height;
            const Region cut{(bg->w - cutWidth) / 2, 0, cutWidth, bg->h};
            const double d = distance(shown, gridOf(bg, inset(cut, 0.12)));
            SDL_FreeSurface(bg);
            if (d < best) {
                best = d;
                nearest = theme;
            }
        }
        EXPECT_EQ(nearest, button + 1)
            << "button " << button << " shows " << name << " and chooses theme " << button + 1;
    }
    SDL_FreeSurface(sheet);
}

}  // namespace
