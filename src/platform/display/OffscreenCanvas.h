#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/runtime/SdlHandles.h"

namespace display {

/// A software renderer drawing into memory: headless rendering for tests, benchmarks and
/// screenshots, with no window and no video driver.
class OffscreenCanvas {
public:
    OffscreenCanvas(int widthPx, int heightPx);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }
    /// 0xRRGGBBAA of one pixel of what was drawn.
    std::uint32_t pixel(int x, int y) const;
    bool savePng(const std::string& path) const;

private:
    runtime::UniqueSurface surface_;
    runtime::UniqueRenderer renderer_;  // draws into surface_, so it goes first
};

}  // namespace display
