#pragma once

// The renderer of the display tree, over SDL_Renderer.
//
// Objects hand the painter textured or coloured quads in stage units with their transform;
// the painter turns them into triangles in pixels (`pixelsPerUnit`, 2 on the desktop) and
// batches consecutive quads of the same texture into one SDL_RenderGeometry call. Plain
// coloured quads draw with a shared white pixel, so quads and pictures of one atlas still
// break batches only where the texture really changes. The software renderer (headless runs)
// draws axis-aligned pictures as copies instead, which it does far faster. Colour filters pick a
// filtered copy of the texture (made once per filter) and filter the vertex colours of coloured
// quads.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/display/RenderState.h"
#include "platform/display/TextureSource.h"

namespace display {

class Texture;

class Painter {
public:
    Painter(SDL_Renderer* renderer, double pixelsPerUnit);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return context_->renderer; }
    double pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(double ppu) { pixelsPerUnit_ = ppu; }

    /// Whether axis-aligned quads are drawn as copies (the default on software renderers)
    /// rather than batched as geometry.
    bool prefersCopies() const { return software_; }
    void setPrefersCopies(bool copies) { software_ = copies; }

    /// Clears the target with an RGB colour and starts counting draw calls.
    void beginFrame(std::uint32_t clearRgb);
    /// Sends what is still batched.
    void endFrame();
    /// Draw calls of the frame so far (including the one that endFrame sends).
    int drawCalls() const { return drawCalls_; }

    /// The whole of `texture` stretched over `box` (local units); `colors` multiply it, one RGB
    /// per corner in the order top-left, top-right, bottom-left, bottom-right.
    void drawTexture(const RenderState& state, const Texture& texture, const Rectangle& box,
                     const std::uint32_t colors[4]);
    /// One source region in pixels stretched over `box` (glyphs, nine-slice pieces).
    void drawRegion(const RenderState& state, const std::shared_ptr<TextureSource>& source,
                    const Rectangle& regionPx, const Rectangle& box, const std::uint32_t colors[4]);
    void drawColor(const RenderState& state, const Rectangle& box, const std::uint32_t colors[4]);

    /// Limits drawing to a rectangle in stage units (intersected with the current one).
    void pushClip(const Rectangle& stageRect);
    void popClip();

private:
    void addQuad(const RenderState& state, SDL_Texture* texture, const Rectangle& box, float u0,
                 float v0, float u1, float v1, const std::uint32_t colors[4]);
    bool copyQuad(const RenderState& state, TextureSource* source, SDL_Texture* texture,
                  const Rectangle& regionPx, const Rectangle& box, const std::uint32_t colors[4]);
    bool fillQuad(const RenderState& state, const Rectangle& box, const std::uint32_t colors[4]);
    void flush();
    void applyClip();

    std::shared_ptr<RenderContext> context_;
    double pixelsPerUnit_;
    std::shared_ptr<TextureSource> white_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Rectangle> clips_;
    int drawCalls_ = 0;
    bool software_ = false;
};

}  // namespace display
