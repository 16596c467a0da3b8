#pragma once

// Renders one text image in the house style with pango and cairo: bold Noto letters with a
// dark jade outline and a soft drop shadow, cream or a gold gradient inside, at 2 px per
// stage unit. The words shrink until they fit their box; pango shapes every script,
// right-to-left ones included.

#include <cairo.h>
#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "TextSources.h"

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

class TextImageRenderer {
public:
    static constexpr int kPixelsPerUnit = 2;

    /// `language` is one of the game's folder codes ("en", "iw", "ja", ...).
    explicit TextImageRenderer(const std::string& language);

    SurfacePtr render(const TextBox& box, const std::string& text) const;

private:
    struct Fit;
    Fit fit(cairo_t* cr, const TextBox& box, const std::string& text) const;
    PangoLayout* makeLayout(cairo_t* cr, const std::string& text, double sizePx,
                            int wrapWidthPx) const;
    int outputWidth(const TextBox& box, const PangoRectangle& ink) const;
    double textX(const TextBox& box, int width, const PangoRectangle& ink) const;
    double textY(const TextBox& box, int height, const Fit& f) const;
    void drawLetters(cairo_t* cr, PangoLayout* layout, double x, double y, TextStyle style,
                     double inkTop, double inkBottom) const;
    void drawShadow(cairo_t* cr, PangoLayout* layout, double x, double y, int width,
                    int height) const;

    std::string family_;
    std::string pangoLanguage_;
    bool rightToLeft_;
    double lineHeightAllowance_;
};
