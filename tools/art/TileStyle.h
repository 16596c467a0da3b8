#pragma once

#include <string>

#include "Paint.h"

/// The look of one tile set: the colours of its face, rim and side and the inks of its glyphs.
struct TileStyle {
    std::string atlasName;
    Paint::Rgb faceTop, faceBottom;    // gradient of the top surface
    Paint::Rgb rim;                    // thin line round the top surface
    Paint::Rgb sideLight, sideDark;    // the tile's thickness, from the face down
    Paint::Rgb red, green, blue, ink;  // glyph inks: the three suit colours and black ink
    Paint::Rgb accent;                 // gold or second ornament colour
    bool inlay = false;                // a thin inner border line (porcelain)
    bool grain = false;                // wood grain on the face
    bool carved = false;               // glyphs cut into the face (light lower edge)

    /// Tile sets 1 to 3: classic ivory, blue-and-white porcelain, honey maple wood.
    static TileStyle forSet(int set);
};
