#pragma once

// The runtime's picture decoder: PNG, JPEG or GIF bytes become 32-bit unpremultiplied ARGB
// pixels. Bytes from the network are data only: a picture that does not decode, or is larger
// than kMaxSide on a side, gives none.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace display {
class Texture;
}

namespace runtime {

struct BitmapData {
    int width = 0;
    int height = 0;
    /// width x height words, row by row from the top-left, 0xAARRGGBB.
    std::vector<std::uint32_t> argb;

    /// A texture of these pixels at one pixel per unit; null when empty.
    std::shared_ptr<display::Texture> toTexture() const;
};

class ImageDecoder {
public:
    static constexpr int kMaxSide = 4096;
    static std::optional<BitmapData> decode(std::span<const std::uint8_t> bytes);
};

}  // namespace runtime
