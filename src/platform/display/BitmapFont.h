#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/display/Texture.h"

namespace display {

/// A bitmap font from an AngelCode BMFont XML descriptor (root "font": "info" size, "common"
/// lineHeight and base, the first "page" file, "char" and "kerning" entries, in pixels of the
/// font picture) over its texture, which may be a region of an atlas.
class BitmapFont {
public:
    /// Size in which the glyphs were drawn; TextField uses it for a size of NATIVE_SIZE.
    static constexpr double NATIVE_SIZE = -1;

    struct Glyph {
        Rectangle regionPx;                 // in the font picture's source
        double xOffset, yOffset, xAdvance;  // units
        double width, height;               // units
    };
    struct PlacedGlyph {
        Rectangle regionPx;
        Rectangle box;  // units, in the text field's space
    };

    BitmapFont(std::shared_ptr<Texture> texture, const std::string& xml);

    /// The "file" of the descriptor's first page, or empty when `xml` is not a font descriptor.
    static std::string pageFileOf(const std::string& xml);

    bool valid() const { return valid_; }
    const std::string& name() const { return name_; }
    double size() const { return size_; }
    double lineHeight() const { return lineHeight_; }
    /// The baseline's distance from the top of a line.
    double base() const { return base_; }
    const Glyph* glyph(char32_t id) const;
    double kerning(char32_t first, char32_t second) const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// Lays `text` out in a box of `width` x `height` at `fontSize` (NATIVE_SIZE: the font's):
    /// words wrap at the box width, lines are aligned ("left", "center", "right"; "top",
    /// "center", "bottom"). With `autoScale` the size shrinks until the text fits the box.
    /// Returns false when the text does not fit (what fits is laid out anyway).
    bool layout(const std::string& text, double width, double height, double fontSize,
                const std::string& hAlign, const std::string& vAlign, bool autoScale,
                std::vector<PlacedGlyph>& out) const;

    /// The advance width of one line of text at `scale` times the native size.
    double measure(const std::u32string& line, double scale) const;

private:
    std::vector<std::u32string> wrap(const std::u32string& text, double width, double scale) const;
    bool layoutAt(const std::u32string& text, double width, double height, double scale,
                  const std::string& hAlign, const std::string& vAlign,
                  std::vector<PlacedGlyph>& out) const;

    std::shared_ptr<Texture> texture_;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, double> kernings_;
    std::string name_;
    double size_ = 0;
    double lineHeight_ = 0;
    double base_ = 0;
    bool valid_ = false;
};

/// UTF-8 to code points; malformed bytes read as U+FFFD.
std::u32string decodeUtf8(const std::string& text);

}  // namespace display
