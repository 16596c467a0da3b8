#pragma once

#include <string>

#include "Canvas.h"

/// Paints the full-stage backgrounds: the home picture and six game themes, each a deep jade
/// or teal field with soft light and a quiet motif of its own, kept calm behind the tiles.
/// The pictures are 320 units high and wide enough for a 19.5:9 screen.
class BackgroundPainter {
public:
    static constexpr double kWidth = 695, kHeight = 320;
    static constexpr int kThemeCount = 6;

    /// Theme 1..6: lattice, bamboo grove, misty mountains, clouds, lantern lights, waves.
    static Canvas theme(int number);
    static Canvas home();
    /// "Ingame_BG01".."Ingame_BG06".
    static std::string themeName(int number);

private:
    static void field(cairo_t* cr, uint32_t dark, uint32_t light, double glowX, double glowY);
    static void vignette(cairo_t* cr);
    static void lattice(cairo_t* cr);
    static void bamboo(cairo_t* cr);
    static void mountains(cairo_t* cr);
    /// With `clearCentre` no cloud sits in the middle, where the home title stands.
    static void clouds(cairo_t* cr, double alpha, bool clearCentre = false);
    static void cloud(cairo_t* cr, double x, double y, double size);
    static void lanterns(cairo_t* cr);
    static void waves(cairo_t* cr);
    static void sparkles(cairo_t* cr, int count, unsigned seed);
};
