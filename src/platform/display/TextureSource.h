#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Rectangle.h"
#include "platform/runtime/SdlHandles.h"

namespace display {

/// The renderer a Painter draws with. Textures made for it are forgotten (not destroyed)
/// once the context is gone, because SDL frees them with the renderer.
struct RenderContext {
    SDL_Renderer* renderer = nullptr;
};

/// The pixels of one picture file (RGBA, 32 bits), uploaded to the renderer on first draw.
/// Shared by every Texture cut from it: the pixels live while any texture, image or atlas
/// still holds them, so dropping an atlas never leaves an image on freed memory.
/// Colour-filtered variants are made from the pixels once per filter matrix and kept.
class TextureSource {
public:
    /// Keeps `surface`, converted to RGBA32 when it is in another format.
    explicit TextureSource(runtime::UniqueSurface surface);
    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    /// A picture of one colour (tests and placeholders).
    static std::shared_ptr<TextureSource> solid(int widthPx, int heightPx, unsigned rgba);

    int widthPx() const { return width_; }
    int heightPx() const { return height_; }
    /// The pixels (made again by the reloader when they were let go).
    SDL_Surface* surface() const;

    /// How to make the pixels again (a picture file reads its file). A source that has one
    /// lets its pixels go once a GPU renderer holds them and makes them again only when asked
    /// for a filtered copy, a pixel, or an upload to another renderer.
    void setReloader(std::function<runtime::UniqueSurface()> reload) {
        reload_ = std::move(reload);
    }
    /// Whether the CPU copy of the pixels is held now.
    bool holdsPixels() const { return surface_ != nullptr; }
    /// The RGBA of one pixel (0 outside).
    unsigned pixel(int x, int y) const;

    /// The texture to draw with on `context`, filtered when `filter` is set; null on failure.
    /// `serial`, when given, receives the number of that upload: no two uploads of the
    /// process share one, so equal serials mean the same pixels.
    SDL_Texture* textureFor(const std::shared_ptr<RenderContext>& context,
                            const ColorMatrixFilter* filter, std::uint64_t* serial = nullptr);

    /// For renderers that draw in software: a region already scaled to `widthPx` x `heightPx`
    /// and multiplied by an RGB colour, so that drawing it is a plain copy. Variants are kept
    /// (a board shows a few dozen faces at one scale); the cache starts over when it grows
    /// large, as it does while a pinch changes the scale every frame. Null on failure.
    SDL_Texture* variantFor(const std::shared_ptr<RenderContext>& context,
                            const Rectangle& regionPx, int widthPx, int heightPx, std::uint32_t rgb,
                            std::uint64_t* serial = nullptr);

private:
    struct Uploaded {
        runtime::UniqueTexture texture;
        std::uint64_t serial = 0;
    };
    struct VariantKey {
        int x, y, w, h, dw, dh;
        std::uint32_t rgb;
        auto operator<=>(const VariantKey&) const = default;
    };
    Uploaded upload(SDL_Renderer* renderer, const ColorMatrixFilter* filter) const;
    void forgetTextures();

    mutable runtime::UniqueSurface surface_;
    std::function<runtime::UniqueSurface()> reload_;
    int width_ = 0;
    int height_ = 0;
    std::weak_ptr<RenderContext> context_;
    Uploaded plain_;
    std::map<ColorMatrixFilter::Matrix, Uploaded> filtered_;
    std::map<VariantKey, Uploaded> variants_;
};

}  // namespace display
