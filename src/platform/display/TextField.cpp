/*
 * Lays text out lazily and draws the kept result. Setters that affect layout only mark the field
 * dirty; update, called by render and textBounds, then fills either glyphs_ from a bitmap font or
 * rendered_ with a picture from SystemFont, never both. The registry of bitmap fonts is shared by
 * all fields and is looked up again on each update. Colour is applied while drawing, so changing
 * it needs no new layout.
 */
#include "platform/display/TextField.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/display/Painter.h"
#include "platform/display/SystemFont.h"
#include "platform/runtime/SdlHandles.h"

namespace display {

namespace {

// A function-local static exists from its first use, so fonts can be registered during the
// start-up of other statics.
std::map<std::string, std::shared_ptr<BitmapFont>>& bitmapFonts() {
    static std::map<std::string, std::shared_ptr<BitmapFont>> fonts;
    return fonts;
}

// System-font text is drawn at the stage's 2 pixels per unit, like every other texture.
constexpr double kTextScale = 2.0;

}  // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName,
                     double fontSize, std::uint32_t color, bool bold)
    : boxWidth_(width),
      boxHeight_(height),
      text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color & 0xFFFFFF),
      bold_(bold) {}

void TextField::registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name) {
    if (font) bitmapFonts()[name] = std::move(font);
}

// A field that was laid out with the font keeps it alive through font_ until its next update.
void TextField::unregisterBitmapFont(const std::string& name) {
    bitmapFonts().erase(name);
}

std::shared_ptr<BitmapFont> TextField::getBitmapFont(const std::string& name) {
    auto it = bitmapFonts().find(name);
    return it == bitmapFonts().end() ? nullptr : it->second;
}

void TextField::setText(std::string t) {
    if (t != text_) text_ = std::move(t), invalidate();
}
void TextField::setFontName(std::string n) {
    if (n != fontName_) fontName_ = std::move(n), invalidate();
}
void TextField::setFontSize(double s) {
    if (s != fontSize_) fontSize_ = s, invalidate();
}
void TextField::setHAlign(std::string a) {
    if (a != hAlign_) hAlign_ = std::move(a), invalidate();
}
void TextField::setVAlign(std::string a) {
    if (a != vAlign_) vAlign_ = std::move(a), invalidate();
}
void TextField::setAutoScale(bool a) {
    if (a != autoScale_) autoScale_ = a, invalidate();
}
void TextField::setBold(bool b) {
    if (b != bold_) bold_ = b, invalidate();
}
void TextField::setBox(double w, double h) {
    if (w != boxWidth_ || h != boxHeight_) boxWidth_ = w, boxHeight_ = h, invalidate();
}

void TextField::update() {
    // A font registered (or replaced) after the last layout counts as a change too.
    std::shared_ptr<BitmapFont> font = getBitmapFont(fontName_);
    // Comparing pointers finds a font that was added, replaced or removed under the same name,
    // which no setter would have marked.
    if (!dirty_ && font == font_) return;
    dirty_ = false;
    font_ = font;
    // Both results are cleared first, because render and textBounds choose their path by which one
    // is filled.
    glyphs_.clear();
    rendered_.reset();
    if (font_) {
        layoutBitmap(*font_);
    } else {
        layoutSystem();
    }
}

void TextField::layoutBitmap(const BitmapFont& font) {
    font.layout(text_, boxWidth_, boxHeight_, fontSize_, hAlign_, vAlign_, autoScale_, glyphs_);
}

void TextField::layoutSystem() {
    // A size of zero or less falls back to 12 units, which is rendered at 24 pixels.
    double size = fontSize_ > 0 ? fontSize_ : 12;
    // Wrapping is measured in pixels: a box 100 units wide wraps at 200.
    const int wrapPx = static_cast<int>(std::floor(boxWidth_ * kTextScale));
    for (;;) {
        runtime::UniqueSurface s =
            SystemFont::render(fontName_, static_cast<int>(std::lround(size * kTextScale)), bold_,
                               text_, wrapPx, hAlign_);
        // Without a picture the field stays blank, and as dirty_ is already cleared, it is not
        // tried again until a setting or the registered font changes.
        if (!s) return;
        const double w = s->w / kTextScale;
        const double h = s->h / kTextScale;
        // The half unit of slack equals one pixel at this scale, so rounding alone does not force
        // a smaller size.
        const bool fits = w <= boxWidth_ + 0.5 && h <= boxHeight_ + 0.5;
        // Each pass renders the whole text again one unit smaller. At size 1 or below the picture
        // is accepted even if it overflows.
        if (!fits && autoScale_ && size > 1) {
            size -= 1;
            continue;
        }
        rendered_ =
            std::make_shared<Texture>(std::make_shared<TextureSource>(std::move(s)), kTextScale);
        // Text 60 units wide in a box of 100 starts at 20 when centred and at 40 when right
        // aligned. Overflowing text gets a negative offset.
        const double x = hAlign_ == "center"  ? (boxWidth_ - w) / 2
                         : hAlign_ == "right" ? boxWidth_ - w
                                              : 0.0;
        const double y = vAlign_ == "center"   ? (boxHeight_ - h) / 2
                         : vAlign_ == "bottom" ? boxHeight_ - h
                                               : 0.0;
        renderedBox_ = {x, y, w, h};
        return;
    }
}

Rectangle TextField::textBounds() {
    update();
    if (rendered_) return renderedBox_;
    if (glyphs_.empty()) return {};
    // Starting from the first glyph matters: an empty rectangle would stretch the union to the
    // origin.
    Rectangle r = glyphs_.front().box;
    for (const auto& g : glyphs_) r = r.united(g.box);
    return r;
}

Rectangle TextField::getBounds(const DisplayObject* targetSpace) const {
    // The box is used rather than the text, so bounds need no layout and this can stay const.
    return transformedBounds({0, 0, boxWidth_, boxHeight_}, getTransformationMatrix(targetSpace));
}

void TextField::render(Painter& painter, const RenderState& state) {
    update();
    const std::uint32_t colors[4] = {color_, color_, color_, color_};
    if (rendered_) {
        painter.drawTexture(state, *rendered_, renderedBox_, colors);
        return;
    }
    if (!font_) return;
    // Glyphs are regions of the font's one texture, each drawn into the box that the layout gave
    // it.
    for (const auto& g : glyphs_) {
        painter.drawRegion(state, font_->texture()->source(), g.regionPx, g.box, colors);
    }
}

}  // namespace display
