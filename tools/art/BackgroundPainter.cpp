/*
 * Paints the home picture and the game themes with cairo. Each picture starts as a colour field
 * with a glow, gets its motif on top and ends with a vignette that darkens the edges of everything
 * before it. The motif helpers draw straight into the context they are given and leave their own
 * source and line width set in it. Random motifs use fixed seeds, so a picture repeats from run to
 * run; adding or moving a random draw changes all that follow it in that motif.
 */
#include "BackgroundPainter.h"

#include <cmath>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "Paint.h"

namespace {
constexpr double W = BackgroundPainter::kWidth;
constexpr double H = BackgroundPainter::kHeight;
}  // namespace

// Also serves as the file stem when the themes are written: 4 gives "Ingame_BG04". The buffer
// holds 15 characters, and these names take 11.
std::string BackgroundPainter::themeName(int number) {
    char name[16];
    std::snprintf(name, sizeof name, "Ingame_BG%02d", number);
    return name;
}

// Lays a vertical gradient, ending in the dark colour at the bottom, under a round glow centred on
// (gx, gy). cairo_paint covers the whole surface, so this has to come before the motif.
void BackgroundPainter::field(cairo_t* cr, uint32_t dark, uint32_t light, double gx, double gy) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
    Paint::stop(g, 0, Paint::mix(Paint::hex(dark), Paint::hex(light), 0.55));
    Paint::stop(g, 1, Paint::hex(dark));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context keeps its own reference while the pattern is its source; this gives up ours,
    // which would otherwise leak.
    cairo_pattern_destroy(g);
    // The glow reaches 382 units and ends at alpha 0, so no rim shows where it stops.
    cairo_pattern_t* glow = cairo_pattern_create_radial(gx, gy, 0, gx, gy, W * 0.55);
    Paint::stop(glow, 0, Paint::hex(light), 0.85);
    Paint::stop(glow, 0.5, Paint::hex(light), 0.3);
    Paint::stop(glow, 1, Paint::hex(light), 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

// Clear within 144 units of the centre, then darker outwards. The outer circle, at about 431
// units, lies beyond the corners, which are about 383 away and so reach an alpha near 0.46, not
// the full 0.55.
void BackgroundPainter::vignette(cairo_t* cr) {
    cairo_pattern_t* v =
        cairo_pattern_create_radial(W / 2, H / 2, H * 0.45, W / 2, H / 2, W * 0.62);
    Paint::stop(v, 0, Paint::hex(0x000000), 0);
    Paint::stop(v, 1, Paint::hex(0x02100E), 0.55);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

// Each sparkle takes x, y, radius and alpha from the generator in that order. The halo is three
// times the drawn radius, so 1.2 to 4.2 units.
void BackgroundPainter::sparkles(cairo_t* cr, int count, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> ux(0, W), uy(0, H), ur(0.4, 1.4), ua(0.15, 0.5);
    for (int i = 0; i < count; ++i) {
        const double x = ux(rng), y = uy(rng), r = ur(rng);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r * 3);
        Paint::stop(p, 0, Paint::hex(0xFFE08A), ua(rng));
        Paint::stop(p, 1, Paint::hex(0xFFE08A), 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, x, y, r * 3, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// A square fret lattice, as on carved window screens.
void BackgroundPainter::lattice(cairo_t* cr) {
    // Each 24-unit cell holds a 16-unit square, which leaves 8 units between squares. Starting
    // half a cell outside the picture lets the pattern run off the edges.
    const double s = 24;
    cairo_set_line_width(cr, 1.2);
    Paint::source(cr, Paint::hex(0x9FE3CF), 0.07);
    for (double y = -s / 2; y < H + s; y += s)
        for (double x = -s / 2; x < W + s; x += s) {
            cairo_rectangle(cr, x + 4, y + 4, s - 8, s - 8);
            // A hook inside the square: in a cell at (0, 0) it runs from (12, 4) down to (12, 12)
            // and right to (20, 12).
            cairo_move_to(cr, x + s / 2, y + 4);
            cairo_line_to(cr, x + s / 2, y + s / 2);
            cairo_line_to(cr, x + s - 4, y + s / 2);
        }
    // The whole lattice is one path stroked once, so lines that meet do not add up their alpha, as
    // separate strokes would.
    cairo_stroke(cr);
}

void BackgroundPainter::bamboo(cairo_t* cr) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(0, 1);
    // Pale, thin stalks come first, then darker ones 4 units wider in front of them.
    for (int layer = 0; layer < 2; ++layer) {
        const double alpha = layer ? 0.16 : 0.08;
        Paint::source(cr, layer ? Paint::hex(0x04231F) : Paint::hex(0xA7F0D6), alpha);
        for (int i = 0; i < 16; ++i) {
            const double x = u(rng) * W, w = 6 + u(rng) * 8 + layer * 4;
            const double lean = (u(rng) - 0.5) * 30;
            // Segments are 42 high and start 46 to 56 apart, so gaps of 4 to 14 read as the
            // joints. The lean grows with y and shifts a stalk by at most 15 units over the full
            // height.
            for (double y = -10; y < H + 10; y += 46 + u(rng) * 10) {
                cairo_move_to(cr, x + lean * y / H, y);
                cairo_line_to(cr, x + w + lean * y / H, y);
                cairo_line_to(cr, x + w + lean * (y + 42) / H, y + 42);
                cairo_line_to(cr, x + lean * (y + 42) / H, y + 42);
                cairo_close_path(cr);
            }
            cairo_fill(cr);
            for (int leaf = 0; leaf < 3; ++leaf) {
                const double ly = u(rng) * H, dir = u(rng) < 0.5 ? -1 : 1;
                cairo_save(cr);
                cairo_translate(cr, x + w / 2 + lean * ly / H, ly);
                // The sign of the angle follows the side, so leaves on both sides droop, by about
                // 23 to 52 degrees.
                cairo_rotate(cr, dir * (0.4 + u(rng) * 0.5));
                // Scaling after the rotation flattens the circle across the leaf's own axis: 44
                // long and under 10 wide.
                cairo_scale(cr, 1, 0.22);
                // The centre is one radius out, so one tip of the leaf touches the stalk.
                cairo_arc(cr, dir * 22, 0, 22, 0, 2 * M_PI);
                // The path is not part of the saved state, so it outlives the restore and is
                // filled next.
                cairo_restore(cr);
                cairo_fill(cr);
            }
        }
    }
}

void BackgroundPainter::mountains(cairo_t* cr) {
    cairo_arc(cr, W * 0.74, H * 0.26, 34, 0, 2 * M_PI);
    Paint::source(cr, Paint::hex(0xFFF4D2), 0.16);
    cairo_fill(cr);
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 1);
    for (int layer = 0; layer < 4; ++layer) {
        // Ridges are painted from far to near, with bases at 160, 201.6, 243.2 and 284.8.
        const double base = H * (0.5 + layer * 0.13);
        cairo_move_to(cr, 0, H);
        // The last point is at x = 700, just past the right edge, so the ridge line leaves no gap
        // there.
        for (double x = 0; x <= W + 20; x += 20) {
            // A slow wave gives the peaks, 34 high in the farthest layer and 19 in the nearest; a
            // faster one of 6 and a jitter of up to 4 roughen them.
            const double peak = std::sin(x / (70 + layer * 25) + layer * 1.7) * (34 - layer * 5) +
                                std::sin(x / 23 + layer) * 6 + u(rng) * 4;
            cairo_line_to(cr, x, base - peak);
        }
        cairo_line_to(cr, W, H);
        cairo_close_path(cr);
        // Dividing by 3.0 keeps the fraction, so the blend goes from 0 to 1 over the four layers;
        // with integers the middle ones would be 0.
        Paint::source(cr, Paint::mix(Paint::hex(0x3C9C88), Paint::hex(0x06302B), layer / 3.0),
                      0.35 + layer * 0.12);
        cairo_fill(cr);
        // Mist lies over its own ridge and is painted before the next one, which can cover part of
        // it. It fades to 0 at both sides of its 40-unit band.
        cairo_pattern_t* mist = cairo_pattern_create_linear(0, base - 10, 0, base + 30);
        Paint::stop(mist, 0, Paint::hex(0xCFF5EA), 0);
        Paint::stop(mist, 0.5, Paint::hex(0xCFF5EA), 0.07);
        Paint::stop(mist, 1, Paint::hex(0xCFF5EA), 0);
        cairo_set_source(cr, mist);
        cairo_rectangle(cr, 0, base - 10, W, 40);
        cairo_fill(cr);
        cairo_pattern_destroy(mist);
    }
}

// Draws with the source and line width that the caller has set. For size 10 at x = 0 the curls
// span -10 to 40, and the flat base lies 2.5 below y.
void BackgroundPainter::cloud(cairo_t* cr, double x, double y, double s) {
    // An auspicious cloud: a row of curls sitting on a flat base.
    cairo_new_sub_path(cr);
    // With y pointing down, pi to 2 pi is the upper half of a circle; cairo joins each arc to the
    // next with a straight line.
    cairo_arc(cr, x, y, s, M_PI, 2 * M_PI);
    cairo_arc(cr, x + s * 1.6, y - s * 0.3, s * 1.2, M_PI, 2 * M_PI);
    cairo_arc(cr, x + s * 3.1, y, s * 0.9, M_PI, 2 * M_PI);
    cairo_line_to(cr, x + s * 4, y + s * 0.25);
    cairo_line_to(cr, x - s, y + s * 0.25);
    cairo_close_path(cr);
    // Keeps the path for the fill. Both are translucent, so the inner half of the outline comes
    // out denser than the body.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + s * 1.6, y - s * 0.3, s * 0.55, M_PI, 2.6 * M_PI);
    cairo_stroke(cr);
}

void BackgroundPainter::clouds(cairo_t* cr, double alpha, bool clearCentre) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(0, 1);
    cairo_set_line_width(cr, 1.4);
    // Only clouds that are drawn count, so a rejected position is tried again until 14 stand.
    for (int placed = 0; placed < 14;) {
        const double a = alpha * (0.6 + u(rng) * 0.6);
        const double x = u(rng) * W, y = 20 + u(rng) * (H - 30), size = 7 + u(rng) * 9;
        // Tests the middle of the cloud, which spans x - size to x + 4 * size, against an ellipse
        // around (347.5, 144) with half axes 208.5 and 128. A cloud of size 10 at (340, 150) gives
        // a sum far below 1 and is rejected.
        const double dx = (x + size * 1.5 - W / 2) / (W * 0.3), dy = (y - H * 0.45) / (H * 0.4);
        if (clearCentre && dx * dx + dy * dy < 1) continue;
        Paint::source(cr, Paint::hex(0xFFE08A), a);
        cloud(cr, x, y, size);
        ++placed;
    }
}

void BackgroundPainter::lanterns(cairo_t* cr) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(0, 1);
    for (int i = 0; i < 46; ++i) {
        const double x = u(rng) * W, y = u(rng) * H, r = 8 + u(rng) * 26;
        const Paint::Rgb c = u(rng) < 0.6 ? Paint::hex(0xFFC766) : Paint::hex(0x7FE0C4);
        cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
        Paint::stop(p, 0, c, 0.16 + u(rng) * 0.1);
        // The slow fall up to three quarters of the radius and the quick one after it make a soft
        // disc instead of a point of light.
        Paint::stop(p, 0.75, c, 0.08);
        Paint::stop(p, 1, c, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// Overlapping wave scales (concentric arcs), rising in rows.
void BackgroundPainter::waves(cairo_t* cr) {
    const double r = 22;
    cairo_set_line_width(cr, 1.1);
    // Scales reach upwards from y, so rows continue past the bottom edge to cover it. They are
    // half a radius apart, and each hides the lower part of those above.
    for (int row = 0; row * r / 2 < H + r; ++row) {
        const double y = row * r / 2;
        // Odd rows move by one radius, which puts their scales between those of the even rows.
        const double shift = (row % 2) * r;
        for (double x = -r + shift; x < W + r; x += 2 * r) {
            // Largest first, with radii 22, 16.5, 11 and 5.5: each opaque fill would hide any
            // smaller arc drawn before it.
            for (int k = 4; k >= 1; --k) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, r * k / 4, M_PI, 2 * M_PI);
                cairo_close_path(cr);
                Paint::source(cr, k % 2 ? Paint::hex(0x0D4841) : Paint::hex(0x186359), 1);
                cairo_fill_preserve(cr);
                Paint::source(cr, Paint::hex(0x8EDDCB), 0.22);
                cairo_stroke(cr);
            }
        }
    }
}

Canvas BackgroundPainter::theme(int number) {
    Canvas canvas = Canvas::ofUnits(W, H);
    cairo_t* cr = canvas.cr();
    switch (number) {
        case 1:
            field(cr, 0x0B3B36, 0x1E6F62, W / 2, H * 0.42);
            lattice(cr);
            break;
        case 2:
            field(cr, 0x0A3A2C, 0x2A7A55, W * 0.35, H * 0.3);
            bamboo(cr);
            break;
        case 3:
            field(cr, 0x0A3640, 0x23707A, W * 0.7, H * 0.25);
            mountains(cr);
            break;
        case 4:
            field(cr, 0x0B3B36, 0x1E6F62, W * 0.5, H * 0.5);
            clouds(cr, 0.09);
            break;
        case 5:
            field(cr, 0x072A2E, 0x14535A, W * 0.5, H * 0.45);
            lanterns(cr);
            break;
        case 6:
            field(cr, 0x0B3B36, 0x1E6F62, W / 2, H / 2);
            // The group lets the opaque scales hide one another first and then fades the result as
            // a whole; fading each scale would let the covered ones show through.
            cairo_push_group(cr);
            waves(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.55);
            field(cr, 0x0B3B36, 0x247D6E, W / 2, H * 0.4);  // soft light over the pattern
            cairo_push_group(cr);
            waves(cr);
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, 0.25);
            break;
        default:
            throw std::out_of_range("themes are 1 to 6");
    }
    vignette(cr);
    return canvas;
}

Canvas BackgroundPainter::home() {
    Canvas canvas = Canvas::ofUnits(W, H);
    cairo_t* cr = canvas.cr();
    field(cr, 0x0B3B36, 0x2A8A77, W / 2, H * 0.35);
    clouds(cr, 0.08, true);
    // Wedges of soft light from behind the title.
    const double cx = W / 2, cy = H * 0.3, delta = M_PI / 36;
    for (int k = 0; k < 18; ++k) {
        const double angle = k * 2 * M_PI / 18;
        cairo_move_to(cr, cx, cy);
        // The wedges are W long, twice the reach of the gradient below, so their outer ends are
        // invisible.
        cairo_line_to(cr, cx + W * std::cos(angle - delta), cy + W * std::sin(angle - delta));
        cairo_line_to(cr, cx + W * std::cos(angle + delta), cy + W * std::sin(angle + delta));
        cairo_close_path(cr);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(W / 2, H * 0.3, 0, W / 2, H * 0.3, W * 0.5);
    Paint::stop(rays, 0, Paint::hex(0xFFE08A), 0.09);
    Paint::stop(rays, 0.3, Paint::hex(0xFFE08A), 0.05);
    Paint::stop(rays, 1, Paint::hex(0xFFE08A), 0);
    cairo_set_source(cr, rays);
    cairo_fill(cr);
    cairo_pattern_destroy(rays);
    sparkles(cr, 70, 17);
    vignette(cr);
    return canvas;
}
