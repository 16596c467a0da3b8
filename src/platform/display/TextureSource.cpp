#include "platform/display/TextureSource.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace display {

TextureSource::TextureSource(SDL_Surface* surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    surface_ = surface;
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

TextureSource::~TextureSource() {
    forgetTextures();
    if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<TextureSource> TextureSource::solid(int widthPx, int heightPx, unsigned rgba) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32);
    if (s) {
        SDL_FillRect(s, nullptr,
                     SDL_MapRGBA(s->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF,
                                 (rgba >> 8) & 0xFF, rgba & 0xFF));
    }
    return std::make_shared<TextureSource>(s);
}

unsigned TextureSource::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    const Uint8* p = row + x * 4;
    return (unsigned{p[0]} << 24) | (unsigned{p[1]} << 16) | (unsigned{p[2]} << 8) | p[3];
}

void TextureSource::forgetTextures() {
    // Only destroy what the live renderer still owns; a gone renderer freed them already.
    if (!context_.expired()) {
        if (plain_) SDL_DestroyTexture(plain_);
        for (auto& [key, tex] : filtered_) SDL_DestroyTexture(tex);
        for (auto& [key, tex] : variants_) SDL_DestroyTexture(tex);
    }
    plain_ = nullptr;
    filtered_.clear();
    variants_.clear();
    context_.reset();
}

SDL_Texture* TextureSource::textureFor(const std::shared_ptr<RenderContext>& context,
                                       const ColorMatrixFilter* filter) {
    if (!surface_ || !context) return nullptr;
    if (context_.lock() != context) {
        forgetTextures();
        context_ = context;
    }
    if (!filter) {
        if (!plain_) plain_ = upload(context->renderer, nullptr);
        return plain_;
    }
    auto it = filtered_.find(filter->matrix());
    if (it != filtered_.end()) return it->second;
    SDL_Texture* tex = upload(context->renderer, filter);
    filtered_.emplace(filter->matrix(), tex);
    return tex;
}

SDL_Texture* TextureSource::variantFor(const std::shared_ptr<RenderContext>& context,
                                       const Rectangle& regionPx, int widthPx, int heightPx,
                                       std::uint32_t rgb) {
    constexpr std::size_t kMaxVariants = 1024;
    if (!surface_ || !context || widthPx <= 0 || heightPx <= 0) return nullptr;
    if (context_.lock() != context) {
        forgetTextures();
        context_ = context;
    }
    SDL_Rect src{int(std::lround(regionPx.x)), int(std::lround(regionPx.y)),
                 int(std::lround(regionPx.width)), int(std::lround(regionPx.height))};
    if (src.w <= 0 || src.h <= 0) return nullptr;
    const VariantKey key{src.x, src.y, src.w, src.h, widthPx, heightPx, rgb & 0xFFFFFF};
    if (auto it = variants_.find(key); it != variants_.end()) return it->second;
    if (variants_.size() >= kMaxVariants) {
        for (auto& [k, tex] : variants_) SDL_DestroyTexture(tex);
        variants_.clear();
    }
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    if (src.w == widthPx && src.h == heightPx) {
        SDL_BlendMode mode;
        SDL_GetSurfaceBlendMode(surface_, &mode);
        SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface_, &src, out, nullptr);
        SDL_SetSurfaceBlendMode(surface_, mode);
    } else {
        SDL_SoftStretchLinear(surface_, &src, out, nullptr);
    }
    if ((rgb & 0xFFFFFF) != 0xFFFFFF) {
        const unsigned mul[3] = {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
        for (int y = 0; y < out->h; ++y) {
            auto* p = static_cast<Uint8*>(out->pixels) + y * out->pitch;
            for (int x = 0; x < out->w; ++x, p += 4) {
                for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>((p[c] * mul[c] + 127) / 255);
            }
        }
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(context->renderer, out);
    SDL_FreeSurface(out);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    variants_.emplace(key, tex);
    return tex;
}

SDL_Texture* TextureSource::upload(SDL_Renderer* renderer, const ColorMatrixFilter* filter) const {
    SDL_Surface* pixels = surface_;
    SDL_Surface* copy = nullptr;
    if (filter) {
        copy = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
        if (!copy) return nullptr;
        for (int y = 0; y < copy->h; ++y) {
            auto* p = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
            for (int x = 0; x < copy->w; ++x, p += 4) {
                float c[4] = {float(p[0]), float(p[1]), float(p[2]), float(p[3])};
                filter->apply(c);
                for (int i = 0; i < 4; ++i) p[i] = static_cast<Uint8>(std::lround(c[i]));
            }
        }
        pixels = copy;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer, pixels);
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    if (copy) SDL_FreeSurface(copy);
    return tex;
}

}  // namespace display
