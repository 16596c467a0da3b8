/*
 * Collects one atlas per language and lays them out on a single PNG, in the order they were added.
 * `write` sizes a uniform grid from the largest atlas, paints the background, then draws each cell
 * as a header with its atlas below.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <stdexcept>

void ContactSheet::add(const std::string& language, SurfacePtr atlas) {
    entries_.push_back({language, std::move(atlas)});
}

void ContactSheet::drawBackground(cairo_t* cr, int width, int height) {
    cairo_pattern_t* jade = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(jade, 0, 0x1E / 255.0, 0x6F / 255.0, 0x62 / 255.0);
    cairo_pattern_add_color_stop_rgb(jade, 1, 0x0B / 255.0, 0x3B / 255.0, 0x36 / 255.0);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source(cr, jade);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this drops just the local one.
    cairo_pattern_destroy(jade);
}

void ContactSheet::drawHeader(cairo_t* cr, const std::string& text, double x, double y) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Noto Sans Bold 20px");
    pango_layout_set_font_description(layout, font);
    // The layout has taken a copy of the font description, so it can be freed before drawing.
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    cairo_set_source_rgb(cr, 1, 0.97, 0.9);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

void ContactSheet::write(const std::filesystem::path& png) const {
    // An empty list would also make `columns` zero, which is a divisor below.
    if (entries_.empty()) throw std::invalid_argument("no language for the contact sheet");
    int cellW = 0;
    int cellH = 0;
    for (const Entry& e : entries_) {
        cellW = std::max(cellW, cairo_image_surface_get_width(e.atlas.get()));
        cellH = std::max(cellH, cairo_image_surface_get_height(e.atlas.get()));
    }
    const int count = static_cast<int>(entries_.size());
    const int columns = std::min(kColumns, count);
    // Rounds up: 5 entries in 3 columns give (5 + 2) / 3 = 2 rows.
    const int rows = (count + columns - 1) / columns;
    // A margin follows each column and one more precedes the first; the height works the same way,
    // with a header added to each row.
    const int width = columns * (cellW + kMargin) + kMargin;
    const int height = rows * (cellH + kHeader + kMargin) + kMargin;
    SurfacePtr sheet(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* cr = cairo_create(sheet.get());
    drawBackground(cr, width, height);
    for (int i = 0; i < count; ++i) {
        const double x = kMargin + (i % columns) * (cellW + kMargin);
        const double y = kMargin + (i / columns) * (cellH + kHeader + kMargin);
        drawHeader(cr, entries_[i].language, x, y);
        // A faint dark panel fills the whole cell, so its extent shows where an atlas is smaller
        // or transparent.
        cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
        cairo_rectangle(cr, x, y + kHeader, cellW, cellH);
        cairo_fill(cr);
        // The atlas is anchored at the cell's top left, unscaled; outside its own area the paint
        // adds nothing.
        cairo_set_source_surface(cr, entries_[i].atlas.get(), x, y + kHeader);
        cairo_paint(cr);
    }
    cairo_destroy(cr);
    if (cairo_surface_write_to_png(sheet.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + png.string());
}
