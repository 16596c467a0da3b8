#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/BitmapFont.h"
#include "platform/display/DisplayObject.h"

namespace testsupport {
struct PlatformState;
}

namespace display {

/// Text in a box. The font name picks a registered bitmap font when there is one, otherwise
/// a system font of that name (SystemFont). The text is laid out again only when one of its
/// settings changes: wrapped at the box width, aligned horizontally ("left", "center",
/// "right") and vertically ("top", "center", "bottom"), tinted with `color`, and with
/// `autoScale` shrunk until it fits the box. Its bounds are the box.
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text, std::string fontName = "Helvetica",
              double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);

    /// Makes `font` available to every text field under `name` (replacing one of that name).
    static void registerBitmapFont(std::shared_ptr<BitmapFont> font, const std::string& name);
    static std::shared_ptr<BitmapFont> getBitmapFont(const std::string& name);

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string n);
    double fontSize() const { return fontSize_; }
    void setFontSize(double s);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    const std::string& hAlign() const { return hAlign_; }
    void setHAlign(std::string a);
    const std::string& vAlign() const { return vAlign_; }
    void setVAlign(std::string a);
    bool autoScale() const { return autoScale_; }
    void setAutoScale(bool a);
    bool bold() const { return bold_; }
    void setBold(bool b);
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBox(double w, double h);

    /// The box of the laid-out text in local units (empty when nothing shows).
    Rectangle textBounds();

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter, const RenderState& state) override;

private:
    friend struct testsupport::PlatformState;
    static void unregisterBitmapFont(const std::string& name);

    void invalidate() { dirty_ = true; }
    void update();
    void layoutBitmap(const BitmapFont& font);
    void layoutSystem();

    double boxWidth_, boxHeight_;
    std::string text_, fontName_;
    double fontSize_;
    std::uint32_t color_;
    bool bold_;
    std::string hAlign_ = "center";
    std::string vAlign_ = "center";
    bool autoScale_ = false;

    bool dirty_ = true;
    std::shared_ptr<BitmapFont> font_;  // the bitmap font of the last layout
    std::vector<BitmapFont::PlacedGlyph> glyphs_;
    std::shared_ptr<Texture> rendered_;  // the system font's picture
    Rectangle renderedBox_;
};

}  // namespace display
