/*
 * Draws the loading bar from two layers: a translucent rounded box rasterised once in the
 * constructor, and a quad above it whose horizontal scale is the progress. The box is computed in
 * pixels and its texture carries the content scale, while the quad is placed in stage units. After
 * construction only setRatio() changes the picture, and ratio() reads the same scale back.
 */
#include "ProgressBar.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display/Texture.h"
#include "platform/display/TextureSource.h"
#include "platform/runtime/SdlHandles.h"

namespace {

/// Black at 60 % opacity inside a rounded rectangle whose corners are ellipses of
/// `radiusX` x `radiusY` pixels, with an anti-aliased edge.
std::shared_ptr<display::TextureSource> roundedBox(int w, int h, double radiusX, double radiusY) {
    runtime::UniqueSurface surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h),
                                                                  32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return display::TextureSource::solid(1, 1, 0x00000099);
    auto* pixels = static_cast<Uint8*>(surface->pixels);
    const int samples = 4;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int inside = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const double px = x + (sx + 0.5) / samples;
                    const double py = y + (sy + 0.5) / samples;
                    // Between the corners the clamp returns the sample itself, so dx or dy is 0
                    // and the sample counts as inside; only corner samples are measured against
                    // the ellipse. std::clamp needs each radius to be at most half its side.
                    const double cx = std::clamp(px, radiusX, w - radiusX);
                    const double cy = std::clamp(py, radiusY, h - radiusY);
                    const double dx = radiusX > 0 ? (px - cx) / radiusX : 0;
                    const double dy = radiusY > 0 ? (py - cy) / radiusY : 0;
                    if (dx * dx + dy * dy <= 1) ++inside;
                }
            }
            Uint8* p = pixels + y * surface->pitch + x * 4;
            p[0] = p[1] = p[2] = 0;
            // Coverage scales the alpha: 16 of 16 samples inside give 153, 4 of 16 give 38.
            p[3] = static_cast<Uint8>(std::lround(0.6 * 255 * inside / (samples * samples)));
        }
    }
    return std::make_shared<display::TextureSource>(std::move(surface));
}

}  // namespace

ProgressBar::ProgressBar(int width, int height, double contentScale) : inset_(0.2 * height) {
    const int wPx = static_cast<int>(std::lround(width * contentScale));
    const int hPx = static_cast<int>(std::lround(height * contentScale));
    // For 175 x 20 units at scale 2 the box is 350 x 40 pixels with radius 8, and the bar 167 x 12
    // units.
    const double corner = inset_ * contentScale;  // the ellipse is 2 x inset wide and high
    auto texture =
        std::make_shared<display::Texture>(roundedBox(wPx, hPx, corner, corner), contentScale);
    background_ = std::make_shared<display::Image>(texture);
    background_->setAlpha(0.999);
    addChild(background_);

    bar_ = std::make_shared<display::Quad>(width - 2 * inset_, height - 2 * inset_, 0xEEEEEE);
    bar_->setVertexColor(2, 0xAAAAAA);
    bar_->setVertexColor(3, 0xAAAAAA);
    bar_->setX(inset_);
    bar_->setY(inset_);
    bar_->setScaleX(0);
    addChild(bar_);
}

void ProgressBar::setRatio(double value) {
    // std::clamp would let NaN through, as its comparisons are all false, so NaN becomes an empty
    // bar first.
    bar_->setScaleX(std::isnan(value) ? 0 : std::clamp(value, 0.0, 1.0));
}
