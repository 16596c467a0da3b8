#pragma once

#include <memory>

#include "platform/display/Rectangle.h"
#include "platform/display/TextureSource.h"

namespace display {

/// A picture, or a region of one (a sub-texture of an atlas), measured in logical units at
/// `scale` pixels per unit (2 for every asset of the game). A trimmed region carries the frame
/// of the untrimmed picture: `frame` is in pixels relative to the region, so frame x and y are
/// 0 or negative. Textures are values holding their pixels by shared ownership.
class Texture {
public:
    Texture(std::shared_ptr<TextureSource> source, double scale = 2.0);
    Texture(std::shared_ptr<TextureSource> source, Rectangle regionPx, double scale,
            const Rectangle* framePx = nullptr);

    /// A texture over a whole solid picture (tests and placeholders).
    static std::shared_ptr<Texture> solid(int widthPx, int heightPx, unsigned rgba,
                                          double scale = 2.0);
    /// A picture file, decoded when first drawn (see TextureSource::fromFile); null when it
    /// is not a picture that can be read.
    static std::shared_ptr<Texture> fromFile(const std::string& path, double scale = 2.0);

    /// Size in logical units: the untrimmed frame when there is one.
    double width() const;
    double height() const;
    double scale() const { return scale_; }
    const Rectangle& regionPx() const { return region_; }
    bool hasFrame() const { return hasFrame_; }
    const Rectangle& framePx() const { return frame_; }
    const std::shared_ptr<TextureSource>& source() const { return source_; }

private:
    std::shared_ptr<TextureSource> source_;
    Rectangle region_;
    Rectangle frame_;
    bool hasFrame_ = false;
    double scale_;
};

}  // namespace display
