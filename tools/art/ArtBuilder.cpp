/*
 * Turns SVG sources and pictures painted by code into atlases and loose PNG files. Each atlas is
 * made the same way: a local packer is filled with named pictures, written to the output folder,
 * and reported with its picture count. No state is kept between calls, so the folders can be built
 * separately and in any order.
 */
#include "ArtBuilder.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "AtlasPacker.h"
#include "BackgroundPainter.h"
#include "EffectPainter.h"
#include "SvgArt.h"
#include "TileFacePainter.h"

namespace fs = std::filesystem;

namespace {

// Pads to two digits, so ("freeze", 1) gives "freeze01"; a result over 63 characters would be cut.
std::string numbered(const char* prefix, int n) {
    char name[64];
    std::snprintf(name, sizeof name, "%s%02d", prefix, n);
    return name;
}

void report(const fs::path& out, const std::string& what, size_t count) {
    std::cout << out.string() << ": " << what << " (" << count << " pictures)\n";
}

// The pause menu's theme button i (from 0) shows the picture "Options_Theme0" followed by the
// i-th of 4, 2, 6, 1, 5, 3 and chooses theme i + 1: each picture is a cut of the background its
// button chooses.
int themeShownByPicture(int picture) {
    // The table leads from button to picture, so the search inverts it: picture 4 is at index 0
    // and shows theme 1, picture 1 is at index 3 and shows theme 4. It needs kThemeCount entries.
    static constexpr int kPictureOfButton[] = {4, 2, 6, 1, 5, 3};
    for (int button = 0; button < BackgroundPainter::kThemeCount; ++button) {
        if (kPictureOfButton[button] == picture) return button + 1;
    }
    return picture;
}

}  // namespace

// The file stem becomes the picture's name, so it must differ from every other name in the same
// atlas: the packer throws on a repeat when it is written.
void ArtBuilder::addSvgs(AtlasPacker& packer, const fs::path& dir) {
    for (const fs::path& file : SvgArt::filesIn(dir))
        packer.add(file.stem().string(), SvgArt::render(file));
}

void ArtBuilder::lobby(const fs::path& src, const fs::path& out) {
    AtlasPacker packer;
    addSvgs(packer, src / "lobby");
    for (int picture = 1; picture <= BackgroundPainter::kThemeCount; ++picture)
        packer.add(numbered("Options_Theme", picture),
                   EffectPainter::themeThumb(themeShownByPicture(picture)));
    for (int set = 1; set <= 3; ++set)
        packer.add(numbered("Options_Tile", set), EffectPainter::tileSetThumb(set));
    // Counts the atlas pictures only; the background, splashes and loose files below are not in
    // it.
    const size_t count = packer.size();
    // The home background is on screen as soon as the loading screen goes, before the
    // game folders have loaded, so it travels with the start-up art.
    BackgroundPainter::home().writePng(out / "Inicial_BG.png");
    EffectPainter::splash(320, 568).writePng(out / "Splash568h.png");
    EffectPainter::splash(320, 480).writePng(out / "Splash480h.png");
    for (const fs::path& file : SvgArt::filesIn(src / "lobby" / "loose"))
        SvgArt::render(file).writePng(out / (file.stem().string() + ".png"));
    packer.write(out, "Lobby");
    report(out, "Lobby atlas", count);
}

void ArtBuilder::game(const fs::path& src, const fs::path& out) {
    AtlasPacker packer;
    addSvgs(packer, src / "game");
    // Painter frames count from 0 and names from 1, so frame 0 is "freeze01".
    for (int f = 0; f < EffectPainter::kFreezeFrames; ++f)
        packer.add(numbered("freeze", f + 1), EffectPainter::freezeFrame(f));
    for (int f = 0; f < EffectPainter::kBurstFrames; ++f)
        packer.add(numbered("Endgame_Stars", f + 1), EffectPainter::starBurst(f));
    for (int step = 1; step <= 3; ++step)
        packer.add(numbered("Ingame_PintchHand", step), EffectPainter::pinchHand(step));
    packer.add("Ingame_PintchTiles", EffectPainter::pinchTiles());
    const size_t count = packer.size();
    packer.write(out, "Game");
    report(out, "Game atlas", count);
}

void ArtBuilder::backgrounds(const fs::path& out) {
    // Each theme is a separate file painted from scratch, so the order does not affect the result.
    for (int theme = BackgroundPainter::kThemeCount; theme >= 1; --theme)
        BackgroundPainter::theme(theme).writePng(out /
                                                 (BackgroundPainter::themeName(theme) + ".png"));
    report(out, "themes", BackgroundPainter::kThemeCount);
}

void ArtBuilder::tiles(int set, const fs::path& out) {
    const TileStyle style = TileStyle::forSet(set);
    const TileFacePainter painter(style);
    AtlasPacker packer;
    for (int face = 1; face <= TileFacePainter::kFaceCount; ++face)
        packer.add(TileFacePainter::faceName(face), painter.face(face));
    // The depth picture shares the faces' atlas, so the reported count is kFaceCount + 1.
    packer.add("Tiles_Depth", painter.depth());
    packer.write(out, style.atlasName);
    report(out, style.atlasName, packer.size());
}
