/*
 * Paints a tile from three layers: the side with its shadow, the top surface, and the glyph.
 * face() and depth() put the upper two and the lowest on separate canvases with the same origin,
 * while drawTile stacks all three on a given context. drawInk has drawGlyph paint into an
 * off-screen group, and drawGlyph picks the method for the tile number. Coordinates are tile units
 * from the top-left corner of the top surface, and most colours come from style_, which is set
 * once by the constructor.
 */
#include "TileFacePainter.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

// Side and surface share this corner radius, so the surface covers the topmost side outline
// exactly.
constexpr double kRadius = 4;
// The centre of the top surface, (16, 22), not of the 40 x 52 picture, which would be (20, 26).
constexpr double kCx = TileFacePainter::kTop / 2;
constexpr double kCy = TileFacePainter::kTopH / 2;

struct Spot {
    double x, y;
};

const char* const kNumerals[9] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
const char* const kWinds[4] = {"東", "南", "西", "北"};
const char* const kWindLetters[4] = {"E", "S", "W", "N"};

}  // namespace

std::string TileFacePainter::faceName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Tiles_%02d", number);
    return name;
}

Canvas TileFacePainter::face(int number) const {
    // The range check is made here and not in drawGlyph, so a number passed to drawTile must
    // already lie in 1..kFaceCount.
    if (number < 1 || number > kFaceCount) throw std::out_of_range("no such tile face");
    Canvas canvas = Canvas::ofUnits(kWidth, kHeight);
    drawSurface(canvas.cr());
    drawInk(canvas.cr(), number);
    return canvas;
}

Canvas TileFacePainter::depth() const {
    Canvas canvas = Canvas::ofUnits(kWidth, kHeight);
    drawSide(canvas.cr());
    return canvas;
}

void TileFacePainter::drawTile(cairo_t* cr, int number, double x, double y) const {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The order matters: the surface hides all of the side except the strip to the right and
    // below, and the ink goes on last.
    drawSide(cr);
    drawSurface(cr);
    drawInk(cr, number);
    cairo_restore(cr);
}

void TileFacePainter::drawSide(cairo_t* cr) const {
    // A soft contact shadow, then the thickness as a stack of darkening outlines.
    for (int i = 0; i < 3; ++i) {
        // Each pass is smaller at its right and bottom edges: these end at x = 39.5, 39 and 38.5,
        // all within kWidth. Where the three overlap, the 0.10 layers add up to about 0.27 black,
        // and the outer edge stays fainter.
        Paint::roundedRect(cr, kSide + 0.5 + i * 0.5, kSide + 0.5 + i * 0.5, kTop + 1 - i,
                           kTopH + 1 - i, kRadius + 1);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.10);
        cairo_fill(cr);
    }
    const int steps = int(kSide * 4);
    // Runs from the deepest outline back to the face, so each lighter one covers all but a thin
    // strip of the darker one before it. With kSide 6 there are 24 steps of 0.25 units; k = 24 is
    // pure sideDark at offset 6 and k = 0 pure sideLight at offset 0. The power 0.8 darkens
    // sooner: halfway, t = 0.5 gives 0.57.
    for (int k = steps; k >= 0; --k) {
        const double offset = kSide * k / steps;
        const double t = double(k) / steps;
        Paint::roundedRect(cr, offset, offset, kTop, kTopH, kRadius);
        Paint::source(cr, Paint::mix(style_.sideLight, style_.sideDark, std::pow(t, 0.8)));
        cairo_fill(cr);
    }
    // A light seam between face and side.
    Paint::roundedRect(cr, 0.9, 0.9, kTop, kTopH, kRadius);
    Paint::source(cr, Paint::mix(style_.sideLight, Paint::hex(0xFFFFFF), 0.35));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void TileFacePainter::drawSurface(cairo_t* cr) const {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kTop * 0.6, kTopH);
    Paint::stop(g, 0, style_.faceTop);
    Paint::stop(g, 1, style_.faceBottom);
    Paint::roundedRect(cr, 0, 0, kTop, kTopH, kRadius);
    cairo_set_source(cr, g);
    // Keeps the path for the rim stroke below. The pattern can be released right after, as the
    // context holds its own reference until the source changes.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Paint::source(cr, style_.rim);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);

    if (style_.grain) {
        cairo_save(cr);
        Paint::roundedRect(cr, 0.5, 0.5, kTop - 1, kTopH - 1, kRadius);
        // The grain lines run the full height, past the rounded corners, and the ninth goes from x
        // = 30.8 to 32 at the foot, so the clip trims them to the surface. The restore below lifts
        // the clip again.
        cairo_clip(cr);
        Paint::source(cr, style_.sideLight, 0.16);
        cairo_set_line_width(cr, 0.5);
        for (int i = 0; i < 9; ++i) {
            const double x = 2 + i * 3.6;
            cairo_move_to(cr, x, 0);
            cairo_curve_to(cr, x + 2.5, kTopH * 0.3, x - 2.5, kTopH * 0.6, x + 1.2, kTopH);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    if (style_.inlay) {
        Paint::roundedRect(cr, 2.2, 2.2, kTop - 4.4, kTopH - 4.4, 2.5);
        Paint::source(cr, style_.accent, 0.75);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    // Bevel: light along the top-left edge, shade along the bottom-right.
    cairo_set_line_width(cr, 0.9);
    // Both control points sit on the corner, which rounds it. The light and dark lines stop short
    // of the top-right and bottom-left corners, where one gives way to the other.
    cairo_move_to(cr, 1.2, kTopH - kRadius);
    cairo_line_to(cr, 1.2, kRadius);
    cairo_curve_to(cr, 1.2, 1.2, 1.2, 1.2, kRadius, 1.2);
    cairo_line_to(cr, kTop - kRadius, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, kTop - 1.2, kRadius);
    cairo_line_to(cr, kTop - 1.2, kTopH - kRadius);
    cairo_curve_to(cr, kTop - 1.2, kTopH - 1.2, kTop - 1.2, kTopH - 1.2, kTop - kRadius,
                   kTopH - 1.2);
    cairo_line_to(cr, kRadius, kTopH - 1.2);
    Paint::source(cr, style_.rim, 0.45);
    cairo_stroke(cr);
}

void TileFacePainter::drawInk(cairo_t* cr, int number) const {
    // The glyph goes into a transparent group so that its coverage can serve as a mask. The group
    // also saves and restores the context's state, so line widths, caps or sources set by a glyph
    // method do not leak out.
    cairo_push_group(cr);
    drawGlyph(cr, number);
    cairo_pattern_t* glyph = cairo_pop_group(cr);
    if (style_.carved) {
        // Cut into the wood: a dark rim above-left and a lit edge below-right of each stroke.
        cairo_save(cr);
        // The mask is stamped twice, shifted each way, and the glyph is then painted unshifted on
        // top, so only the thin offset edges show around it.
        cairo_translate(cr, 0.5, 0.6);
        cairo_set_source_rgba(cr, 1, 0.97, 0.88, 0.8);
        cairo_mask(cr, glyph);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, -0.35, -0.35);
        Paint::source(cr, style_.sideDark, 0.45);
        cairo_mask(cr, glyph);
        cairo_restore(cr);
    }
    cairo_set_source(cr, glyph);
    cairo_paint(cr);
    cairo_pattern_destroy(glyph);
}

void TileFacePainter::drawGlyph(cairo_t* cr, int number) const {
    // Suit methods take a count from 1, the others an index from 0. Tile 19 has i = 18 and becomes
    // drawCharacter(1); tile 30 has i = 29 and becomes drawWind(2), the west wind.
    const int i = number - 1;
    if (i < 9) return drawDots(cr, i + 1);
    if (i < 18) return drawBamboo(cr, i - 8);
    if (i < 27) return drawCharacter(cr, i - 17);
    if (i < 31) return drawWind(cr, i - 27);
    if (i < 34) return drawDragon(cr, i - 31);
    if (i < 38) return drawFlower(cr, i - 34);
    drawSeason(cr, i - 38);
}

void TileFacePainter::drawDot(cairo_t* cr, double x, double y, double r, Paint::Rgb c) const {
    // Needs an empty path on entry, since cairo_arc would otherwise draw a line from the current
    // point to the circle. Each fill or stroke here clears the path for the next arc.
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    Paint::source(cr, c);
    cairo_fill(cr);
    cairo_arc(cr, x, y, r * 0.62, 0, 2 * M_PI);
    Paint::source(cr, style_.faceTop);
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke(cr);
    cairo_arc(cr, x - r * 0.1, y - r * 0.1, r * 0.26, 0, 2 * M_PI);
    Paint::source(cr, Paint::mix(c, Paint::hex(0xFFFFFF), 0.35));
    cairo_fill(cr);
}

void TileFacePainter::drawDots(cairo_t* cr, int count) const {
    const Paint::Rgb R = style_.red, G = style_.green, B = style_.blue;
    if (count == 1) {
        // The single dot is two dots nested, the red one covering the middle of the green. The
        // green ring reaches out to radius 8.4, and the twelve beads span 8.7 to 10.5, between
        // that ring and the disc's edge at 12.
        drawDot(cr, kCx, kCy, 12, G);
        drawDot(cr, kCx, kCy, 7, R);
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6;
            cairo_new_sub_path(cr);
            cairo_arc(cr, kCx + 9.6 * std::cos(a), kCy + 9.6 * std::sin(a), 0.9, 0, 2 * M_PI);
        }
        Paint::source(cr, style_.faceTop);
        cairo_fill(cr);
        return;
    }
    // One arrangement: a radius common to its dots, their centres, and one colour per centre. The
    // two lists must be equally long, because the drawing loop is bounded by spots alone and reads
    // colours at the same index.
    struct Layout {
        double r;
        std::vector<Spot> spots;
        std::vector<Paint::Rgb> colours;
    };
    const Layout layouts[8] = {
        {6.8, {{16, 12}, {16, 32}}, {G, B}},
        {5.8, {{8.5, 9.5}, {16, 22}, {23.5, 34.5}}, {B, R, G}},
        {5.8, {{9.5, 13}, {22.5, 13}, {9.5, 31}, {22.5, 31}}, {B, G, G, B}},
        {5.0, {{9, 10}, {23, 10}, {16, 22}, {9, 34}, {23, 34}}, {B, G, R, G, B}},
        {5.0,
         {{10, 9.5}, {22, 9.5}, {10, 22}, {22, 22}, {10, 34.5}, {22, 34.5}},
         {G, G, R, R, R, R}},
        {4.3,
         {{8, 6.5}, {16, 11}, {24, 15.5}, {10.5, 26}, {21.5, 26}, {10.5, 36}, {21.5, 36}},
         {G, G, G, R, R, R, R}},
        {4.3,
         {{10.5, 7.5},
          {21.5, 7.5},
          {10.5, 17.2},
          {21.5, 17.2},
          {10.5, 26.8},
          {21.5, 26.8},
          {10.5, 36.5},
          {21.5, 36.5}},
         {B, B, B, B, B, B, B, B}},
        {4.3,
         {{8, 9.5},
          {16, 9.5},
          {24, 9.5},
          {8, 22},
          {16, 22},
          {24, 22},
          {8, 34.5},
          {16, 34.5},
          {24, 34.5}},
         {B, B, B, R, R, R, G, G, G}},
    };
    // Only counts 2 to 9 get here, as a single dot has returned above. A count of 5 reads
    // layouts[3], with radius 5.0 and five spots.
    const Layout& l = layouts[count - 2];
    for (size_t k = 0; k < l.spots.size(); ++k)
        drawDot(cr, l.spots[k].x, l.spots[k].y, l.r, l.colours[k]);
}

void TileFacePainter::drawStick(cairo_t* cr, double x, double y, double h, Paint::Rgb c) const {
    // x is the middle of the stick but y is its top: x = 16 covers 13.4 to 18.6.
    const double w = 5.2;
    Paint::roundedRect(cr, x - w / 2, y, w, h, 1.6);
    Paint::source(cr, c);
    cairo_fill(cr);
    // Nodes at both ends and in the middle, and a light stripe down the stem.
    Paint::source(cr, style_.faceTop);
    cairo_set_line_width(cr, 0.7);
    for (double ny : {y + 1.6, y + h / 2, y + h - 1.6}) {
        cairo_move_to(cr, x - w / 2, ny);
        cairo_line_to(cr, x + w / 2, ny);
        cairo_stroke(cr);
    }
    // The stripe is split so that it stops 1 unit short of the middle node on either side. The
    // pieces have length h / 2 - 3.5, so h must stay above 7; the sparrow's perch with h = 8 gets
    // pieces of 0.5.
    cairo_set_line_width(cr, 0.6);
    cairo_move_to(cr, x - 0.6, y + 2.5);
    cairo_line_to(cr, x - 0.6, y + h / 2 - 1);
    cairo_move_to(cr, x - 0.6, y + h / 2 + 1);
    cairo_line_to(cr, x - 0.6, y + h - 2.5);
    Paint::source(cr, Paint::mix(c, Paint::hex(0xFFFFFF), 0.45));
    cairo_stroke(cr);
}

void TileFacePainter::drawBamboo(cairo_t* cr, int count) const {
    const Paint::Rgb R = style_.red, G = style_.green, B = style_.blue;
    struct Stick {
        double x, y, h;
        Paint::Rgb c;
    };
    std::vector<Stick> sticks;
    // Two rows of 16 cover y = 4.5 to 20.5 and 23.5 to 39.5, which leaves a gap of 3 and equal
    // margins of 4.5 in the 44-unit surface.
    const double top = 4.5, low = 23.5, h2 = 16;
    switch (count) {
        case 1:
            // The one of bamboo is a bird, so it returns before the stick loop.
            return drawSparrow(cr);
        case 2:
            sticks = {{16, top, h2, G}, {16, low, h2, B}};
            break;
        case 3:
            sticks = {{16, top, h2, B}, {10, low, h2, G}, {22, low, h2, G}};
            break;
        case 4:
            sticks = {{10, top, h2, B}, {22, top, h2, G}, {10, low, h2, G}, {22, low, h2, B}};
            break;
        case 5:
            sticks = {{8, top, h2, G},
                      {24, top, h2, B},
                      {16, 13.5, h2, R},
                      {8, low, h2, B},
                      {24, low, h2, G}};
            break;
        case 6:
            for (double x : {8.0, 16.0, 24.0}) {
                sticks.push_back({x, top, h2, G});
                sticks.push_back({x, low, h2, B});
            }
            break;
        case 7:
            // Three rows need shorter sticks: the red one ends at 14.5, and the green rows cover
            // 16.5 to 27.5 and 29.5 to 40.5.
            sticks.push_back({16, 3, 11.5, R});
            for (double x : {8.0, 16.0, 24.0}) {
                sticks.push_back({x, 16.5, 11, G});
                sticks.push_back({x, 29.5, 11, G});
            }
            break;
        case 8:
            for (double x : {6.5, 12.8, 19.2, 25.5}) {
                sticks.push_back({x, top, h2, G});
                sticks.push_back({x, low, h2, G});
            }
            // Depends on the push order, upper then lower within each column: index 2 is the upper
            // stick of the second column and index 5 the lower stick of the third.
            sticks[2].c = sticks[5].c = R;
            break;
        case 9:
            for (double x : {8.0, 16.0, 24.0})
                for (double y : {3.5, 16.5, 29.5}) sticks.push_back({x, y, 11, x == 16.0 ? R : G});
            break;
    }
    for (const Stick& s : sticks) drawStick(cr, s.x, s.y, s.h, s.c);
}

void TileFacePainter::drawSparrow(cairo_t* cr) const {
    // A round bird on a bamboo perch: tail fan, body, red head with a gold beak.
    const Paint::Rgb G = style_.green, R = style_.red, B = style_.blue;
    drawStick(cr, 16, 33, 8, G);
    // The tail fans out down and to the left from under the body, short enough to end well
    // inside the face's rim.
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 13.5, 27.5);
        // With y pointing down, angles turn clockwise from the right: the feathers lie at about
        // 94, 121 and 148 degrees, from nearly straight down towards the left. Each reaches from
        // 0.5 to 12.5 units from the pivot.
        cairo_rotate(cr, M_PI * (0.52 + 0.15 * k));
        cairo_scale(cr, 1, 0.4);
        cairo_arc(cr, 6.5, 0, 6, 0, 2 * M_PI);
        // The path is not part of the saved state, so the flattened ellipse survives the restore
        // and is filled afterwards. The body and other scaled shapes in this class work the same
        // way.
        cairo_restore(cr);
        Paint::source(cr, k == 1 ? B : G);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 16.5, 23);
    // A negative angle raises the right end of the body towards the head at (22, 12.5). Later
    // shapes cover earlier ones, so the order is tail, body, belly, head, beak and eye.
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 1, 0.72);
    cairo_arc(cr, 0, 0, 8.5, 0, 2 * M_PI);
    cairo_restore(cr);
    Paint::source(cr, G);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 17, 24);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 1, 0.5);
    cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
    cairo_restore(cr);
    Paint::source(cr, style_.faceTop, 0.55);
    cairo_fill(cr);
    cairo_arc(cr, 22, 12.5, 5, 0, 2 * M_PI);
    Paint::source(cr, R);
    cairo_fill(cr);
    cairo_move_to(cr, 26.5, 11);
    cairo_line_to(cr, 30.5, 13.2);
    cairo_line_to(cr, 26.5, 14.6);
    cairo_close_path(cr);
    Paint::source(cr, style_.accent);
    cairo_fill(cr);
    cairo_arc(cr, 23.3, 11.6, 1.2, 0, 2 * M_PI);
    Paint::source(cr, style_.faceTop);
    cairo_fill(cr);
    cairo_arc(cr, 23.5, 11.6, 0.6, 0, 2 * M_PI);
    Paint::source(cr, style_.ink);
    cairo_fill(cr);
}

void TileFacePainter::drawBigGlyph(cairo_t* cr, const std::string& text, double cx, double cy,
                                   double size, Paint::Rgb colour) const {
    Paint::TextStyle ts;
    ts.family = "Noto Serif CJK SC";
    ts.weight = "Bold";
    ts.size = size;
    ts.fill = colour;
    // centredText still draws when a glyph is missing and only returns false. Throwing stops a
    // tile with a placeholder box from passing as a finished picture.
    if (!Paint::centredText(cr, text, cx, cy, ts))
        throw std::runtime_error("the CJK serif font (fonts-noto-cjk) lacks a glyph of " + text);
}

void TileFacePainter::drawIndex(cairo_t* cr, const std::string& text, Paint::Rgb colour) const {
    Paint::TextStyle ts;
    ts.size = 7;
    ts.fill = colour;
    // Uses the default family and weight of TextStyle. The result is ignored, as the callers pass
    // only a single Latin letter or digit.
    Paint::centredText(cr, text, 4.6, 5.4, ts);
}

void TileFacePainter::drawCharacter(cairo_t* cr, int count) const {
    drawBigGlyph(cr, kNumerals[count - 1], kCx, 12.5, 15, style_.ink);
    drawBigGlyph(cr, "萬", kCx, 31, 19, style_.red);
}

void TileFacePainter::drawWind(cairo_t* cr, int index) const {
    // Set 1.5 units below the centre, which gives the index letter in the corner more room.
    drawBigGlyph(cr, kWinds[index], kCx, kCy + 1.5, 24, style_.ink);
    drawIndex(cr, kWindLetters[index], style_.red);
}

void TileFacePainter::drawDragon(cairo_t* cr, int index) const {
    if (index == 0) return drawBigGlyph(cr, "中", kCx, kCy, 28, style_.red);
    if (index == 1) return drawBigGlyph(cr, "發", kCx, kCy, 24, style_.green);
    // Index 2 has no character but two nested frames. The outer stroke ends 6.3 units in and the
    // inner one starts at 8.45; both use the blue set once below.
    Paint::roundedRect(cr, 5, 5, kTop - 10, kTopH - 10, 2.5);
    Paint::source(cr, style_.blue);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
    Paint::roundedRect(cr, 9, 9, kTop - 18, kTopH - 18, 1.2);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

void TileFacePainter::drawFlower(cairo_t* cr, int index) const {
    // The four arrays run in parallel: entry index gives the colour, number, length and relative
    // width of the petals of one flower.
    const Paint::Rgb petals[4] = {style_.red, Paint::hex(0x7B3FA0), Paint::hex(0xD98A12),
                                  Paint::hex(0xD9577A)};
    const int counts[4] = {5, 5, 14, 6};
    const double lengths[4] = {6.8, 9.4, 9.6, 9.2};
    const double widths[4] = {1.0, 0.45, 0.22, 0.42};
    const double fx = kCx, fy = 18;
    // Stem and two leaves.
    cairo_move_to(cr, fx, fy);
    cairo_curve_to(cr, fx + 1, fy + 10, fx - 2, fy + 16, fx, 40);
    Paint::source(cr, style_.green);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        cairo_save(cr);
        // The left leaf joins the stem at y = 34 and the right one at y = 30. The mirrored
        // rotation makes both slope down and outwards, and the green source of the stem still
        // applies to their fill.
        cairo_translate(cr, fx, 32 - side * 2);
        cairo_rotate(cr, side * 0.9);
        cairo_scale(cr, 1, 0.35);
        cairo_arc(cr, side * 5, 0, 5, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_fill(cr);
    }
    for (int k = 0; k < counts[index]; ++k) {
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_rotate(cr, k * 2 * M_PI / counts[index]);
        cairo_scale(cr, widths[index], 1);
        // A petal spans from 0.8 to its length plus 0.8 from the flower's middle, before the
        // sideways squeeze by widths. For index 2 that is 0.8 to 10.4, repeated 14 times about 26
        // degrees apart. The disc of radius 2.2 drawn afterwards hides the inner ends.
        cairo_arc(cr, 0, -lengths[index] / 2 - 0.8, lengths[index] / 2, 0, 2 * M_PI);
        cairo_restore(cr);
        Paint::source(cr, petals[index]);
        cairo_fill(cr);
    }
    cairo_arc(cr, fx, fy, 2.2, 0, 2 * M_PI);
    Paint::source(cr, style_.accent);
    cairo_fill(cr);
    drawIndex(cr, std::to_string(index + 1), style_.red);
}

void TileFacePainter::drawSeason(cairo_t* cr, int index) const {
    const double sx = kCx, sy = 21;
    switch (index) {
        case 0:  // spring: a budding branch
            cairo_move_to(cr, 6, 38);
            cairo_curve_to(cr, 12, 28, 18, 20, 26, 8);
            Paint::source(cr, style_.ink);
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            for (Spot s : {Spot{11, 29}, Spot{18, 19}, Spot{24, 11}, Spot{22, 27}, Spot{13, 16}}) {
                for (int k = 0; k < 5; ++k) {
                    const double a = k * 2 * M_PI / 5;
                    cairo_arc(cr, s.x + 2 * std::cos(a), s.y + 2 * std::sin(a), 1.7, 0, 2 * M_PI);
                    // Without a new sub-path, the next arc is joined to this one by a line.
                    // Closing here makes that line run out and back over itself; left open, the
                    // joins would enclose a pentagon of their own.
                    cairo_close_path(cr);
                }
                Paint::source(cr, Paint::hex(0xE86A8A));
                cairo_fill(cr);
                cairo_arc(cr, s.x, s.y, 1, 0, 2 * M_PI);
                Paint::source(cr, style_.accent);
                cairo_fill(cr);
            }
            break;
        case 1:  // summer: the sun
            for (int k = 0; k < 12; ++k) {
                cairo_save(cr);
                cairo_translate(cr, sx, sy);
                cairo_rotate(cr, k * M_PI / 6);
                // A ray runs from radius 8.5 to 13.5, leaving a ring of 1 unit between it and the
                // sun's disc. The twelve rays gather in one path and are filled together.
                cairo_move_to(cr, -1.6, -8.5);
                cairo_line_to(cr, 0, -13.5);
                cairo_line_to(cr, 1.6, -8.5);
                cairo_close_path(cr);
                cairo_restore(cr);
            }
            Paint::source(cr, Paint::hex(0xE8A020));
            cairo_fill(cr);
            cairo_arc(cr, sx, sy, 7.5, 0, 2 * M_PI);
            Paint::source(cr, style_.red);
            cairo_fill(cr);
            break;
        case 2: {  // autumn: a maple leaf
            cairo_save(cr);
            cairo_translate(cr, sx, sy);
            cairo_new_path(cr);
            // Five pointed lobes, the top one longest, with a notch at the stem.
            for (int k = 0; k <= 120; ++k) {
                const double t = k / 120.0 * 2 * M_PI;  // from straight down, clockwise
                const double lobe = std::pow(std::abs(std::cos(2.5 * t)), 1.6);
                const double up = 0.75 + 0.25 * std::cos(t - M_PI);
                // At k = 0 and 120 lobe is 1 and up is 0.5, so r would be 9.5; the factor 0.3 cuts
                // it to 2.85. The neighbouring samples, 3 degrees away, keep their length, which
                // leaves a narrow slit for the stem.
                const double r = (5.5 + 8 * lobe * up) * (k == 0 || k == 120 ? 0.3 : 1);
                cairo_line_to(cr, -r * std::sin(t), r * std::cos(t));
            }
            cairo_close_path(cr);
            Paint::source(cr, Paint::hex(0xD9531E));
            cairo_fill(cr);
            // The line starts inside the leaf as its vein and runs on below the outline as the
            // stem.
            cairo_move_to(cr, 0, -8);
            cairo_line_to(cr, 0, 17);
            Paint::source(cr, style_.ink);
            cairo_set_line_width(cr, 1.3);
            cairo_stroke(cr);
            cairo_restore(cr);
            break;
        }
        default:  // winter: a snowflake
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            Paint::source(cr, style_.blue);
            for (int k = 0; k < 6; ++k) {
                cairo_save(cr);
                cairo_translate(cr, sx, sy);
                cairo_rotate(cr, k * M_PI / 3);
                cairo_move_to(cr, 0, 0);
                cairo_line_to(cr, 0, -12);
                cairo_move_to(cr, 0, -7);
                cairo_line_to(cr, -3.5, -10);
                cairo_move_to(cr, 0, -7);
                cairo_line_to(cr, 3.5, -10);
                cairo_restore(cr);
            }
            // Stroked once after all six arms are in the path, so the crossing at the centre is
            // painted a single time.
            cairo_set_line_width(cr, 1.8);
            cairo_stroke(cr);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            break;
    }
    // Seasons have a green digit and flowers a red one, which tells the two groups of 1 to 4
    // apart.
    drawIndex(cr, std::to_string(index + 1), style_.green);
}
