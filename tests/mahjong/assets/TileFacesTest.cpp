// The drawings on the built tile faces stay inside the faces: along the left and right edges of
// every face's top surface, each face looks like the others there (its rim and bevel), in all
// three tile sets.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The face's top surface is 32 x 44 units at 2 px per unit, from the picture's top-left.
constexpr int kTopW = 64, kTopH = 88;
// The rim and its bevel: three pixels along each side edge, clear of the rounded corners.
constexpr int kRowsFrom = 6;
constexpr int kRowsTo = kTopH - 6;

struct Pixel {
    int r, g, b, a;
};

std::vector<Pixel> edgeBands(SDL_Surface* sheet, int x0, int y0) {
    std::vector<Pixel> out;
    for (int y = kRowsFrom; y < kRowsTo; ++y) {
        for (int x : {0, 1, 2, kTopW - 3, kTopW - 2, kTopW - 1}) {
            const auto* p =
                static_cast<const Uint8*>(sheet->pixels) + (y0 + y) * sheet->pitch + (x0 + x) * 4;
            out.push_back({p[0], p[1], p[2], p[3]});
        }
    }
    return out;
}

class TileFacesTest : public ::testing::TestWithParam<int> {};

TEST_P(TileFacesTest, EveryDrawingKeepsOffTheFacesSideEdges) {
    const int set = GetParam();
    const fs::path dir =
        fs::path(MAHJONG_DEFAULT_ASSET_DIR) / "tiles" / ("tile" + std::to_string(set));
    fs::path xml;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() == ".xml") xml = entry.path();
    }
    pugi::xml_document atlas;
    ASSERT_TRUE(atlas.load_file(xml.c_str())) << dir;
    const auto root = atlas.child("TextureAtlas");
    SDL_Surface* loaded =
        IMG_Load((dir / root.attribute("imagePath").as_string()).string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);

    std::vector<std::vector<Pixel>> faces;
    for (int face = 1; face <= 42; ++face) {
        char name[16];
        std::snprintf(name, sizeof name, "Tiles_%02d", face);
        const auto node = root.find_child_by_attribute("name", name);
        ASSERT_TRUE(node) << name;
        faces.push_back(
            edgeBands(sheet, node.attribute("x").as_int(), node.attribute("y").as_int()));
    }
    SDL_FreeSurface(sheet);

    // What the edges look like on most faces: the median of each channel.
    std::vector<Pixel> usual(faces[0].size());
    for (std::size_t i = 0; i < usual.size(); ++i) {
        std::array<std::vector<int>, 4> channels;
        for (const auto& f : faces) {
            for (int c = 0; c < 4; ++c) channels[c].push_back((&f[i].r)[c]);
        }
        for (int c = 0; c < 4; ++c) {
            std::nth_element(channels[c].begin(), channels[c].begin() + 21, channels[c].end());
            (&usual[i].r)[c] = channels[c][21];
        }
    }
    for (std::size_t f = 0; f < faces.size(); ++f) {
        int different = 0;
        for (std::size_t i = 0; i < usual.size(); ++i) {
            int d = 0;
            for (int c = 0; c < 4; ++c)
                d = std::max(d, std::abs((&faces[f][i].r)[c] - (&usual[i].r)[c]));
            different += d > 48;
        }
        EXPECT_LE(different, static_cast<int>(usual.size() / 100))
            << "face " << f + 1 << " of set " << set << " draws over its edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, TileFacesTest, ::testing::Values(1, 2, 3));

}  // namespace
