/*
 * Turns a font descriptor into glyph and kerning tables, then places text as picture boxes. The
 * constructor fills the tables once and the other members only read them. layout decodes the text
 * and hands it to layoutAt for one size at a time; layoutAt has wrap break it into lines, and both
 * take line widths from measure. Source rectangles stay in picture pixels, while offsets, advances
 * and line heights are divided by the texture scale to become units.
 */
#include "platform/display/BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

namespace display {

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte tell how many bytes follow; -1 marks a stray continuation
        // byte or an impossible lead.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A longer sequence must have its last byte inside the text; for a single byte the added 1
        // keeps this test from firing.
        if (extra < 0 || i + extra >= text.size() + (extra == 0 ? 1 : 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Masks off the length bits, then each following byte adds six bits: E2 82 AC has extra 2,
        // so the mask 0x0F leaves 2, which grows to 0x82 and then 0x20AC.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc >> 6) != 2) ok = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // After a broken sequence only its lead byte is skipped, so a good character that starts
        // right behind it is still read.
        i += ok ? extra + 1 : 1;
    }
    return out;
}

BitmapFont::BitmapFont(std::shared_ptr<Texture> texture, const std::string& xml)
    : texture_(std::move(texture)) {
    pugi::xml_document doc;
    // An early return leaves valid_ false, and layout then refuses to work.
    if (!texture_ || !doc.load_string(xml.c_str())) return;
    pugi::xml_node font = doc.child("font");
    if (!font) return;
    const double scale = texture_->scale();
    name_ = font.child("info").attribute("face").as_string();
    size_ = font.child("info").attribute("size").as_double() / scale;
    lineHeight_ = font.child("common").attribute("lineHeight").as_double() / scale;
    base_ = font.child("common").attribute("base").as_double() / scale;
    // layout divides by size_, so a missing or non-positive size falls back to the line height,
    // which valid_ requires to be positive.
    if (size_ <= 0) size_ = lineHeight_;
    // Glyph positions count from the corner of the font picture; inside an atlas that corner lies
    // at the region's origin, so it is added to each x and y.
    const Rectangle base = texture_->regionPx();
    for (pugi::xml_node c : font.child("chars").children("char")) {
        Glyph g;
        g.regionPx = {base.x + c.attribute("x").as_double(), base.y + c.attribute("y").as_double(),
                      c.attribute("width").as_double(), c.attribute("height").as_double()};
        g.xOffset = c.attribute("xoffset").as_double() / scale;
        g.yOffset = c.attribute("yoffset").as_double() / scale;
        g.xAdvance = c.attribute("xadvance").as_double() / scale;
        g.width = g.regionPx.width / scale;
        g.height = g.regionPx.height / scale;
        glyphs_[static_cast<char32_t>(c.attribute("id").as_uint())] = g;
    }
    for (pugi::xml_node k : font.child("kernings").children("kerning")) {
        // The pair is ordered: an entry for A then V says nothing about V then A.
        kernings_[{static_cast<char32_t>(k.attribute("first").as_uint()),
                   static_cast<char32_t>(k.attribute("second").as_uint())}] =
            k.attribute("amount").as_double() / scale;
    }
    valid_ = lineHeight_ > 0;
}

std::string BitmapFont::pageFileOf(const std::string& xml) {
    pugi::xml_document doc;
    if (!doc.load_string(xml.c_str())) return {};
    return doc.child("font").child("pages").child("page").attribute("file").as_string();
}

const BitmapFont::Glyph* BitmapFont::glyph(char32_t id) const {
    auto it = glyphs_.find(id);
    return it == glyphs_.end() ? nullptr : &it->second;
}

double BitmapFont::kerning(char32_t first, char32_t second) const {
    auto it = kernings_.find({first, second});
    return it == kernings_.end() ? 0.0 : it->second;
}

bool BitmapFont::layout(const std::string& text, double width, double height, double fontSize,
                        const std::string& hAlign, const std::string& vAlign, bool autoScale,
                        std::vector<PlacedGlyph>& out) const {
    if (!valid_) return false;
    const std::u32string chars = decodeUtf8(text);
    // Any negative size selects the native one, not just NATIVE_SIZE.
    double size = fontSize < 0 ? size_ : fontSize;
    // Each pass starts from an empty list and lays the whole text out again, one unit smaller.
    // Shrinking ends at the first size of 1 or less, so 2.5 is followed by 1.5 and 0.5 and then
    // gives up.
    for (;;) {
        out.clear();
        const bool fits = layoutAt(chars, width, height, size / size_, hAlign, vAlign, out);
        if (fits || !autoScale || size <= 1) return fits;
        size -= 1;
    }
}

double BitmapFont::measure(const std::u32string& line, double scale) const {
    double x = 0;
    char32_t last = 0;
    for (char32_t c : line) {
        // A character without a glyph is drawn as a question mark, or skipped if the font lacks
        // that too. layoutAt repeats this stepping and must stay in line with it, or alignment and
        // the fit test would use the wrong widths.
        const Glyph* g = glyph(c) ? glyph(c) : glyph(U'?');
        if (!g) continue;
        x += (kerning(last, c) + g->xAdvance) * scale;
        last = c;
    }
    return x;
}

std::vector<std::u32string> BitmapFont::wrap(const std::u32string& text, double width,
                                             double scale) const {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        const std::u32string paragraph = text.substr(start, end - start);
        std::u32string line;
        std::size_t pos = 0;
        // The test includes the end position, so an empty paragraph still yields one empty line
        // and blank lines keep their height.
        while (pos <= paragraph.size()) {
            const std::size_t space = std::min(paragraph.find(U' ', pos), paragraph.size());
            const std::u32string word = paragraph.substr(pos, space - pos);
            const std::u32string candidate = line.empty() ? word : line + U" " + word;
            // The first word is taken whatever its width: a word wider than the box is not broken
            // but overflows, and layoutAt then reports that it does not fit.
            if (line.empty() || measure(candidate, scale) <= width + 1e-9) {
                line = candidate;
            } else {
                lines.push_back(line);
                line = word;
            }
            pos = space + 1;
        }
        lines.push_back(line);
        if (end >= text.size()) break;
        start = end + 1;
    }
    return lines;
}

bool BitmapFont::layoutAt(const std::u32string& text, double width, double height, double scale,
                          const std::string& hAlign, const std::string& vAlign,
                          std::vector<PlacedGlyph>& out) const {
    const std::vector<std::u32string> lines = wrap(text, width, scale);
    const double lineHeight = lineHeight_ * scale;
    const double textHeight = static_cast<double>(lines.size()) * lineHeight;
    // The small tolerance keeps rounding errors from rejecting text that fills the box exactly.
    bool fits = textHeight <= height + 1e-9;
    // Text of height 60 in a box of 100 starts at 20 when centred; taller text gets a negative top
    // and sticks out equally above and below.
    const double top = vAlign == "center"   ? (height - textHeight) / 2
                       : vAlign == "bottom" ? height - textHeight
                                            : 0.0;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const double lineWidth = measure(lines[row], scale);
        if (lineWidth > width + 1e-9) fits = false;
        double x = hAlign == "center"  ? (width - lineWidth) / 2
                   : hAlign == "right" ? width - lineWidth
                                       : 0.0;
        const double y = top + static_cast<double>(row) * lineHeight;
        char32_t last = 0;
        for (char32_t c : lines[row]) {
            const Glyph* g = glyph(c) ? glyph(c) : glyph(U'?');
            if (!g) continue;
            x += kerning(last, c) * scale;
            // Glyphs without an area, such as a typical blank, produce no box but still advance x
            // below.
            if (g->width > 0 && g->height > 0) {
                out.push_back({g->regionPx,
                               {x + g->xOffset * scale, y + g->yOffset * scale, g->width * scale,
                                g->height * scale}});
            }
            x += g->xAdvance * scale;
            last = c;
        }
    }
    return fits;
}

}  // namespace display
