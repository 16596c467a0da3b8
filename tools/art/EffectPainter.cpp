/*
 * Paints the animation frames, hint pictures, splash screen and thumbnails. Each public method
 * creates a canvas sized in logical units, draws through its scaled context and returns it by
 * value. Tiles and backgrounds come from TileFacePainter and BackgroundPainter, so these pictures
 * follow changes made there. Random details use fixed seeds, which makes repeated runs with the
 * same standard library draw the same picture.
 */
#include "EffectPainter.h"

#include <cmath>
#include <random>

#include "BackgroundPainter.h"
#include "Paint.h"
#include "TileFacePainter.h"

namespace {

// The path is inset by half the line width because a stroke spreads to both sides. At width 2.2 it
// runs 1.1 units inside the edge, and the stroke covers exactly the outer 2.2 units.
void goldFrame(cairo_t* cr, double w, double h, double r, double width) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    Paint::stop(g, 0, Paint::hex(0xFFE08A));
    Paint::stop(g, 0.5, Paint::hex(0xE8B64C));
    Paint::stop(g, 1, Paint::hex(0x9A6A12));
    Paint::roundedRect(cr, width / 2, width / 2, w - width, h - width, r);
    cairo_set_source(cr, g);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_pattern_destroy(g);
}

// Fits the whole picture into w x h units. A surface source counts one pixel as one unit, hence
// the division by the pixel size: 144 pixels across 72 units gives a scale of 0.5.
void drawScaled(cairo_t* cr, const Canvas& picture, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / picture.widthPx(), h / picture.heightPx());
    cairo_set_source_surface(cr, picture.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
}

}  // namespace

Canvas EffectPainter::freezeFrame(int frame) {
    const double w = 11, h = 75;
    Canvas canvas = Canvas::ofUnits(w, h);
    cairo_t* cr = canvas.cr();
    // Frames count from 0. Adding 1 gives the first frame some ice already and brings the last one
    // to t = 1, where the ice reaches the top of the bar.
    const double t = (frame + 1.0) / kFreezeFrames;
    const double top = h * (1 - t);
    // The ice front: a jagged edge climbing the bar.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, top + 3);
    // Five points across the width alternate between 3.5 units below the front and the front
    // itself, making two peaks.
    for (int k = 0; k <= 4; ++k) cairo_line_to(cr, w * k / 4, top + (k % 2 ? 0 : 3.5));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, w, h);
    Paint::stop(g, 0, Paint::hex(0xE8FAFF), 0.9);
    Paint::stop(g, 1, Paint::hex(0x6EC6F0), 0.75);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Crystals and glints inside the ice.
    std::mt19937 rng(frame * 31 + 1);
    std::uniform_real_distribution<double> ux(1.5, w - 1.5), uy(0, 1);
    cairo_set_line_width(cr, 0.5);
    Paint::source(cr, Paint::hex(0xFFFFFF), 0.85);
    for (int k = 0; k < 3 + frame; ++k) {
        const double x = ux(rng), y = top + 4 + uy(rng) * (h - top - 5);
        // Ice less than 5 units high turns the range above upside down. With top = 72, y falls
        // between 74 and 76, so every crystal is dropped instead of touching the bottom edge.
        if (y > h - 1) continue;
        // Three lines through the centre, 60 degrees apart, make a six-armed crystal. They all
        // join one path that is stroked once at the end, so crossings do not become more opaque.
        for (int a = 0; a < 3; ++a) {
            const double ang = a * M_PI / 3;
            cairo_move_to(cr, x - 1.3 * std::cos(ang), y - 1.3 * std::sin(ang));
            cairo_line_to(cr, x + 1.3 * std::cos(ang), y + 1.3 * std::sin(ang));
        }
    }
    cairo_stroke(cr);
    return canvas;
}

Canvas EffectPainter::starBurst(int frame) {
    const double s = 96, c = s / 2;
    Canvas canvas = Canvas::ofUnits(s, s);
    cairo_t* cr = canvas.cr();
    // Runs from 0 to exactly 1, which needs at least two frames. The fade falls slowly at first,
    // to 0.75 at half time, and reaches 0 in the last frame, leaving that one clear.
    const double t = double(frame) / (kBurstFrames - 1);
    const double fade = 1 - t * t;
    // Rays grow and thin out; a ring expands; sparks fly out.
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, t * 0.5);
    for (int k = 0; k < 12; ++k) {
        cairo_rotate(cr, M_PI / 6);
        // The square root makes the rays shoot out early and then slow down. They grow from 14 to
        // 46 units, just inside the half size of 48.
        const double len = 14 + 32 * std::sqrt(t);
        cairo_move_to(cr, -2.5 * fade, 0);
        cairo_line_to(cr, 0, -len);
        cairo_line_to(cr, 2.5 * fade, 0);
        cairo_close_path(cr);
    }
    // The path is not part of the saved state, so the rotated rays survive the restore and are
    // filled together below.
    cairo_restore(cr);
    Paint::source(cr, Paint::hex(0xFFE08A), 0.8 * fade);
    cairo_fill(cr);
    cairo_arc(cr, c, c, 10 + 34 * t, 0, 2 * M_PI);
    cairo_set_line_width(cr, 3 * fade + 0.3);
    Paint::source(cr, Paint::hex(0xFFF8E7), 0.9 * fade);
    cairo_stroke(cr);
    // The seed is the same for every frame, so each spark keeps its angle and relative distance
    // and flies straight out. A seed that depended on the frame would make the sparks jump about.
    std::mt19937 rng(9);
    std::uniform_real_distribution<double> ua(0, 2 * M_PI), ud(0.6, 1.0);
    for (int k = 0; k < 14; ++k) {
        const double a = ua(rng), d = (12 + 34 * t) * ud(rng);
        Paint::star(cr, c + d * std::cos(a), c + d * std::sin(a), 3.2 * fade + 0.5,
                    1.3 * fade + 0.2);
        Paint::source(cr, k % 2 ? Paint::hex(0xFFE08A) : Paint::hex(0xFFFFFF), fade);
        cairo_fill(cr);
    }
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, 30);
    Paint::stop(glow, 0, Paint::hex(0xFFF1B8), 0.7 * (1 - t));
    Paint::stop(glow, 1, Paint::hex(0xFFF1B8), 0);
    cairo_set_source(cr, glow);
    // Painting the whole canvas is harmless: the outer stop is fully transparent and the gradient
    // keeps that value beyond its radius.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    return canvas;
}

Canvas EffectPainter::pinchHand(int step) {
    // A right hand from the back: index finger and thumb open wider at each step, the other
    // fingers folded into the palm.
    Canvas canvas = Canvas::ofUnits(70, 80);
    cairo_t* cr = canvas.cr();
    const double spread = 0.10 + 0.20 * (step - 1);
    const double baseX = 36, baseY = 50;
    const double indexAngle = -0.25 - spread, thumbAngle = -1.05 + spread * 0.4;
    const double indexLen = 34, thumbLen = 22;
    // Adds a rounded bar to the current path, reaching up from (x, y) by length and then turned
    // about that point. It draws nothing itself.
    auto capsule = [&](double x, double y, double angle, double length, double width) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        Paint::roundedRect(cr, -width / 2, -length, width, length + width / 2, width / 2);
        cairo_restore(cr);
    };
    // Called twice because stroking uses up the path. The 4-unit stroke goes first and the fill
    // then hides its inner half, along with the lines where fingers and palm overlap, so one
    // 2-unit outline surrounds the whole hand.
    auto shape = [&]() {
        capsule(baseX + 2, baseY, indexAngle, indexLen, 10);
        capsule(baseX - 10, baseY + 10, thumbAngle, thumbLen, 11);
        for (int k = 0; k < 3; ++k) capsule(baseX + 9 + k * 7.5, baseY + 2 + k * 2, 0.5, 9, 8.5);
        Paint::roundedRect(cr, baseX - 12, baseY - 4, 34, 32, 12);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 4);
    shape();
    Paint::source(cr, Paint::hex(0x0B3B36));
    cairo_stroke(cr);
    shape();
    Paint::source(cr, Paint::hex(0xFFF8E7));
    cairo_fill(cr);
    // Touch rings under the two fingertips.
    const struct {
        double x, y, angle, length;
    } tips[2] = {{baseX + 2, baseY, indexAngle, indexLen},
                 {baseX - 10, baseY + 10, thumbAngle, thumbLen}};
    for (const auto& t : tips) {
        // Follows the finger from its base along the turned upward direction, stopping 3 units
        // short of its length. At angle 0 a 34-unit finger puts the ring 31 units straight above
        // the base.
        const double tx = t.x + (t.length - 3) * std::sin(t.angle);
        const double ty = t.y - (t.length - 3) * std::cos(t.angle);
        cairo_arc(cr, tx, ty, 6.5, 0, 2 * M_PI);
        Paint::source(cr, Paint::hex(0xFFE08A), 0.8);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    return canvas;
}

Canvas EffectPainter::pinchTiles() {
    Canvas canvas = Canvas::ofUnits(220, 124);
    cairo_t* cr = canvas.cr();
    const TileFacePainter tiles(TileStyle::forSet(1));
    const double scale = 0.5;
    cairo_scale(cr, scale, scale);
    int n = 0;
    for (int layer = 0; layer < 2; ++layer)
        for (int row = 0; row < 5 - layer * 2; ++row)
            for (int col = 0; col < 13 - layer * 6; ++col) {
                // The upper layer of 7 x 3 tiles starts at column 3 and row 1, which centres it on
                // the lower 13 x 5. It is also shifted 6 units left and up to look raised.
                const double x = 4 + (col + layer * 3) * TileFacePainter::kTop - layer * 6;
                const double y = 4 + (row + layer) * TileFacePainter::kTopH - layer * 6;
                // Steps of 7 through 42 cycle through six faces: 1, 8, 15, 22, 29 and 36.
                tiles.drawTile(cr, 1 + (n++ * 7) % 42, x, y);
            }
    return canvas;
}

Canvas EffectPainter::splash(double width, double height) {
    Canvas canvas = Canvas::ofUnits(width, height);
    cairo_t* cr = canvas.cr();
    // The home background, turned to portrait: the picture is shown rotated on the stage.
    const Canvas bg = BackgroundPainter::home();
    cairo_save(cr);
    // After the move and quarter turn, a point (u, v) lands at (width - v, u). The picture's width
    // therefore runs down the canvas, which is why the call below passes height and width swapped.
    cairo_translate(cr, width, 0);
    cairo_rotate(cr, M_PI / 2);
    drawScaled(cr, bg, 0, 0, height, width);
    cairo_restore(cr);
    // Upright in the landscape view: draw the emblem rotated the same way.
    cairo_save(cr);
    cairo_translate(cr, width / 2, height / 2);
    cairo_rotate(cr, M_PI / 2);
    const TileFacePainter tiles(TileStyle::forSet(1));
    const int faces[3] = {32, 1, 10};
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        // Fans the three tiles out: the middle one is upright and highest, and the outer two sit 8
        // units lower and lean outwards.
        cairo_translate(cr, (k - 1) * 44, -30 + std::abs(k - 1) * 8);
        cairo_rotate(cr, (k - 1) * 0.18);
        cairo_scale(cr, 1.3, 1.3);
        // Starting half a tile back puts the tile's middle on the origin, so it turns about its
        // centre.
        tiles.drawTile(cr, faces[k], -TileFacePainter::kTop / 2, -TileFacePainter::kTopH / 2);
        cairo_restore(cr);
    }
    Paint::TextStyle title;
    title.size = 44;
    title.fill = Paint::hex(0xFFE08A);
    title.outline = 5;
    title.outlineColour = Paint::hex(0x0B3B36);
    Paint::centredText(cr, "Mahjong", 0, 58, title);
    cairo_restore(cr);
    return canvas;
}

Canvas EffectPainter::themeThumb(int theme) {
    const double w = 72, h = 44;
    Canvas canvas = Canvas::ofUnits(w, h);
    cairo_t* cr = canvas.cr();
    const Canvas bg = BackgroundPainter::theme(theme);
    cairo_save(cr);
    Paint::roundedRect(cr, 1, 1, w - 2, h - 2, 5);
    cairo_clip(cr);
    // The background is scaled to the full thumbnail height and its sides are cut evenly. A 640 x
    // 320 picture would be drawn 88 units wide and start at -8, leaving 8 units hidden on each
    // side. A picture narrower in proportion than 72:44 would leave gaps.
    const double sourceW = BackgroundPainter::kHeight * w / h;  // a centred cut of the picture
    const double s = h / BackgroundPainter::kHeight;
    drawScaled(cr, bg, -(BackgroundPainter::kWidth - sourceW) / 2 * s, 0,
               BackgroundPainter::kWidth * s, h);
    // Drops the clip before the frame is drawn; the frame reaches the canvas edge, outside the
    // clipped area.
    cairo_restore(cr);
    goldFrame(cr, w, h, 5, 2.2);
    return canvas;
}

Canvas EffectPainter::tileSetThumb(int set) {
    const double w = 64, h = 48;
    Canvas canvas = Canvas::ofUnits(w, h);
    cairo_t* cr = canvas.cr();
    Paint::roundedRect(cr, 1, 1, w - 2, h - 2, 5);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    Paint::stop(g, 0, Paint::hex(0x1E6F62));
    Paint::stop(g, 1, Paint::hex(0x0B3B36));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    const TileFacePainter tiles(TileStyle::forSet(set));
    cairo_save(cr);
    cairo_translate(cr, 6, 5);
    cairo_scale(cr, 0.74, 0.74);
    tiles.drawTile(cr, 32, 0, 0);
    tiles.drawTile(cr, 5, 34, 0);
    cairo_restore(cr);
    // The frame goes on last so that it covers the edge of the background and any part of a tile
    // that reaches it.
    goldFrame(cr, w, h, 5, 2.2);
    return canvas;
}
