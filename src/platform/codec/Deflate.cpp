/*
 * Compresses and expands raw DEFLATE data in memory through zlib, reporting zlib failures as
 * CodecError. Compression sizes its output up front and runs in one call, while expansion loops
 * over a fixed chunk because the final size is unknown. Each zlib stream sits in a guard struct
 * whose destructor ends it, so a throw on the way out frees it too.
 */
#include "platform/codec/Deflate.h"

#include <zlib.h>

#include <climits>
#include <new>
#include <string>

namespace codec {

namespace {

// A negative value tells zlib to use no header or checksum; 15 is the base-2 log of a 32 KB
// window.
constexpr int kRawWindowBits = -15;

struct InflateStream {
    z_stream z{};
    bool open = false;
    ~InflateStream() {
        if (open) inflateEnd(&z);
    }
};

struct DeflateStream {
    z_stream z{};
    bool open = false;
    ~DeflateStream() {
        if (open) deflateEnd(&z);
    }
};

}  // namespace

std::vector<std::uint8_t> deflateRaw(std::span<const std::uint8_t> input) {
    if (input.size() > UINT_MAX) throw CodecError("deflate: input too large");
    DeflateStream s;
    if (deflateInit2(&s.z, Z_BEST_COMPRESSION, Z_DEFLATED, kRawWindowBits, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw CodecError("deflate: cannot initialise zlib");
    }
    s.open = true;
    // deflateBound gives the worst-case size, so the single Z_FINISH call below can reach
    // Z_STREAM_END without a refill.
    std::vector<std::uint8_t> out(deflateBound(&s.z, static_cast<uLong>(input.size())));
    s.z.next_in = const_cast<Bytef*>(input.data());
    s.z.avail_in = static_cast<uInt>(input.size());
    s.z.next_out = out.data();
    s.z.avail_out = static_cast<uInt>(out.size());
    if (deflate(&s.z, Z_FINISH) != Z_STREAM_END) throw CodecError("deflate: zlib failed");
    out.resize(s.z.total_out);
    return out;
}

std::vector<std::uint8_t> inflateRaw(std::span<const std::uint8_t> input, std::size_t maxOutput) {
    if (input.size() > UINT_MAX) throw CodecError("inflate: input too large");
    InflateStream s;
    if (inflateInit2(&s.z, kRawWindowBits) != Z_OK) {
        throw CodecError("inflate: cannot initialise zlib");
    }
    s.open = true;
    s.z.next_in = const_cast<Bytef*>(input.data());
    s.z.avail_in = static_cast<uInt>(input.size());

    std::vector<std::uint8_t> out;
    std::uint8_t chunk[16384];
    for (;;) {
        s.z.next_out = chunk;
        s.z.avail_out = sizeof chunk;
        int rc = inflate(&s.z, Z_NO_FLUSH);
        std::size_t produced = sizeof chunk - s.z.avail_out;
        // The check runs before the append: with a limit of 20000, the first 16384 bytes are kept
        // and a second full chunk throws.
        if (out.size() + produced > maxOutput) {
            throw CodecError("inflate: output exceeds the limit of " + std::to_string(maxOutput) +
                             " bytes");
        }
        try {
            out.insert(out.end(), chunk, chunk + produced);
        } catch (const std::bad_alloc&) {
            throw CodecError("inflate: out of memory after " + std::to_string(out.size()) +
                             " bytes");
        }
        if (rc == Z_STREAM_END) return out;
        if (rc == Z_OK) continue;
        // Input that stops early is first used up under Z_OK; the next call can make no progress
        // and lands here.
        if (rc == Z_BUF_ERROR && s.z.avail_in == 0) {
            throw CodecError("inflate: truncated stream");
        }
        throw CodecError(std::string("inflate: corrupt stream") +
                         (s.z.msg ? std::string(" (") + s.z.msg + ")" : std::string()));
    }
}

}  // namespace codec
