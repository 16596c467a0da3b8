/*
 * Describes a pixel region of a shared TextureSource and converts its size to logical units.
 * Copies and sub-textures refer to the same source, so pixels are not duplicated.
 */
#include "platform/display/Texture.h"

#include <SDL_image.h>

namespace display {

Texture::Texture(std::shared_ptr<TextureSource> source, double scale)
    : source_(std::move(source)), scale_(scale > 0 ? scale : 1.0) {
    if (source_) region_ = {0, 0, double(source_->widthPx()), double(source_->heightPx())};
}

Texture::Texture(std::shared_ptr<TextureSource> source, Rectangle regionPx, double scale,
                 const Rectangle* framePx)
    : source_(std::move(source)), region_(regionPx), scale_(scale > 0 ? scale : 1.0) {
    // The frame is copied, so the pointer need only live for this call.
    if (framePx && framePx->width > 0 && framePx->height > 0) {
        frame_ = *framePx;
        hasFrame_ = true;
    }
}

std::shared_ptr<Texture> Texture::solid(int widthPx, int heightPx, unsigned rgba, double scale) {
    return std::make_shared<Texture>(TextureSource::solid(widthPx, heightPx, rgba), scale);
}

std::shared_ptr<Texture> Texture::fromFile(const std::string& path, double scale) {
    runtime::UniqueSurface surface(IMG_Load(path.c_str()));
    if (!surface) return nullptr;
    auto source = std::make_shared<TextureSource>(std::move(surface));
    // The file is decoded above; the reloader lets the source drop those pixels after upload and
    // read them again later.
    source->setReloader([path] { return runtime::UniqueSurface(IMG_Load(path.c_str())); });
    return std::make_shared<Texture>(source, scale);
}

double Texture::width() const {
    // A region trimmed to 30 pixels with a frame of 40 measures 20 units at scale 2.
    return (hasFrame_ ? frame_.width : region_.width) / scale_;
}
double Texture::height() const {
    return (hasFrame_ ? frame_.height : region_.height) / scale_;
}

}  // namespace display
