#pragma once

// The runtime's picture decoder: PNG or JPEG bytes become 32-bit unpremultiplied ARGB pixels.
// Bytes from the network are data only: the format is told by its signature (no other decoder
// is ever tried), the pixel size is read from the header and checked before anything is
// decoded, and a picture that does not decode, or is larger than the caller's limit on a side,
// gives none. A GIF is recognised by its header but not decoded (see decode()). decodeLater()
// keeps the work off the UI thread.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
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

enum class PictureFormat { Png, Jpeg, Gif };

/// What the first bytes of a picture say: its format and its size in pixels.
struct PictureHeader {
    PictureFormat format;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

class ImageDecoder {
public:
    static constexpr int kMaxSide = 4096;
    /// No picture the program takes is anywhere near this many bytes.
    static constexpr std::size_t kMaxBytes = 16 * 1024 * 1024;
    using Decoded = std::function<void(std::optional<BitmapData> bitmap)>;

    /// The format by its signature and the size from its header (for a GIF, the larger of the
    /// screen and the first frame); none for any other bytes or a header cut short.
    static std::optional<PictureHeader> readHeader(std::span<const std::uint8_t> bytes);

    /// Decodes at once, on the calling thread: none unless the header is a PNG's or a JPEG's
    /// with both sides between 1 and `maxSide`, and the pixels decode.
    static std::optional<BitmapData> decode(std::span<const std::uint8_t> bytes,
                                            int maxSide = kMaxSide);

    /// decode() on the decoder's worker thread. `done` runs on the UI thread from a call of the
    /// runtime clock after the decode has ended, never inside this call.
    static void decodeLater(std::string bytes, int maxSide, Decoded done);
    /// Waits until every decode started so far has ended; their `done` still waits for the
    /// runtime clock (tests: a join, not a sleep).
    static void drain();
};

}  // namespace runtime
