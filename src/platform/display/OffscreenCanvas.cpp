/*
 * Pairs a 32-bit memory surface with an SDL software renderer drawing into it, whose result can be
 * read back by pixel or saved as a PNG. Without a surface no renderer is made, and reads give 0.
 */
#include "platform/display/OffscreenCanvas.h"

#include <SDL_image.h>

namespace display {

OffscreenCanvas::OffscreenCanvas(int widthPx, int heightPx)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32)) {
    if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
}

OffscreenCanvas::~OffscreenCanvas() = default;

std::uint32_t OffscreenCanvas::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    // RGBA32 keeps the bytes in R, G, B, A order on either endianness; rows are pitch bytes apart,
    // which may exceed w * 4.
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
           p[3];
}

bool OffscreenCanvas::savePng(const std::string& path) const {
    return surface_ && IMG_SavePNG(surface_.get(), path.c_str()) == 0;
}

}  // namespace display
