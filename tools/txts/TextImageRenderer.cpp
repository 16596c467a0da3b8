#include "TextImageRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

constexpr int kPad = 6;              // room for the outline and the shadow, in pixels
constexpr int kChevronUnits = 50;    // a link image ends in a chevron of this width
constexpr double kOutline = 4.0;     // stroke width: 2 px outside the letters
constexpr double kShadowDrop = 3.0;  // pixels
// Links are set in the type of the labels (boxes of this height), so that the rows of a screen
// that mixes the two, links above and labelled switches below, read alike.
constexpr int kLabelTypeUnits = 24;
// A heading's baseline stands at this fraction of its box: a heading placed by its top edge
// beside a number placed by its own top shares the number's baseline.
constexpr double kHeadingBaseline = 0.7;

struct Rgb {
    double r, g, b;
};
constexpr Rgb rgb(std::uint32_t hex) {
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}
constexpr Rgb kJadeDark = rgb(0x0B3B36);
constexpr Rgb kCream = rgb(0xFFF8E7);
constexpr Rgb kGoldLight = rgb(0xFFE08A);
constexpr Rgb kGold = rgb(0xE8B64C);
constexpr Rgb kGoldShadow = rgb(0x9A6A12);
constexpr Rgb kRed = rgb(0xC8372D);

void setColour(cairo_t* cr, Rgb c) {
    cairo_set_source_rgb(cr, c.r, c.g, c.b);
}
void addStop(cairo_pattern_t* p, double at, Rgb c) {
    cairo_pattern_add_color_stop_rgb(p, at, c.r, c.g, c.b);
}

bool isOneLine(TextStyle style) {
    return style != TextStyle::Page;
}

// Korean breaks lines at the spaces between words, but the line-breaking rules would break
// between any two syllables; a word joiner between the syllables of a word keeps it whole.
std::string keepHangulWordsTogether(const std::string& text) {
    constexpr std::string_view kWordJoiner = "\u2060";
    auto isSyllable = [](char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; };
    std::string out;
    char32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (isSyllable(previous) && isSyllable(c)) out += kWordJoiner;
        out.append(text, i, length);
        previous = c;
        i += length;
    }
    return out;
}

// Three passes of a box blur come close to a gaussian; the images are small.
void blur(cairo_surface_t* surface, int radius) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<unsigned char> line(static_cast<std::size_t>(std::max(w, h)) * 4);
    auto pass = [&](int count, int length, auto at) {
        for (int i = 0; i < count; ++i) {
            for (int k = 0; k < length; ++k)
                for (int c = 0; c < 4; ++c) line[k * 4 + c] = *at(i, k, c);
            for (int k = 0; k < length; ++k) {
                for (int c = 0; c < 4; ++c) {
                    int sum = 0;
                    for (int d = -radius; d <= radius; ++d) {
                        const int j = std::clamp(k + d, 0, length - 1);
                        sum += line[j * 4 + c];
                    }
                    *at(i, k, c) = static_cast<unsigned char>(sum / (2 * radius + 1));
                }
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(h, w, [&](int y, int x, int c) { return data + y * stride + x * 4 + c; });
        pass(w, h, [&](int x, int y, int c) { return data + y * stride + x * 4 + c; });
    }
    cairo_surface_mark_dirty(surface);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void drawBadge(cairo_t* cr, int w, int h) {
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2.0);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
    addStop(fill, 0, rgb(0xE0574B));
    addStop(fill, 1, kRed);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawChevron(cairo_t* cr, int w, int h) {
    const double unitsWide = kChevronUnits * TextImageRenderer::kPixelsPerUnit;
    const double cx = w - unitsWide / 2;
    const double cy = h / 2.0;
    const double a = h * 0.2;
    cairo_move_to(cr, cx - a / 2, cy - a);
    cairo_line_to(cr, cx + a / 2, cy);
    cairo_line_to(cr, cx - a / 2, cy + a);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kJadeDark);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    setColour(cr, kGold);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

}  // namespace

struct TextImageRenderer::Fit {
    PangoLayout* layout;
    PangoRectangle ink;
    PangoRectangle logical;
    int baseline;  // from the layout's top, in pixels
};

TextImageRenderer::TextImageRenderer(const std::string& language) {
    rightToLeft_ = language == "ar" || language == "iw";
    // Arabic and Thai fonts reserve much room above and below for their marks; measured by
    // that line height their words would come out smaller than the other languages'.
    lineHeightAllowance_ = language == "ar" || language == "th" ? 1.3 : 1.0;
    pangoLanguage_ = language == "iw" ? "he" : language == "no" ? "nb" : language;
    if (language == "ar")
        family_ = "Noto Sans Arabic, Noto Sans";
    else if (language == "iw")
        family_ = "Noto Sans Hebrew, Noto Sans";
    else if (language == "th")
        family_ = "Noto Sans Thai, Noto Sans";
    else if (language == "ja")
        family_ = "Noto Sans CJK JP";
    else if (language == "ko")
        family_ = "Noto Sans CJK KR";
    else if (language == "zh")
        family_ = "Noto Sans CJK SC";
    else
        family_ = "Noto Sans";
}

PangoLayout* TextImageRenderer::makeLayout(cairo_t* cr, const std::string& text, double sizePx,
                                           int wrapWidthPx) const {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_context_set_language(pango_layout_get_context(layout),
                               pango_language_from_string(pangoLanguage_.c_str()));
    pango_layout_context_changed(layout);
    PangoFontDescription* font = pango_font_description_from_string(family_.c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, sizePx * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (wrapWidthPx > 0) {
        pango_layout_set_width(layout, wrapWidthPx * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_spacing(layout, static_cast<int>(sizePx * 0.12 * PANGO_SCALE));
    }
    const std::string shown = pangoLanguage_ == "ko" ? keepHangulWordsTogether(text) : text;
    pango_layout_set_text(layout, shown.c_str(), -1);
    return layout;
}

// The largest size at which the words fit the box, shrinking in steps of 5 %.
TextImageRenderer::Fit TextImageRenderer::fit(cairo_t* cr, const TextBox& box,
                                              const std::string& text) const {
    int availW = box.widthUnits * kPixelsPerUnit - 2 * kPad;
    const int boxH = box.heightUnits * kPixelsPerUnit;
    const int availH = boxH - 2 * kPad;
    if (box.style == TextStyle::Link) availW -= kChevronUnits * kPixelsPerUnit;
    if (box.style == TextStyle::Badge) availW -= availH / 2;
    const int typeH = box.style == TextStyle::Link
                          ? std::min(availH, kLabelTypeUnits * kPixelsPerUnit - 2 * kPad)
                          : availH;
    const bool wrap = !isOneLine(box.style);
    const double headingBaseline = boxH * kHeadingBaseline;
    double size = wrap ? 30.0
                  : box.style == TextStyle::Heading
                      ? boxH
                      : typeH * (box.style == TextStyle::Logo ? 0.85 : 0.78);
    for (;;) {
        Fit f{makeLayout(cr, text, size, wrap ? availW : 0), {}, {}, 0};
        pango_layout_get_pixel_extents(f.layout, &f.ink, &f.logical);
        f.baseline = pango_layout_get_baseline(f.layout) / PANGO_SCALE;
        const int width = std::max(f.ink.width, wrap ? 0 : f.logical.width);
        bool fits;
        if (box.style == TextStyle::Heading) {
            // Its ink above and below the fixed baseline must stay inside the padding.
            const int above = f.baseline - f.ink.y;
            const int below = f.ink.y + f.ink.height - f.baseline;
            fits = width <= availW && above <= headingBaseline - kPad &&
                   below <= boxH - kPad - headingBaseline;
        } else {
            fits = width <= availW && f.ink.height <= typeH &&
                   f.logical.height <= typeH * lineHeightAllowance_;
        }
        if (fits || size < 6) return f;
        g_object_unref(f.layout);
        size *= 0.95;
    }
}

int TextImageRenderer::outputWidth(const TextBox& box, const PangoRectangle& ink) const {
    const int boxWidth = box.widthUnits * kPixelsPerUnit;
    if (box.style == TextStyle::Link || box.style == TextStyle::Page) return boxWidth;
    // One-line words are trimmed to their width, a badge's pill keeps round ends beside them;
    // widths are rounded to whole units.
    int trimmed = ink.width + 2 * kPad;
    if (box.style == TextStyle::Badge) trimmed += (box.heightUnits * kPixelsPerUnit - 2 * kPad) / 2;
    return std::min(boxWidth, (trimmed + kPixelsPerUnit - 1) / kPixelsPerUnit * kPixelsPerUnit);
}

double TextImageRenderer::textX(const TextBox& box, int width, const PangoRectangle& ink) const {
    if (box.style == TextStyle::Link) {
        const int areaRight = width - kChevronUnits * kPixelsPerUnit - kPad;
        return rightToLeft_ ? areaRight - (ink.x + ink.width) : kPad - ink.x;
    }
    if (box.style == TextStyle::Page) return kPad;
    return (width - ink.width) / 2.0 - ink.x;
}

// One-line words stand on the baseline of their line centred in the box, not on the middle of
// their ink: words with and without descenders ("Easy", "Medium") then share a baseline. The
// ink is kept inside the box's padding where the line would push it out.
double TextImageRenderer::textY(const TextBox& box, int height, const Fit& f) const {
    if (box.style == TextStyle::Page) return (height - f.logical.height) / 2.0;
    if (box.style == TextStyle::Heading) return height * kHeadingBaseline - f.baseline;
    double y = (height - f.logical.height) / 2.0 - f.logical.y;
    const double inkTop = y + f.ink.y;
    const double inkBottom = inkTop + f.ink.height;
    if (inkBottom > height - kPad) y -= inkBottom - (height - kPad);
    if (y + f.ink.y < kPad) y = kPad - f.ink.y;
    return y;
}

void TextImageRenderer::drawShadow(cairo_t* cr, PangoLayout* layout, double x, double y, int width,
                                   int height) const {
    SurfacePtr shadow(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* sc = cairo_create(shadow.get());
    cairo_move_to(sc, x, y + kShadowDrop);
    pango_cairo_layout_path(sc, layout);
    cairo_set_source_rgb(sc, 0.02, 0.1, 0.09);
    cairo_set_line_width(sc, kOutline);
    cairo_set_line_join(sc, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(sc);
    cairo_fill(sc);
    cairo_destroy(sc);
    blur(shadow.get(), 2);
    cairo_set_source_surface(cr, shadow.get(), 0, 0);
    cairo_paint_with_alpha(cr, 0.55);
}

void TextImageRenderer::drawLetters(cairo_t* cr, PangoLayout* layout, double x, double y,
                                    TextStyle style, double inkTop, double inkBottom) const {
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColour(cr, kJadeDark);
    if (style == TextStyle::Logo) {
        // The logo gets a deeper rim: jade outside, dark gold within.
        cairo_set_line_width(cr, kOutline * 2.5);
        cairo_stroke_preserve(cr);
        setColour(cr, kGoldShadow);
        cairo_set_line_width(cr, kOutline * 1.2);
    } else {
        cairo_set_line_width(cr, kOutline);
    }
    cairo_stroke_preserve(cr);
    if (style == TextStyle::Logo || style == TextStyle::Title || style == TextStyle::Heading) {
        cairo_pattern_t* gold = cairo_pattern_create_linear(0, inkTop, 0, inkBottom);
        addStop(gold, 0, kGoldLight);
        addStop(gold, 0.55, kGold);
        addStop(gold, 1, rgb(0xD9A23A));
        cairo_set_source(cr, gold);
        cairo_fill(cr);
        cairo_pattern_destroy(gold);
    } else {
        setColour(cr, kCream);
        cairo_fill(cr);
    }
}

SurfacePtr TextImageRenderer::render(const TextBox& box, const std::string& text) const {
    SurfacePtr probe(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    cairo_t* probeCr = cairo_create(probe.get());
    const Fit f = fit(probeCr, box, text);
    cairo_destroy(probeCr);

    const int width = outputWidth(box, f.ink);
    const int height = box.heightUnits * kPixelsPerUnit;
    SurfacePtr image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* cr = cairo_create(image.get());
    if (box.style == TextStyle::Badge) drawBadge(cr, width, height);
    if (box.style == TextStyle::Link) drawChevron(cr, width, height);

    const double x = textX(box, width, f.ink);
    const double y = textY(box, height, f);
    drawShadow(cr, f.layout, x, y, width, height);
    drawLetters(cr, f.layout, x, y, box.style, y + f.ink.y, y + f.ink.y + f.ink.height);
    cairo_destroy(cr);
    g_object_unref(f.layout);
    cairo_surface_flush(image.get());
    return image;
}
