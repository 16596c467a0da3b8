#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

/// Small drawing helpers shared by the painters: colours of the house palette, common paths
/// and text laid out by pango.
class Paint {
public:
    struct Rgb {
        double r, g, b;
    };
    static Rgb hex(uint32_t rgb);
    static Rgb mix(Rgb a, Rgb b, double t);
    static void source(cairo_t* cr, Rgb c, double alpha = 1.0);
    static void stop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0);

    static void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
    /// A five-pointed star centred at (cx, cy), point up.
    static void star(cairo_t* cr, double cx, double cy, double outer, double inner);

    struct TextStyle {
        std::string family = "Noto Sans";
        std::string weight = "Bold";
        double size = 12;  // in the context's units
        Rgb fill{1, 1, 1};
        double outline = 0;  // width of the outline stroke, 0 for none
        Rgb outlineColour{0, 0, 0};
    };
    /// Draws `text` centred on (cx, cy); returns false when the font lacks a glyph of it.
    static bool centredText(cairo_t* cr, const std::string& text, double cx, double cy,
                            const TextStyle& style);
};
