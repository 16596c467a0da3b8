#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Texture.h"

namespace display {

Painter::Painter(SDL_Renderer* renderer, double pixelsPerUnit)
    : context_(std::make_shared<RenderContext>(RenderContext{renderer})),
      pixelsPerUnit_(pixelsPerUnit),
      white_(TextureSource::solid(1, 1, 0xFFFFFFFF)) {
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
    if (tex) addQuad(plain, tex, box, 0.5f, 0.5f, 0.5f, 0.5f, colors);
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
        v.position = {float(p.x * pixelsPerUnit_), float(p.y * pixelsPerUnit_)};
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
