#pragma once

#include <filesystem>
#include <string>

#include "Paint.h"

/// Renders a bitmap font with pango: one picture of glyphs and its AngelCode BMFont XML
/// descriptor ("font" root, first page "file" = the picture), both named after the font.
class BitmapFontBuilder {
public:
    struct Look {
        std::string name;
        std::string family = "Noto Sans";
        double sizePx = 64;
        Paint::Rgb fillTop, fillBottom;  // vertical gradient of the glyph fill
        Paint::Rgb outline;
        double outlinePx = 5;
        double shadowPx = 3;  // drop shadow offset, straight down
    };

    explicit BitmapFontBuilder(Look look) : look_(std::move(look)) {}
    /// "Fonts_Numbers": white-cream digits with a dark jade outline (scores, level numbers).
    static BitmapFontBuilder numbers();
    /// "Fonts_StarNumbers": gold digits with a dark jade outline (star and level totals).
    static BitmapFontBuilder starNumbers();

    /// The characters every font holds: digits, the separators the screens show, a space.
    static const std::string& charset();

    /// Writes <dir>/<name>.png and <dir>/<name>.xml.
    void write(const std::filesystem::path& dir) const;

private:
    Look look_;
};
