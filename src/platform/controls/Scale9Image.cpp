/*
 * Draws one texture region as up to nine pieces. pieces works out matching cuts in the texture and
 * in the current box, and render sends each piece to the painter in a single colour. The cuts are
 * computed anew on each call, so a changed size needs no further step.
 */
#include "platform/controls/Scale9Image.h"

#include <algorithm>

#include "platform/display/Painter.h"

namespace controls {

using display::Rectangle;

Scale9Image::Scale9Image(std::shared_ptr<display::Texture> texture, display::Rectangle grid)
    : texture_(std::move(texture)), grid_(grid) {
    boxWidth_ = texture_ ? texture_->width() : 0;
    boxHeight_ = texture_ ? texture_->height() : 0;
}

// For a region 100 pixels wide at scale 2, tw is 50. A grid from 10 to 40 gives left and right 10,
// and a box 120 wide is cut at 0, 10, 110 and 120.
std::vector<Scale9Image::Piece> Scale9Image::pieces() const {
    std::vector<Piece> out;
    if (!texture_) return out;
    const double tw = texture_->regionPx().width / texture_->scale();
    const double th = texture_->regionPx().height / texture_->scale();
    // Column and row edges in the texture (units) and in the box; corners shrink together
    // when the box is smaller than they are.
    const double left = std::clamp(grid_.x, 0.0, tw);
    // Limited to what the left part leaves, so the cuts cannot cross when the grid reaches outside
    // the texture.
    const double right = std::clamp(tw - grid_.right(), 0.0, tw - left);
    const double top = std::clamp(grid_.y, 0.0, th);
    const double bottom = std::clamp(th - grid_.bottom(), 0.0, th - top);
    // With corners of 10 + 10 and a box 10 wide the factor is 0.5: both corners become 5 wide and
    // the centre column vanishes. Each axis has its own factor.
    const double fx = left + right > boxWidth_ && left + right > 0 ? boxWidth_ / (left + right) : 1;
    const double fy =
        top + bottom > boxHeight_ && top + bottom > 0 ? boxHeight_ / (top + bottom) : 1;
    const double srcX[4] = {0, left, tw - right, tw};
    const double srcY[4] = {0, top, th - bottom, th};
    const double dstX[4] = {0, left * fx, boxWidth_ - right * fx, boxWidth_};
    const double dstY[4] = {0, top * fy, boxHeight_ - bottom * fy, boxHeight_};
    const Rectangle base = texture_->regionPx();
    const double s = texture_->scale();
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Piece p;
            p.regionPx = {base.x + srcX[col] * s, base.y + srcY[row] * s,
                          (srcX[col + 1] - srcX[col]) * s, (srcY[row + 1] - srcY[row]) * s};
            p.box = {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
            // Drops empty pieces, such as the edges of a grid that touches the texture's border.
            if (p.regionPx.width > 0 && p.regionPx.height > 0 && p.box.width > 0 &&
                p.box.height > 0) {
                out.push_back(p);
            }
        }
    }
    return out;
}

Rectangle Scale9Image::getBounds(const display::DisplayObject* targetSpace) const {
    return transformedBounds({0, 0, boxWidth_, boxHeight_}, getTransformationMatrix(targetSpace));
}

void Scale9Image::render(display::Painter& painter, const display::RenderState& state) {
    const std::uint32_t colors[4] = {color_, color_, color_, color_};
    // Without a texture pieces is empty, so the loop body never dereferences a null texture_.
    for (const Piece& p : pieces()) {
        painter.drawRegion(state, texture_->source(), p.regionPx, p.box, colors);
    }
}

}  // namespace controls
