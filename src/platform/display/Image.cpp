/*
 * Hands its texture to the painter, stretched over the quad's current box and tinted by its four
 * corner colours.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace display {

// The base is built before texture_, so the size is read before the pointer is moved away.
Image::Image(std::shared_ptr<Texture> texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0),
      texture_(std::move(texture)) {}

void Image::readjustSize() {
    if (texture_) setBox(texture_->width(), texture_->height());
}

void Image::render(Painter& painter, const RenderState& state) {
    if (texture_) {
        painter.drawTexture(state, *texture_, {0, 0, boxWidth(), boxHeight()},
                            vertexColors().data());
    }
}

}  // namespace display
