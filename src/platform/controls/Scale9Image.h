#pragma once

// The UI-controls kit: widgets built on the display engine (skinned buttons, the paged list
// with its item renderers, the page indicator and nine-slice images).

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace controls {

/// A picture cut into nine parts by a centre rectangle (`grid`, in the texture's units): the
/// corners keep their size, the edges stretch along one axis and the centre along both, so
/// the image can take any size of at least its corners.
class Scale9Image : public display::DisplayObject {
public:
    Scale9Image(std::shared_ptr<display::Texture> texture, display::Rectangle grid);

    void setSize(double w, double h) { boxWidth_ = w, boxHeight_ = h; }
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    const display::Rectangle& grid() const { return grid_; }
    void setColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }

    /// The nine pieces: region in texture pixels and box in local units, row by row.
    struct Piece {
        display::Rectangle regionPx;
        display::Rectangle box;
    };
    std::vector<Piece> pieces() const;

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;
    void render(display::Painter& painter, const display::RenderState& state) override;

private:
    std::shared_ptr<display::Texture> texture_;
    display::Rectangle grid_;
    double boxWidth_, boxHeight_;
    std::uint32_t color_ = 0xFFFFFF;
};

}  // namespace controls
