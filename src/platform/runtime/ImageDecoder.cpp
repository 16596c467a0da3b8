#include "platform/runtime/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/display/Texture.h"

namespace runtime {

std::optional<BitmapData> ImageDecoder::decode(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > 64u * 1024 * 1024) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::nullopt;
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxSide || loaded->h > kMaxSide) {
        SDL_FreeSurface(loaded);
        return std::nullopt;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return std::nullopt;
    BitmapData out;
    out.width = argb->w;
    out.height = argb->h;
    out.argb.resize(static_cast<std::size_t>(out.width) * out.height);
    SDL_LockSurface(argb);
    for (int y = 0; y < out.height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   static_cast<std::size_t>(y) * argb->pitch);
        std::copy(row, row + out.width,
                  out.argb.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

std::shared_ptr<display::Texture> BitmapData::toTexture() const {
    if (width <= 0 || height <= 0 || argb.size() != static_cast<std::size_t>(width) * height) {
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                                     static_cast<std::size_t>(y) * surface->pitch);
        std::copy(argb.begin() + static_cast<std::ptrdiff_t>(y) * width,
                  argb.begin() + static_cast<std::ptrdiff_t>(y + 1) * width, row);
    }
    SDL_UnlockSurface(surface);
    return std::make_shared<display::Texture>(std::make_shared<display::TextureSource>(surface),
                                              1.0);
}

}  // namespace runtime
