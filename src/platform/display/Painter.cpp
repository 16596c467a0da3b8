#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Texture.h"

namespace display {

namespace {

/// Corners that land within a rounding error of a whole pixel are put on it: a turned quad
/// then covers exactly the pixels it should, and SDL's software rasterizer, which reads past
/// its texture for vertices a hair off the pixel grid, stays inside.
float snap(double px) {
    const double whole = std::round(px);
    return static_cast<float>(std::abs(px - whole) < 1e-4 ? whole : px);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, double pixelsPerUnit)
    : context_(std::make_shared<RenderContext>(RenderContext{renderer})),
      pixelsPerUnit_(pixelsPerUnit),
      white_(TextureSource::solid(1, 1, 0xFFFFFFFF)) {
    SDL_RendererInfo info;
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    vertices_.reserve(4 * 512);
    indices_.reserve(6 * 512);
}

Painter::~Painter() = default;

void Painter::beginFrame(std::uint32_t clearRgb) {
    drawCalls_ = 0;
    clips_.clear();
    SDL_RenderSetClipRect(renderer(), nullptr);
    SDL_SetRenderDrawColor(renderer(), (clearRgb >> 16) & 0xFF, (clearRgb >> 8) & 0xFF,
                           clearRgb & 0xFF, 255);
    SDL_RenderClear(renderer());
}

void Painter::endFrame() {
    flush();
}

void Painter::drawTexture(const RenderState& state, const Texture& texture, const Rectangle& box,
                          const std::uint32_t colors[4]) {
    if (!texture.source()) return;
    const Rectangle& r = texture.regionPx();
    if (!texture.hasFrame()) {
        drawRegion(state, texture.source(), r, box, colors);
        return;
    }
    // A trimmed region sits inside its untrimmed frame; scale both onto the box.
    const Rectangle& f = texture.framePx();
    const double sx = box.width / f.width;
    const double sy = box.height / f.height;
    const Rectangle inner{box.x - f.x * sx, box.y - f.y * sy, r.width * sx, r.height * sy};
    drawRegion(state, texture.source(), r, inner, colors);
}

void Painter::drawRegion(const RenderState& state, const std::shared_ptr<TextureSource>& source,
                         const Rectangle& regionPx, const Rectangle& box,
                         const std::uint32_t colors[4]) {
    if (!source || source->widthPx() == 0 || source->heightPx() == 0) return;
    SDL_Texture* tex = source->textureFor(context_, state.filter);
    if (!tex) return;
    const float w = static_cast<float>(source->widthPx());
    const float h = static_cast<float>(source->heightPx());
    if (software_ && copyQuad(state, source.get(), tex, regionPx, box, colors)) return;
    addQuad(state, tex, box, float(regionPx.x) / w, float(regionPx.y) / h,
            float(regionPx.right()) / w, float(regionPx.bottom()) / h, colors);
}

void Painter::drawColor(const RenderState& state, const Rectangle& box,
                        const std::uint32_t colors[4]) {
    std::uint32_t filtered[4];
    RenderState plain = state;
    if (state.filter) {
        for (int i = 0; i < 4; ++i) {
            float c[4] = {float((colors[i] >> 16) & 0xFF), float((colors[i] >> 8) & 0xFF),
                          float(colors[i] & 0xFF), 255.0f};
            state.filter->apply(c);
            filtered[i] =
                (std::uint32_t(c[0]) << 16) | (std::uint32_t(c[1]) << 8) | std::uint32_t(c[2]);
        }
        colors = filtered;
        plain.filter = nullptr;
    }
    SDL_Texture* tex = white_->textureFor(context_, nullptr);
    if (!tex) return;
    if (software_ && fillQuad(plain, box, colors)) return;
    addQuad(plain, tex, box, 0.5f, 0.5f, 0.5f, 0.5f, colors);
}

namespace {

// The pixel rectangle an axis-aligned box covers, or false when the transform turns it.
bool axisAligned(const Matrix& m, const Rectangle& box, double ppu, SDL_Rect& out) {
    if (m.b != 0.0 || m.c != 0.0 || m.a <= 0.0 || m.d <= 0.0) return false;
    const Point p0 = m.transform({box.x, box.y});
    const Point p1 = m.transform({box.right(), box.bottom()});
    const int x0 = int(std::lround(p0.x * ppu));
    const int y0 = int(std::lround(p0.y * ppu));
    out = {x0, y0, int(std::lround(p1.x * ppu)) - x0, int(std::lround(p1.y * ppu)) - y0};
    return true;
}

// A box turned by a quarter or three quarters (no mirror): the unturned pixel rectangle that,
// turned by `angleDegrees` (clockwise on screen) about its centre, covers the box.
bool quarterTurned(const Matrix& m, const Rectangle& box, double ppu, SDL_Rect& out,
                   double& angleDegrees) {
    constexpr double eps = 1e-9;
    if (std::abs(m.a) > eps || std::abs(m.d) > eps || m.a * m.d - m.b * m.c <= 0) return false;
    const double w = std::hypot(m.a, m.b) * box.width * ppu;
    const double h = std::hypot(m.c, m.d) * box.height * ppu;
    const Point centre = m.transform({box.x + box.width / 2, box.y + box.height / 2});
    const int iw = int(std::lround(w));
    const int ih = int(std::lround(h));
    out = {int(std::lround(centre.x * ppu - iw / 2.0)), int(std::lround(centre.y * ppu - ih / 2.0)),
           iw, ih};
    angleDegrees = m.b > 0 ? 90.0 : -90.0;
    return true;
}

bool uniform(const std::uint32_t colors[4]) {
    return colors[1] == colors[0] && colors[2] == colors[0] && colors[3] == colors[0];
}

Uint8 alphaByte(double alpha) {
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
}

}  // namespace

bool Painter::copyQuad(const RenderState& state, TextureSource* source, SDL_Texture* texture,
                       const Rectangle& regionPx, const Rectangle& box,
                       const std::uint32_t colors[4]) {
    // The software renderer blits unscaled, untinted pictures far faster than it scales,
    // tints or rasterises triangles. Axis-aligned pictures therefore go as copies of a
    // variant made at their final size and colour; rotated, mirrored or shaded quads still
    // go through the geometry batch.
    // Quarter turns go as turned copies too: SDL's software geometry draws a quad turned by
    // exactly 90 degrees mirrored, and the loading screen's picture is one.
    SDL_Rect dst;
    double angle = 0;
    if (!uniform(colors)) return false;
    if (!axisAligned(state.matrix, box, pixelsPerUnit_, dst) &&
        !quarterTurned(state.matrix, box, pixelsPerUnit_, dst, angle)) {
        return false;
    }
    flush();
    ++drawCalls_;
    if (dst.w <= 0 || dst.h <= 0) return true;
    const SDL_Rect src{int(std::lround(regionPx.x)), int(std::lround(regionPx.y)),
                       int(std::lround(regionPx.width)), int(std::lround(regionPx.height))};
    SDL_Texture* variant = nullptr;
    if (!state.filter && (src.w != dst.w || src.h != dst.h || colors[0] != 0xFFFFFF)) {
        variant = source->variantFor(context_, regionPx, dst.w, dst.h, colors[0]);
    }
    const Uint8 alpha = alphaByte(state.alpha);
    auto copy = [&](SDL_Texture* t, const SDL_Rect* from) {
        if (angle == 0) {
            SDL_RenderCopy(renderer(), t, from, &dst);
        } else {
            SDL_RenderCopyEx(renderer(), t, from, &dst, angle, nullptr, SDL_FLIP_NONE);
        }
    };
    if (variant) {
        SDL_SetTextureAlphaMod(variant, alpha);
        copy(variant, nullptr);
        return true;
    }
    SDL_SetTextureColorMod(texture, (colors[0] >> 16) & 0xFF, (colors[0] >> 8) & 0xFF,
                           colors[0] & 0xFF);
    SDL_SetTextureAlphaMod(texture, alpha);
    copy(texture, &src);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

bool Painter::fillQuad(const RenderState& state, const Rectangle& box,
                       const std::uint32_t colors[4]) {
    SDL_Rect dst;
    if (!uniform(colors) || !axisAligned(state.matrix, box, pixelsPerUnit_, dst)) return false;
    flush();
    ++drawCalls_;
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer(), (colors[0] >> 16) & 0xFF, (colors[0] >> 8) & 0xFF,
                           colors[0] & 0xFF, alphaByte(state.alpha));
    SDL_RenderFillRect(renderer(), &dst);
    return true;
}

void Painter::addQuad(const RenderState& state, SDL_Texture* texture, const Rectangle& box,
                      float u0, float v0, float u1, float v1, const std::uint32_t colors[4]) {
    if (texture != batchTexture_) {
        flush();
        batchTexture_ = texture;
    }
    const Uint8 a = static_cast<Uint8>(std::lround(std::clamp(state.alpha, 0.0, 1.0) * 255.0));
    const Point corners[4] = {
        {box.x, box.y}, {box.right(), box.y}, {box.x, box.bottom()}, {box.right(), box.bottom()}};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const Point p = state.matrix.transform(corners[i]);
        SDL_Vertex v;
        v.position = {snap(p.x * pixelsPerUnit_), snap(p.y * pixelsPerUnit_)};
        v.color = {Uint8((colors[i] >> 16) & 0xFF), Uint8((colors[i] >> 8) & 0xFF),
                   Uint8(colors[i] & 0xFF), a};
        v.tex_coord = {uv[i][0], uv[i][1]};
        vertices_.push_back(v);
    }
    for (int i : {0, 1, 2, 1, 3, 2}) indices_.push_back(base + i);
}

void Painter::flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer(), batchTexture_, vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

void Painter::pushClip(const Rectangle& stageRect) {
    flush();
    Rectangle r = stageRect;
    if (!clips_.empty()) {
        const Rectangle& c = clips_.back();
        const double l = std::max(r.x, c.x);
        const double t = std::max(r.y, c.y);
        const double rr = std::min(r.right(), c.right());
        const double b = std::min(r.bottom(), c.bottom());
        r = {l, t, std::max(0.0, rr - l), std::max(0.0, b - t)};
    }
    clips_.push_back(r);
    applyClip();
}

void Painter::popClip() {
    flush();
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Painter::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer(), nullptr);
        return;
    }
    const Rectangle& c = clips_.back();
    SDL_Rect px{int(std::floor(c.x * pixelsPerUnit_)), int(std::floor(c.y * pixelsPerUnit_)),
                int(std::ceil(c.width * pixelsPerUnit_)),
                int(std::ceil(c.height * pixelsPerUnit_))};
    // SDL reads an empty clip rectangle as "no clipping"; keep one pixel off-screen instead.
    if (px.w <= 0 || px.h <= 0) px = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer(), &px);
}

}  // namespace display
