/*
 * Holds one picture's pixels and the SDL textures made from them. A file with a usable header
 * starts with only its size; surface() decodes the pixels when they are first needed and may do so
 * again after they are dropped. textureFor caches the plain upload and one per filter matrix,
 * while variantFor caches resized and tinted cuts. All of these belong to one render context, and
 * a different context empties the caches before anything new is made. Returned SDL pointers stay
 * owned by the caches.
 */
#include "platform/display/TextureSource.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

#include "platform/runtime/Console.h"
#include "platform/runtime/ImageDecoder.h"

namespace display {

namespace {

// Shared by all sources and raised before each use, so every upload gets its own number, starting
// at 1.
std::uint64_t lastSerial = 0;

}  // namespace

// Everything below reads four bytes per pixel in R, G, B, A order, so other formats are converted
// here. If there is no surface, the size stays as declared.
TextureSource::TextureSource(runtime::UniqueSurface surface) : surface_(std::move(surface)) {
    if (surface_ && surface_->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface_.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

// Takes the size on trust from the caller and leaves the pixels to surface().
TextureSource::TextureSource(int widthPx, int heightPx,
                             std::function<runtime::UniqueSurface()> reload)
    : reload_(std::move(reload)), width_(std::max(widthPx, 0)), height_(std::max(heightPx, 0)) {}

std::shared_ptr<TextureSource> TextureSource::fromFile(const std::string& path) {
    // A JPEG may carry metadata before its frame header; PNG's size is in the first 24 bytes.
    constexpr std::size_t kHeaderBytes = 64 * 1024;
    // A quarter of the int range, so a row of four bytes per pixel still has a length that fits an
    // int.
    constexpr std::uint32_t kMaxSide = std::numeric_limits<int>::max() / 4;
    std::vector<std::uint8_t> head(kHeaderBytes);
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return nullptr;
        in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
        // A file shorter than the buffer leaves zeros at the end, which are cut off before the
        // header is parsed.
        head.resize(static_cast<std::size_t>(in.gcount()));
    }
    const auto header = runtime::ImageDecoder::readHeader(head);
    auto reload = [path]() -> runtime::UniqueSurface {
        runtime::UniqueSurface made(IMG_Load(path.c_str()));
        if (!made) runtime::Console::log("[TextureSource] cannot read the picture " + path);
        return made;
    };
    // GIFs and sizes that are zero or too large take the full decode below instead.
    if (header && header->format != runtime::PictureFormat::Gif && header->width > 0 &&
        header->height > 0 && header->width <= kMaxSide && header->height <= kMaxSide) {
        return std::make_shared<TextureSource>(int(header->width), int(header->height), reload);
    }
    // Not a size this reader knows from the header: decode now, as the size is needed.
    runtime::UniqueSurface surface(IMG_Load(path.c_str()));
    if (!surface) return nullptr;
    auto source = std::make_shared<TextureSource>(std::move(surface));
    source->setReloader(reload);
    return source;
}

TextureSource::~TextureSource() {
    forgetTextures();
}

SDL_Surface* TextureSource::surface() const {
    // Const callers can trigger the decode; once it has failed, this returns null without reading
    // the file again.
    if (!surface_ && reload_ && !reloadFailed_) {
        runtime::UniqueSurface made = reload_();
        if (made && made->format->format != SDL_PIXELFORMAT_RGBA32) {
            made.reset(SDL_ConvertSurfaceFormat(made.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
        // Pixels of another size than the header said would not fit the regions cut from it.
        if (made && made->w == width_ && made->h == height_) {
            surface_ = std::move(made);
        } else {
            // A picture that cannot be read is not read again on every frame.
            reloadFailed_ = true;
        }
    }
    return surface_.get();
}

std::shared_ptr<TextureSource> TextureSource::solid(int widthPx, int heightPx, unsigned rgba) {
    runtime::UniqueSurface s(
        SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32));
    if (s) {
        // The argument packs red in the top byte and alpha in the lowest: 0xFF800040 is red 255,
        // green 128, blue 0, alpha 64.
        SDL_FillRect(s.get(), nullptr,
                     SDL_MapRGBA(s->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF,
                                 (rgba >> 8) & 0xFF, rgba & 0xFF));
    }
    return std::make_shared<TextureSource>(std::move(s));
}

unsigned TextureSource::pixel(int x, int y) const {
    SDL_Surface* pixels = surface();
    // Calling surface() first may decode the picture; outside points and missing pixels both read
    // as 0.
    if (!pixels || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    // Rows are pitch bytes apart, which can be more than width times four.
    const auto* row = static_cast<const Uint8*>(pixels->pixels) + y * pixels->pitch;
    const Uint8* p = row + x * 4;
    return (unsigned{p[0]} << 24) | (unsigned{p[1]} << 16) | (unsigned{p[2]} << 8) | p[3];
}

void TextureSource::forgetTextures() {
    // Only destroy what the live renderer still owns; a gone renderer freed them already.
    if (context_.expired()) {
        (void)plain_.texture.release();
        for (auto& [key, up] : filtered_) (void)up.texture.release();
        for (auto& [key, up] : variants_) (void)up.texture.release();
    }
    plain_ = {};
    filtered_.clear();
    variants_.clear();
    context_.reset();
}

SDL_Texture* TextureSource::textureFor(const std::shared_ptr<RenderContext>& context,
                                       const ColorMatrixFilter* filter, std::uint64_t* serial) {
    if (!context) return nullptr;
    // A weak reference is compared, so the source does not keep the renderer alive. An expired one
    // locks to null and also lands here.
    if (context_.lock() != context) {
        forgetTextures();
        context_ = context;
    }
    const Uploaded* found = nullptr;
    if (!filter) {
        if (!plain_.texture) {
            if (!surface()) return nullptr;
            plain_ = upload(context->renderer, nullptr);
            // A GPU renderer keeps its own copy; the one here can be made again when needed.
            SDL_RendererInfo info;
            // Dropping pixels requires a reloader to bring them back. With a software renderer
            // they are kept.
            if (plain_.texture && reload_ && SDL_GetRendererInfo(context->renderer, &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) == 0) {
                surface_.reset();
            }
        }
        found = &plain_;
    } else {
        // The key is the matrix itself, so separate filter objects with equal matrices share one
        // upload.
        auto it = filtered_.find(filter->matrix());
        if (it == filtered_.end()) {
            if (!surface()) return nullptr;
            it = filtered_.emplace(filter->matrix(), upload(context->renderer, filter)).first;
        }
        found = &it->second;
    }
    if (serial) *serial = found->serial;
    return found->texture.get();
}

SDL_Texture* TextureSource::variantFor(const std::shared_ptr<RenderContext>& context,
                                       const Rectangle& regionPx, int widthPx, int heightPx,
                                       std::uint32_t rgb, std::uint64_t* serial) {
    constexpr std::size_t kMaxVariants = 1024;
    // The surface() call also restores dropped pixels, since the code below uses surface_
    // directly.
    if (!context || widthPx <= 0 || heightPx <= 0 || !surface()) return nullptr;
    if (context_.lock() != context) {
        forgetTextures();
        context_ = context;
    }
    SDL_Rect src{int(std::lround(regionPx.x)), int(std::lround(regionPx.y)),
                 int(std::lround(regionPx.width)), int(std::lround(regionPx.height))};
    if (src.w <= 0 || src.h <= 0) return nullptr;
    // The key holds rounded pixels and a masked colour, so requests that would give the same
    // picture share one entry.
    const VariantKey key{src.x, src.y, src.w, src.h, widthPx, heightPx, rgb & 0xFFFFFF};
    if (auto it = variants_.find(key); it != variants_.end()) {
        if (serial) *serial = it->second.serial;
        return it->second.texture.get();
    }
    // A full cache is emptied whole, which destroys the textures that earlier calls returned.
    if (variants_.size() >= kMaxVariants) variants_.clear();
    runtime::UniqueSurface made(
        SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Surface* out = made.get();
    if (!out) return nullptr;
    if (src.w == widthPx && src.h == heightPx) {
        // Blending is switched off so that alpha is copied as it is rather than mixed into the
        // blank target. The source's mode is put back, as the surface is shared.
        SDL_BlendMode mode;
        SDL_GetSurfaceBlendMode(surface_.get(), &mode);
        SDL_SetSurfaceBlendMode(surface_.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface_.get(), &src, out, nullptr);
        SDL_SetSurfaceBlendMode(surface_.get(), mode);
    } else {
        SDL_SoftStretchLinear(surface_.get(), &src, out, nullptr);
    }
    // White would multiply every channel by 255/255, so it skips the loop.
    if ((rgb & 0xFFFFFF) != 0xFFFFFF) {
        const unsigned mul[3] = {(rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF};
        for (int y = 0; y < out->h; ++y) {
            auto* p = static_cast<Uint8*>(out->pixels) + y * out->pitch;
            for (int x = 0; x < out->w; ++x, p += 4) {
                // Adding 127 rounds to the nearest value: 200 tinted by 128 gives 25727 / 255,
                // stored as 100. Alpha, the fourth byte, is left alone.
                for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>((p[c] * mul[c] + 127) / 255);
            }
        }
    }
    Uploaded up;
    up.texture.reset(SDL_CreateTextureFromSurface(context->renderer, out));
    up.serial = ++lastSerial;
    if (up.texture) SDL_SetTextureBlendMode(up.texture.get(), SDL_BLENDMODE_BLEND);
    auto it = variants_.emplace(key, std::move(up)).first;
    if (serial) *serial = it->second.serial;
    return it->second.texture.get();
}

TextureSource::Uploaded TextureSource::upload(SDL_Renderer* renderer,
                                              const ColorMatrixFilter* filter) const {
    // Reads surface_ without loading it, so callers must have had a non-null surface() first.
    SDL_Surface* pixels = surface_.get();
    runtime::UniqueSurface filtered;
    if (filter) {
        // The filter works on a copy, because the plain upload, the variants and other filters all
        // start from the original pixels.
        filtered.reset(SDL_ConvertSurfaceFormat(surface_.get(), SDL_PIXELFORMAT_RGBA32, 0));
        SDL_Surface* copy = filtered.get();
        if (!copy) return {};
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
    Uploaded up;
    up.texture.reset(SDL_CreateTextureFromSurface(renderer, pixels));
    up.serial = ++lastSerial;
    if (up.texture) SDL_SetTextureBlendMode(up.texture.get(), SDL_BLENDMODE_BLEND);
    return up;
}

}  // namespace display
