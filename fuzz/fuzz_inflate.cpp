// Raw DEFLATE streams of any shape, with the stores' output cap.
#include "FuzzSupport.h"
#include "platform/codec/CodecError.h"
#include "platform/codec/Deflate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)codec::inflateRaw(fuzzsupport::bytes(data, size), 1u << 20);
    } catch (const codec::CodecError&) {
        // corrupt, truncated or too large: the expected refusal
    }
    return 0;
}
