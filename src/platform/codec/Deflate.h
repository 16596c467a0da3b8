#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/codec/CodecError.h"

namespace codec {

/// Raw DEFLATE (no zlib or gzip header), as the stored records use it.
std::vector<std::uint8_t> deflateRaw(std::span<const std::uint8_t> input);

/// The default cap on inflated size: far above any record of the game.
constexpr std::size_t kDefaultInflateLimit = std::size_t{64} << 20;

/// Inflates a raw DEFLATE stream. Raises CodecError for a corrupt or truncated stream and for
/// output beyond `maxOutput` bytes (a small input can expand enormously). Bytes after the end
/// of the stream are ignored.
std::vector<std::uint8_t> inflateRaw(std::span<const std::uint8_t> input,
                                     std::size_t maxOutput = kDefaultInflateLimit);

}  // namespace codec
