#pragma once

#include <memory>

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace display {

/// A texture drawn over the quad's box; the quad's colours multiply it (0xFFFFFF: unchanged),
/// which is how tiles are tinted. The box starts at the texture's size; a new texture keeps
/// the box unless readjustSize is called. A null texture draws nothing.
class Image : public Quad {
public:
    explicit Image(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    /// The box becomes the texture's size.
    void readjustSize();

    void render(Painter& painter, const RenderState& state) override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace display
