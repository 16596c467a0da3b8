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
//
// Every draw is first written down as a command (texture, source region, destination in
// pixels, colours, clip); the commands go to the renderer at endFrame. A painter that keeps
// frames (`setKeepsFrames`, the desktop host's) sends nothing at endFrame: submitFrame() then
// compares the whole frame with the one sent last and sends it only when it differs, so a
// screen that stands still is neither rasterised nor presented.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/display/RenderState.h"
#include "platform/display/TextureSource.h"

namespace testsupport {
struct PainterMode;
}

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

    /// Clears the target with an RGB colour and starts counting draw calls.
    void beginFrame(std::uint32_t clearRgb);
    /// Sends what is still batched (when the painter keeps frames, only closes the batch).
    void endFrame();

    /// Whether frames wait for submitFrame() instead of going out at endFrame.
    bool keepsFrames() const { return keepsFrames_; }
    void setKeepsFrames(bool keep) { keepsFrames_ = keep; }
    /// Sends the frame drawn since beginFrame when it differs from the last one sent, or when
    /// invalidate() was called since; returns whether it sent it (the host presents only then).
    bool submitFrame();
    /// The next submitFrame() sends its frame even when unchanged (the window lost its
    /// picture: exposed, restored, resized).
    void invalidate() { sentValid_ = false; }
    /// Sends the last frame sent again (for a target that lost or never had it).
    void resend();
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

    /// One draw as written down. Textures are compared by their upload's serial number, never
    /// by address, so a texture made where a freed one was still counts as a change.
    struct Command {
        enum class Kind : std::uint8_t { Clear, Clip, Geometry, Copy, Fill };
        Kind kind = Kind::Clear;
        std::uint64_t serial = 0;
        SDL_Texture* texture = nullptr;  // valid only while the frame is being drawn
        bool hasSrc = false;
        SDL_Rect src{};
        SDL_Rect dst{};  // the copy's or fill's destination, the clip (w < 0: none)
        double angle = 0;
        std::uint32_t rgba = 0;  // clear colour, fill colour, copy's colour and alpha mod
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool sameAs(const Command& o) const;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void clear();
        bool operator==(const Frame& o) const;
    };

private:
    friend struct testsupport::PainterMode;

    void addQuad(const RenderState& state, SDL_Texture* texture, std::uint64_t serial,
                 const Rectangle& box, float u0, float v0, float u1, float v1,
                 const std::uint32_t colors[4]);
    bool copyQuad(const RenderState& state, TextureSource* source, SDL_Texture* texture,
                  std::uint64_t serial, const Rectangle& regionPx, const Rectangle& box,
                  const std::uint32_t colors[4]);
    bool fillQuad(const RenderState& state, const Rectangle& box, const std::uint32_t colors[4]);
    void flush();
    void applyClip();
    /// Sends `frame`'s commands from `first` on to the renderer.
    void send(const Frame& frame, std::size_t first);

    std::shared_ptr<RenderContext> context_;
    double pixelsPerUnit_;
    std::shared_ptr<TextureSource> white_;
    SDL_Texture* batchTexture_ = nullptr;
    std::uint64_t batchSerial_ = 0;
    int batchFirstVertex_ = 0;
    int batchFirstIndex_ = 0;
    Frame frame_;
    Frame sent_;
    std::size_t unsent_ = 0;  // commands of frame_ not yet sent (painters that do not keep frames)
    bool sentValid_ = false;
    bool keepsFrames_ = false;
    std::vector<Rectangle> clips_;
    int drawCalls_ = 0;
    bool software_ = false;
};

}  // namespace display
