/*
 * Draws each character into its own square cell of a transparent strip while writing a matching
 * XML entry, then builds the font from the two together, so cell positions in both must agree.
 */
#pragma once

#include <SDL.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/display/BitmapFont.h"
#include "platform/display/SystemFont.h"

namespace testsupport {

/// A bitmap font made on the spot: `chars` drawn with the default system font into one strip,
/// described in the BMFont XML layout. Stands in for the real font art in tests.
inline std::shared_ptr<display::BitmapFont> makeBitmapFont(const std::string& chars,
                                                           int sizePx = 40) {
    const int cell = sizePx;
    runtime::UniqueSurface strip(SDL_CreateRGBSurfaceWithFormat(0, cell * int(chars.size()), cell,
                                                                32, SDL_PIXELFORMAT_RGBA32));
    std::ostringstream xml;
    xml << "<font><info face=\"Generated\" size=\"" << sizePx << "\"/><common lineHeight=\"" << cell
        << "\" base=\"" << cell * 3 / 4 << "\"/><pages><page id=\"0\" file=\"Generated.png\"/>"
        << "</pages><chars>";
    // Works byte by byte, so `chars` should be ASCII: a multi-byte UTF-8 character would be split
    // into several broken glyphs.
    for (std::size_t i = 0; i < chars.size(); ++i) {
        // Three quarters of the cell, 30 for the default 40, leaves room for the line's full
        // height.
        runtime::UniqueSurface glyph = display::SystemFont::render(
            "", sizePx * 3 / 4, true, std::string(1, chars[i]), 0, "left");
        // A character that renders to nothing keeps a blank half cell as its width, 20 for a cell
        // of 40.
        int w = cell / 2;
        if (glyph) {
            SDL_Rect dst{int(i) * cell, 0, glyph->w, glyph->h};
            // Copies the pixels with their alpha; blending onto the transparent strip would darken
            // the soft edges.
            SDL_SetSurfaceBlendMode(glyph.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(glyph.get(), nullptr, strip.get(), &dst);
            w = glyph->w;
        }
        xml << "<char id=\"" << int(static_cast<unsigned char>(chars[i])) << "\" x=\"" << i * cell
            << "\" y=\"0\" width=\"" << w << "\" height=\"" << cell
            << "\" xoffset=\"0\" yoffset=\"0\" xadvance=\"" << w << "\"/>";
    }
    xml << "</chars></font>";
    auto texture = std::make_shared<display::Texture>(
        std::make_shared<display::TextureSource>(std::move(strip)), 2.0);
    return std::make_shared<display::BitmapFont>(texture, xml.str());
}

}  // namespace testsupport
