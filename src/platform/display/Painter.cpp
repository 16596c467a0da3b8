/*
 * Turns quads in stage units into a list of pixel commands, then replays that list on an SDL
 * renderer. A draw either joins the open geometry batch through addQuad or, on a software
 * renderer, becomes a copy or fill command of its own. The batch is the tail of the frame's vertex
 * and index arrays, so whatever adds another kind of command calls flush first to keep the
 * painting order. beginFrame resets this state and must come before the draws; endFrame or
 * submitFrame closes the last batch and sends.
 */
#include "platform/display/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/Texture.h"

namespace display {

namespace {

/// Corners that land within a rounding error of a whole pixel are put on it: a turned quad
/// then covers exactly the pixels it should, and SDL's software rasterizer, which reads past
/// its texture for vertices a hair off the pixel grid, stays inside.
float snap(double px) {
    // 10.00004 becomes 10, while 10.3 stays as it is, so real sub-pixel positions survive.
    const double whole = std::round(px);
    return static_cast<float>(std::abs(px - whole) < 1e-4 ? whole : px);
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, double pixelsPerUnit)
    : context_(std::make_shared<RenderContext>(RenderContext{renderer})),
      pixelsPerUnit_(pixelsPerUnit),
      white_(TextureSource::solid(1, 1, 0xFFFFFFFF)) {
    SDL_RendererInfo info;
    // When the query fails the flag stays false and quads are batched as geometry.
    software_ =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Room for 512 quads, at four vertices and six indices each, before the arrays have to grow.
    frame_.vertices.reserve(4 * 512);
    frame_.indices.reserve(6 * 512);
}

Painter::~Painter() = default;

bool Painter::Command::sameAs(const Command& o) const {
    // SDL_Rect is four ints with no padding, so memcmp compares just the values. The vertex and
    // index ranges only say where the data lies; Frame's operator== compares the data itself.
    return kind == o.kind && serial == o.serial && hasSrc == o.hasSrc &&
           std::memcmp(&src, &o.src, sizeof src) == 0 &&
           std::memcmp(&dst, &o.dst, sizeof dst) == 0 && angle == o.angle && rgba == o.rgba &&
           firstVertex == o.firstVertex && vertexCount == o.vertexCount &&
           firstIndex == o.firstIndex && indexCount == o.indexCount;
}

void Painter::Frame::clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

bool Painter::Frame::operator==(const Frame& o) const {
    if (commands.size() != o.commands.size() || vertices.size() != o.vertices.size() ||
        indices.size() != o.indices.size()) {
        return false;
    }
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (!commands[i].sameAs(o.commands[i])) return false;
    }
    // memcmp must not see the null data() of an empty vector, even with a length of zero.
    const bool sameVertices =
        vertices.empty() ||
        std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0;
    const bool sameIndices = indices.empty() || std::memcmp(indices.data(), o.indices.data(),
                                                            indices.size() * sizeof(int)) == 0;
    return sameVertices && sameIndices;
}

void Painter::beginFrame(std::uint32_t clearRgb) {
    drawCalls_ = 0;
    clips_.clear();
    frame_.clear();
    unsent_ = 0;
    batchTexture_ = nullptr;
    batchFirstVertex_ = 0;
    batchFirstIndex_ = 0;
    // Each frame opens by lifting the clip (a width of -1 stands for none), so a rectangle still
    // set in the renderer from earlier commands does not carry over.
    Command clip;
    clip.kind = Command::Kind::Clip;
    clip.dst = {0, 0, -1, -1};
    frame_.commands.push_back(clip);
    Command clear;
    clear.kind = Command::Kind::Clear;
    clear.rgba = clearRgb & 0xFFFFFF;
    frame_.commands.push_back(clear);
}

void Painter::endFrame() {
    flush();
    if (keepsFrames_) return;
    send(frame_, unsent_);
    // Remembering how far the list was sent makes a second endFrame without a new beginFrame send
    // only the commands added since.
    unsent_ = frame_.commands.size();
}

bool Painter::submitFrame() {
    flush();
    // An unchanged frame stays in frame_ until the next beginFrame clears it; sent_ is still the
    // picture on the target.
    if (sentValid_ && frame_ == sent_) return false;
    send(frame_, 0);
    // The drawn frame becomes the one to compare with next time, and the older one's vectors are
    // reused for their capacity. The batch offsets are not reset here, so beginFrame has to run
    // before anything more is drawn.
    std::swap(frame_, sent_);
    frame_.clear();
    unsent_ = 0;
    sentValid_ = true;
    return true;
}

void Painter::resend() {
    if (sentValid_) send(sent_, 0);
}

void Painter::send(const Frame& frame, std::size_t first) {
    SDL_Renderer* r = renderer();
    for (std::size_t i = first; i < frame.commands.size(); ++i) {
        const Command& c = frame.commands[i];
        switch (c.kind) {
            case Command::Kind::Clear:
                // The clear colour is packed as 0xRRGGBB, whereas copies and fills carry
                // 0xRRGGBBAA; hence the different shifts below.
                SDL_SetRenderDrawColor(r, (c.rgba >> 16) & 0xFF, (c.rgba >> 8) & 0xFF,
                                       c.rgba & 0xFF, 255);
                SDL_RenderClear(r);
                break;
            case Command::Kind::Clip:
                SDL_RenderSetClipRect(r, c.dst.w < 0 ? nullptr : &c.dst);
                break;
            case Command::Kind::Geometry:
                // The indices of a batch count from its own first vertex, which is why the vertex
                // pointer is moved forward by firstVertex.
                SDL_RenderGeometry(r, c.texture, frame.vertices.data() + c.firstVertex,
                                   c.vertexCount, frame.indices.data() + c.firstIndex,
                                   c.indexCount);
                break;
            case Command::Kind::Copy: {
                SDL_SetTextureColorMod(c.texture, (c.rgba >> 24) & 0xFF, (c.rgba >> 16) & 0xFF,
                                       (c.rgba >> 8) & 0xFF);
                SDL_SetTextureAlphaMod(c.texture, c.rgba & 0xFF);
                const SDL_Rect* from = c.hasSrc ? &c.src : nullptr;
                if (c.angle == 0) {
                    SDL_RenderCopy(r, c.texture, from, &c.dst);
                } else {
                    // A null centre makes SDL turn the picture about the middle of dst, which is
                    // how quarterTurned computes its rectangle.
                    SDL_RenderCopyEx(r, c.texture, from, &c.dst, c.angle, nullptr, SDL_FLIP_NONE);
                }
                // The mods are state of the texture, not of the call, so they are put back lest
                // they outlast this copy.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
                break;
            }
            case Command::Kind::Fill:
                // Without blend mode the fill would overwrite the target and its alpha would have
                // no effect.
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(r, (c.rgba >> 24) & 0xFF, (c.rgba >> 16) & 0xFF,
                                       (c.rgba >> 8) & 0xFF, c.rgba & 0xFF);
                SDL_RenderFillRect(r, &c.dst);
                break;
        }
    }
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
    // The frame's x and y are negative when the region is inset. With a frame of {-5, -2, 40, 20},
    // a 30x15 region and an 80x40 box at the origin, both scales are 2 and the region lands at
    // (10, 4) with a size of 60x30. The frame's width and height must not be zero.
    const double sx = box.width / f.width;
    const double sy = box.height / f.height;
    const Rectangle inner{box.x - f.x * sx, box.y - f.y * sy, r.width * sx, r.height * sy};
    drawRegion(state, texture.source(), r, inner, colors);
}

void Painter::drawRegion(const RenderState& state, const std::shared_ptr<TextureSource>& source,
                         const Rectangle& regionPx, const Rectangle& box,
                         const std::uint32_t colors[4]) {
    // An empty source has nothing to draw, and its size is a divisor for the texture coordinates
    // below.
    if (!source || source->widthPx() == 0 || source->heightPx() == 0) return;
    std::uint64_t serial = 0;
    SDL_Texture* tex = source->textureFor(context_, state.filter, &serial);
    if (!tex) return;
    const float w = static_cast<float>(source->widthPx());
    const float h = static_cast<float>(source->heightPx());
    // copyQuad declines turned (other than by quarters), mirrored and shaded quads; those fall
    // through to the batch, with the region given as fractions of the source: pixel 64 of 256 is
    // 0.25.
    if (software_ && copyQuad(state, source.get(), tex, serial, regionPx, box, colors)) return;
    addQuad(state, tex, serial, box, float(regionPx.x) / w, float(regionPx.y) / h,
            float(regionPx.right()) / w, float(regionPx.bottom()) / h, colors);
}

void Painter::drawColor(const RenderState& state, const Rectangle& box,
                        const std::uint32_t colors[4]) {
    std::uint32_t filtered[4];
    RenderState plain = state;
    // The white pixel is shared and stays unfiltered, so the filter runs on the four corner
    // colours instead. It sees an opaque colour, and the alpha it returns is dropped; opacity
    // still comes from state.alpha.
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
    std::uint64_t serial = 0;
    SDL_Texture* tex = white_->textureFor(context_, nullptr, &serial);
    if (!tex) return;
    if (software_ && fillQuad(plain, box, colors)) return;
    // All four corners sample the middle of the single white pixel, leaving only the vertex
    // colours visible.
    addQuad(plain, tex, serial, box, 0.5f, 0.5f, 0.5f, 0.5f, colors);
}

namespace {

// The pixel rectangle an axis-aligned box covers, or false when the transform turns it.
bool axisAligned(const Matrix& m, const Rectangle& box, double ppu, SDL_Rect& out) {
    if (m.b != 0.0 || m.c != 0.0 || m.a <= 0.0 || m.d <= 0.0) return false;
    const Point p0 = m.transform({box.x, box.y});
    const Point p1 = m.transform({box.right(), box.bottom()});
    // Both edges are rounded, not the width, so neighbours meet without a gap: at one pixel per
    // unit, boxes from 0 to 10.4 and from 10.4 to 20.8 cover 0 to 10 and 10 to 21.
    const int x0 = int(std::lround(p0.x * ppu));
    const int y0 = int(std::lround(p0.y * ppu));
    out = {x0, y0, int(std::lround(p1.x * ppu)) - x0, int(std::lround(p1.y * ppu)) - y0};
    return true;
}

// A box turned by a quarter or three quarters (no mirror): the unturned pixel rectangle that,
// turned by `angleDegrees` (clockwise on screen) about its centre, covers the box.
bool quarterTurned(const Matrix& m, const Rectangle& box, double ppu, SDL_Rect& out,
                   double& angleDegrees) {
    // The cosine of a quarter turn comes out near 1e-17 rather than zero, hence the tolerance. A
    // determinant of zero or less means a mirrored or collapsed box, which is refused.
    constexpr double eps = 1e-9;
    if (std::abs(m.a) > eps || std::abs(m.d) > eps || m.a * m.d - m.b * m.c <= 0) return false;
    const double w = std::hypot(m.a, m.b) * box.width * ppu;
    const double h = std::hypot(m.c, m.d) * box.height * ppu;
    const Point centre = m.transform({box.x + box.width / 2, box.y + box.height / 2});
    // The size is rounded first and then placed about the centre. A 100x40 box centred on (50, 50)
    // gives {0, 30, 100, 40}, which after its quarter turn covers x 30 to 70 and y 0 to 100.
    const int iw = int(std::lround(w));
    const int ih = int(std::lround(h));
    out = {int(std::lround(centre.x * ppu - iw / 2.0)), int(std::lround(centre.y * ppu - ih / 2.0)),
           iw, ih};
    // With y pointing down, a positive b sends the box's x axis downwards, which is clockwise.
    angleDegrees = m.b > 0 ? 90.0 : -90.0;
    return true;
}

bool uniform(const std::uint32_t colors[4]) {
    return colors[1] == colors[0] && colors[2] == colors[0] && colors[3] == colors[0];
}

Uint8 alphaByte(double alpha) {
    // Rounds to the nearest step: 0.5 gives 127.5 and so 128.
    return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255.0));
}

}  // namespace

bool Painter::copyQuad(const RenderState& state, TextureSource* source, SDL_Texture* texture,
                       std::uint64_t serial, const Rectangle& regionPx, const Rectangle& box,
                       const std::uint32_t colors[4]) {
    // The software renderer blits unscaled, untinted pictures far faster than it scales,
    // tints or rasterises triangles. Axis-aligned pictures therefore go as copies of a
    // variant made at their final size and colour; rotated, mirrored or shaded quads still
    // go through the geometry batch.
    // Quarter turns go as turned copies too: SDL's software geometry draws a quad turned by
    // exactly 90 degrees mirrored, and the loading screen's picture is one.
    SDL_Rect dst;
    double angle = 0;
    // A copy takes a single colour for the whole picture, so corners that differ need the geometry
    // path.
    if (!uniform(colors)) return false;
    if (!axisAligned(state.matrix, box, pixelsPerUnit_, dst) &&
        !quarterTurned(state.matrix, box, pixelsPerUnit_, dst, angle)) {
        return false;
    }
    // Quads batched earlier must be written down before this copy, or they would be painted over
    // it.
    flush();
    ++drawCalls_;
    // True means the quad is dealt with: one that rounds to no pixels draws nothing, and must not
    // reach addQuad.
    if (dst.w <= 0 || dst.h <= 0) return true;
    const SDL_Rect src{int(std::lround(regionPx.x)), int(std::lround(regionPx.y)),
                       int(std::lround(regionPx.width)), int(std::lround(regionPx.height))};
    SDL_Texture* variant = nullptr;
    std::uint64_t variantSerial = 0;
    // A variant is worth making only if size or colour differs from the source region. With a
    // filter set, the texture passed in is the filtered one, so variants of the plain source are
    // not used.
    if (!state.filter && (src.w != dst.w || src.h != dst.h || colors[0] != 0xFFFFFF)) {
        variant = source->variantFor(context_, regionPx, dst.w, dst.h, colors[0], &variantSerial);
    }
    Command copy;
    copy.kind = Command::Kind::Copy;
    copy.dst = dst;
    copy.angle = angle;
    const std::uint32_t alpha = alphaByte(state.alpha);
    if (variant) {
        copy.texture = variant;
        copy.serial = variantSerial;
        // The tint is already in the variant's pixels, so only the alpha is left to apply; an
        // alpha of 0.5 gives 0xFFFFFF80.
        copy.rgba = 0xFFFFFF00u | alpha;
    } else {
        // Here SDL does the scaling and tinting while copying. Colour 0x336699 at full alpha is
        // packed as 0x336699FF.
        copy.texture = texture;
        copy.serial = serial;
        copy.hasSrc = true;
        copy.src = src;
        copy.rgba = ((colors[0] & 0xFFFFFF) << 8) | alpha;
    }
    frame_.commands.push_back(copy);
    return true;
}

bool Painter::fillQuad(const RenderState& state, const Rectangle& box,
                       const std::uint32_t colors[4]) {
    SDL_Rect dst;
    // Quarter turns are not taken here as they are in copyQuad; turned or shaded boxes go to the
    // batch.
    if (!uniform(colors) || !axisAligned(state.matrix, box, pixelsPerUnit_, dst)) return false;
    flush();
    ++drawCalls_;
    Command fill;
    fill.kind = Command::Kind::Fill;
    fill.dst = dst;
    fill.rgba = ((colors[0] & 0xFFFFFF) << 8) | alphaByte(state.alpha);
    frame_.commands.push_back(fill);
    return true;
}

void Painter::addQuad(const RenderState& state, SDL_Texture* texture, std::uint64_t serial,
                      const Rectangle& box, float u0, float v0, float u1, float v1,
                      const std::uint32_t colors[4]) {
    // The serial is checked as well because a new texture can sit at a freed one's address. flush
    // runs before the fields change, since it writes the old texture into the command.
    if (texture != batchTexture_ || serial != batchSerial_) {
        flush();
        batchTexture_ = texture;
        batchSerial_ = serial;
    }
    // Unturned quads on a GPU renderer get whole-pixel corners: they cover the same pixels,
    // and a bar whose edge moves by less than a pixel then leaves the frame unchanged. (The
    // software renderer draws those as copies on whole pixels already.)
    const bool whole = !software_ && state.matrix.b == 0.0 && state.matrix.c == 0.0;
    const Uint8 a = static_cast<Uint8>(std::lround(std::clamp(state.alpha, 0.0, 1.0) * 255.0));
    const Point corners[4] = {
        {box.x, box.y}, {box.right(), box.y}, {box.x, box.bottom()}, {box.right(), box.bottom()}};
    const float uv[4][2] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    std::vector<SDL_Vertex>& vertices = frame_.vertices;
    // Counted from the start of the batch, not of the frame, to match the vertex pointer that send
    // passes.
    const int base = static_cast<int>(vertices.size()) - batchFirstVertex_;
    for (int i = 0; i < 4; ++i) {
        const Point p = state.matrix.transform(corners[i]);
        SDL_Vertex v;
        if (whole) {
            v.position = {float(std::round(p.x * pixelsPerUnit_)),
                          float(std::round(p.y * pixelsPerUnit_))};
        } else {
            v.position = {snap(p.x * pixelsPerUnit_), snap(p.y * pixelsPerUnit_)};
        }
        v.color = {Uint8((colors[i] >> 16) & 0xFF), Uint8((colors[i] >> 8) & 0xFF),
                   Uint8(colors[i] & 0xFF), a};
        v.tex_coord = {uv[i][0], uv[i][1]};
        vertices.push_back(v);
    }
    // Two triangles share the diagonal from top-right to bottom-left. The third quad of a batch
    // has base 8 and adds 8, 9, 10, 9, 11, 10.
    for (int i : {0, 1, 2, 1, 3, 2}) frame_.indices.push_back(base + i);
}

void Painter::flush() {
    const int vertexEnd = static_cast<int>(frame_.vertices.size());
    // An empty batch writes no command and counts no draw call, so callers may flush freely.
    if (vertexEnd == batchFirstVertex_) return;
    const int indexEnd = static_cast<int>(frame_.indices.size());
    Command geometry;
    geometry.kind = Command::Kind::Geometry;
    geometry.texture = batchTexture_;
    geometry.serial = batchSerial_;
    geometry.firstVertex = batchFirstVertex_;
    geometry.vertexCount = vertexEnd - batchFirstVertex_;
    geometry.firstIndex = batchFirstIndex_;
    geometry.indexCount = indexEnd - batchFirstIndex_;
    frame_.commands.push_back(geometry);
    ++drawCalls_;
    // The next batch begins where this one ends. The texture is kept, so further quads of it
    // simply open a new range.
    batchFirstVertex_ = vertexEnd;
    batchFirstIndex_ = indexEnd;
}

void Painter::pushClip(const Rectangle& stageRect) {
    // Quads already batched belong to the old clip, so they are closed off before the new clip
    // command.
    flush();
    Rectangle r = stageRect;
    if (!clips_.empty()) {
        const Rectangle& c = clips_.back();
        const double l = std::max(r.x, c.x);
        const double t = std::max(r.y, c.y);
        const double rr = std::min(r.right(), c.right());
        const double b = std::min(r.bottom(), c.bottom());
        // Rectangles that do not overlap collapse to zero size instead of a negative one. A clip
        // from 80 to 130 inside one from 0 to 100 becomes 80 to 100. The stack holds intersected
        // results, so popping restores the outer clip directly.
        r = {l, t, std::max(0.0, rr - l), std::max(0.0, b - t)};
    }
    clips_.push_back(r);
    applyClip();
}

void Painter::popClip() {
    flush();
    // A pop on an empty stack is tolerated and leaves drawing unclipped.
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Painter::applyClip() {
    Command clip;
    clip.kind = Command::Kind::Clip;
    if (clips_.empty()) {
        // The negative width is the marker that send turns into a null rectangle, which switches
        // clipping off in SDL.
        clip.dst = {0, 0, -1, -1};
        frame_.commands.push_back(clip);
        return;
    }
    const Rectangle& c = clips_.back();
    SDL_Rect px{int(std::floor(c.x * pixelsPerUnit_)), int(std::floor(c.y * pixelsPerUnit_)),
                int(std::ceil(c.width * pixelsPerUnit_)),
                int(std::ceil(c.height * pixelsPerUnit_))};
    // SDL reads an empty clip rectangle as "no clipping"; keep one pixel off-screen instead.
    if (px.w <= 0 || px.h <= 0) px = {-2, -2, 1, 1};
    clip.dst = px;
    frame_.commands.push_back(clip);
}

}  // namespace display
