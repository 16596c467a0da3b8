/*
 * Draws a small set of characters as outlined, shaded glyphs and writes them as a bitmap font: one
 * PNG page and an XML descriptor. The factory functions choose a look, and the writer does the
 * rest in order: it measures all glyphs for a common line height, draws each into its own cell,
 * packs the cells and describes them. Glyph records and packed places are matched by index, so
 * both must keep the order of the character set.
 */
#include "BitmapFontBuilder.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>
#include <vector>

#include "AtlasPacker.h"
#include "Canvas.h"

namespace {

struct Glyph {
    char ch;
    int advance;
};

}  // namespace

// Look fields not set here keep their defaults.
BitmapFontBuilder BitmapFontBuilder::numbers() {
    Look look;
    look.name = "Fonts_Numbers";
    look.fillTop = Paint::hex(0xFFFFFF);
    look.fillBottom = Paint::hex(0xFFF1CF);
    look.outline = Paint::hex(0x0B3B36);
    return BitmapFontBuilder(look);
}

// Differs from numbers() only in the name and the fill gradient.
BitmapFontBuilder BitmapFontBuilder::starNumbers() {
    Look look;
    look.name = "Fonts_StarNumbers";
    look.fillTop = Paint::hex(0xFFE08A);
    look.fillBottom = Paint::hex(0xE8B64C);
    look.outline = Paint::hex(0x0B3B36);
    return BitmapFontBuilder(look);
}

// Characters must be single bytes, since each char becomes a string and an id of its own. The
// space has no ink but is listed so that it gets an advance.
const std::string& BitmapFontBuilder::charset() {
    static const std::string chars = "0123456789/x+-.:,% ";
    return chars;
}

void BitmapFontBuilder::write(const std::filesystem::path& dir) const {
    // Every glyph cell is the full line high, so yoffset is 0 and the baseline is shared.
    const double margin = look_.outlinePx / 2 + 1;
    PangoFontDescription* font =
        pango_font_description_from_string((look_.family + " Bold").c_str());
    // An absolute size is in Pango units per device unit, so the glyph size does not depend on a
    // font resolution.
    pango_font_description_set_absolute_size(font, look_.sizePx * PANGO_SCALE);

    // Cells span the ink of the tallest glyphs plus outline and shadow, not the font's whole
    // line gap, so a line is about as high as the digits look.
    Canvas probe(1, 1);
    PangoLayout* layout = pango_cairo_create_layout(probe.cr());
    pango_layout_set_font_description(layout, font);
    PangoRectangle ink, logical;
    // Start values beyond any real extent, so the first glyph replaces both.
    int inkTop = 1 << 20, inkBottom = -(1 << 20);
    for (char ch : charset()) {
        // The space's empty ink rectangle would distort the common bounds.
        if (ch == ' ') continue;
        pango_layout_set_text(layout, std::string(1, ch).c_str(), -1);
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        inkTop = std::min(inkTop, ink.y);
        inkBottom = std::max(inkBottom, ink.y + ink.height);
    }
    const int baseline = pango_layout_get_baseline(layout) / PANGO_SCALE;
    // The layout row that becomes row 0 of each cell. With ink from 10 to 40, margin 3 and shadow
    // 2, top is 7 and the line height 38.
    const double top = inkTop - margin;
    const int lineHeight = int(std::ceil(inkBottom - top + margin + look_.shadowPx));

    AtlasPacker packer;
    std::vector<Glyph> glyphs;
    for (char ch : charset()) {
        pango_layout_set_text(layout, std::string(1, ch).c_str(), -1);
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        // Narrower than the cell, so neighbouring outlines overlap: with an outline of 4 the
        // advance is the logical width + 2, the cell the logical width + 7.
        const int advance = logical.width + int(look_.outlinePx * 0.6);
        Canvas cell(int(logical.width + 2 * margin + 1), lineHeight);
        cairo_t* cr = cairo_create(cell.surface());
        PangoLayout* glyph = pango_cairo_create_layout(cr);
        pango_layout_set_font_description(glyph, font);
        pango_layout_set_text(glyph, std::string(1, ch).c_str(), -1);
        // Shadow, outline, then the gradient fill.
        cairo_move_to(cr, margin, look_.shadowPx - top);
        // The path starts at the current point, taken as the layout's top left corner; subtracting
        // top brings the highest ink to the margin.
        pango_cairo_layout_path(cr, glyph);
        cairo_set_line_width(cr, look_.outlinePx);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.35);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        // The fill above used up the path, so it is built again, this time without the shadow's
        // offset.
        cairo_move_to(cr, margin, -top);
        pango_cairo_layout_path(cr, glyph);
        Paint::source(cr, look_.outline);
        // The outline is stroked before the fill, which then covers its inner half and keeps the
        // digit's full shape.
        cairo_stroke_preserve(cr);
        // The gradient spans the ink of the whole set, not of this glyph, so a "-" takes the
        // colour that digits have at the same height.
        cairo_pattern_t* g = cairo_pattern_create_linear(0, inkTop - top, 0, inkBottom - top);
        Paint::stop(g, 0, look_.fillTop);
        Paint::stop(g, 1, look_.fillBottom);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
        g_object_unref(glyph);
        cairo_destroy(cr);
        packer.add(std::string(1, ch), std::move(cell));
        glyphs.push_back({ch, advance});
    }
    g_object_unref(layout);
    pango_font_description_free(font);

    std::vector<AtlasPacker::Placed> places;
    // Uses render() because it returns places in add order; write() sorts them by name, which
    // would give glyphs the wrong places.
    const Canvas page = packer.render(places);
    page.writePng(dir / (look_.name + ".png"));

    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("font");
    pugi::xml_node info = root.append_child("info");
    info.append_attribute("face") = look_.name.c_str();
    info.append_attribute("size") = int(look_.sizePx);
    info.append_attribute("bold") = 1;
    info.append_attribute("italic") = 0;
    info.append_attribute("charset") = "";
    info.append_attribute("unicode") = 1;
    info.append_attribute("stretchH") = 100;
    info.append_attribute("smooth") = 1;
    info.append_attribute("aa") = 1;
    info.append_attribute("padding") = "0,0,0,0";
    info.append_attribute("spacing") = "2,2";
    pugi::xml_node common = root.append_child("common");
    common.append_attribute("lineHeight") = lineHeight;
    // Distance from the top of the line to the baseline: a baseline of 32 with top 7 gives 25.
    common.append_attribute("base") = int(std::lround(baseline - top));
    common.append_attribute("scaleW") = page.widthPx();
    common.append_attribute("scaleH") = page.heightPx();
    common.append_attribute("pages") = 1;
    common.append_attribute("packed") = 0;
    pugi::xml_node pageNode = root.append_child("pages").append_child("page");
    pageNode.append_attribute("id") = 0;
    pageNode.append_attribute("file") = (look_.name + ".png").c_str();
    pugi::xml_node chars = root.append_child("chars");
    chars.append_attribute("count") = int(glyphs.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const AtlasPacker::Placed& p = places[i];
        pugi::xml_node c = chars.append_child("char");
        // The character code, such as 48 for "0"; the cast keeps it from being negative.
        c.append_attribute("id") = int(static_cast<unsigned char>(glyphs[i].ch));
        c.append_attribute("x") = p.x;
        c.append_attribute("y") = p.y;
        c.append_attribute("width") = p.width;
        c.append_attribute("height") = p.height;
        // Moves the cell left by the margin it was drawn with, so the glyph itself, not its
        // outline, starts at the pen position.
        c.append_attribute("xoffset") = -int(margin);
        c.append_attribute("yoffset") = 0;
        c.append_attribute("xadvance") = glyphs[i].advance;
        c.append_attribute("page") = 0;
        c.append_attribute("chnl") = 15;
    }
    root.append_child("kernings").append_attribute("count") = 0;
    const std::filesystem::path xml = dir / (look_.name + ".xml");
    // Saved under a temporary name and then renamed, so a failed save does not leave a partial
    // descriptor under the final name.
    const std::filesystem::path temp = xml.string() + ".tmp";
    if (!doc.save_file(temp.c_str(), "  "))
        throw std::runtime_error("cannot write " + xml.string());
    std::filesystem::rename(temp, xml);
}
