#pragma once

#include <array>
#include <cstdint>

#include "platform/display/DisplayObject.h"

namespace display {

/// A rectangle of one colour or of four corner colours (RGB; alpha comes from `alpha`).
/// Its own size is its box; width and height of a DisplayObject still read the scaled bounds.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF);

    /// One colour for the whole quad.
    void setColor(std::uint32_t rgb) { colors_.fill(rgb & 0xFFFFFF); }
    std::uint32_t color() const { return colors_[0]; }
    /// Corners: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    void setVertexColor(int corner, std::uint32_t rgb);
    std::uint32_t vertexColor(int corner) const;
    const std::array<std::uint32_t, 4>& vertexColors() const { return colors_; }

    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setBox(double w, double h) { boxWidth_ = w, boxHeight_ = h; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(Painter& painter, const RenderState& state) override;

private:
    double boxWidth_;
    double boxHeight_;
    std::array<std::uint32_t, 4> colors_;
};

}  // namespace display
