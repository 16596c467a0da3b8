/*
 * Turns packed colours into cairo sources, appends closed shapes to a path and draws centred text.
 * The path helpers neither fill nor stroke, so the caller does that afterwards, whereas
 * centredText paints its text and uses up the path itself. Colour channels run from 0 to 1.
 */
#include "Paint.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

Paint::Rgb Paint::hex(uint32_t rgb) {
    // For 0xC8372D the red byte is 0xC8 = 200, giving 200 / 255 = 0.784.
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

Paint::Rgb Paint::mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void Paint::source(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void Paint::stop(cairo_pattern_t* p, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

void Paint::roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius over half the shorter side would make the arcs cross: w 10, h 4, r 4 is cut to r 2.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Paint::star(cairo_t* cr, double cx, double cy, double outer, double inner) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double radius = i % 2 ? inner : outer;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        cairo_line_to(cr, cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    cairo_close_path(cr);
}

bool Paint::centredText(cairo_t* cr, const std::string& text, double cx, double cy,
                        const TextStyle& style) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font =
        pango_font_description_from_string((style.family + " " + style.weight).c_str());
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    const bool complete = pango_layout_get_unknown_glyphs_count(layout) == 0;

    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    // Centres the inked area rather than the line box, whose ascent and descent would push a glyph
    // off centre. Extents are in Pango units, hence the division.
    const double x = cx - (ink.x + ink.width / 2.0) / PANGO_SCALE;
    const double y = cy - (ink.y + ink.height / 2.0) / PANGO_SCALE;
    cairo_save(cr);
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    if (style.outline > 0) {
        source(cr, style.outlineColour);
        cairo_set_line_width(cr, style.outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // The stroke straddles the contour and the fill then covers its inner half, so an outline
        // of 2 shows 1 unit outside the glyph.
        cairo_stroke_preserve(cr);
    }
    source(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
    pango_font_description_free(font);
    g_object_unref(layout);
    return complete;
}
