/*
 * Builds the colours and switches for a tile set from its number. Each case fills in the atlas
 * name and the full palette, then turns on only the ornaments that set has. TileFacePainter reads
 * the result while drawing, so a colour changed here shows on every tile element that uses it.
 */
#include "TileStyle.h"

#include <stdexcept>

TileStyle TileStyle::forSet(int set) {
    using P = Paint;
    // The colours have no default value, so a new case must assign all ten of them. The three
    // flags start as false, and set 1 leaves them so.
    TileStyle s;
    switch (set) {
        case 1:
            s.atlasName = "Mahjong_iPhone_Tiles";
            s.faceTop = P::hex(0xFCF7E8);
            s.faceBottom = P::hex(0xF1E7CC);
            s.rim = P::hex(0xC9B68A);
            s.sideLight = P::hex(0xD9C9A3);
            s.sideDark = P::hex(0x8A6D3B);
            s.red = P::hex(0xC8372D);
            s.green = P::hex(0x2E8B57);
            s.blue = P::hex(0x1F5B8C);
            s.ink = P::hex(0x1D2B2A);
            s.accent = P::hex(0xE8B64C);
            break;
        case 2:
            s.atlasName = "Mahjong_iPhone_Tiles2";
            s.faceTop = P::hex(0xFFFFFF);
            s.faceBottom = P::hex(0xE6EEF7);
            s.rim = P::hex(0x8FA8C8);
            s.sideLight = P::hex(0x7FA2CF);
            s.sideDark = P::hex(0x1F3F78);
            s.red = P::hex(0xC23B3B);
            s.green = P::hex(0x3A7CC8);  // blue-and-white: every suit in shades of cobalt
            s.blue = P::hex(0x17367E);
            s.ink = P::hex(0x132F66);
            s.accent = P::hex(0x3D6FC4);
            s.inlay = true;
            break;
        case 3:
            s.atlasName = "Mahjong_iPhone_Tiles3";
            s.faceTop = P::hex(0xF6E2B8);
            s.faceBottom = P::hex(0xE9C98E);
            s.rim = P::hex(0xB88A4A);
            s.sideLight = P::hex(0xA86B32);
            s.sideDark = P::hex(0x4E2C12);
            s.red = P::hex(0xB3261E);
            s.green = P::hex(0x2F6B2F);
            s.blue = P::hex(0x2B4A6F);
            s.ink = P::hex(0x3B2210);
            s.accent = P::hex(0x9A6A12);
            s.grain = true;
            s.carved = true;
            break;
        default:
            // Any other number throws, so a style with unset colours is not returned.
            throw std::invalid_argument("tile sets are 1 to 3");
    }
    return s;
}
