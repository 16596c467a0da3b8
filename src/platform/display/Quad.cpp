/*
 * Draws and measures a rectangle whose box is fixed in local units; scaling and placement come
 * only from the matrices applied in getBounds and render.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace display {

Quad::Quad(double width, double height, std::uint32_t color)
    : boxWidth_(width), boxHeight_(height) {
    setColor(color);
}

void Quad::setVertexColor(int corner, std::uint32_t rgb) {
    // An index outside 0 to 3 is ignored, and bits above the 24 colour bits are dropped.
    if (corner >= 0 && corner < 4) colors_[corner] = rgb & 0xFFFFFF;
}

std::uint32_t Quad::vertexColor(int corner) const {
    return corner >= 0 && corner < 4 ? colors_[corner] : 0;
}

Rectangle Quad::getBounds(const DisplayObject* targetSpace) const {
    return transformedBounds({0, 0, boxWidth_, boxHeight_}, getTransformationMatrix(targetSpace));
}

void Quad::render(Painter& painter, const RenderState& state) {
    painter.drawColor(state, {0, 0, boxWidth_, boxHeight_}, colors_.data());
}

}  // namespace display
