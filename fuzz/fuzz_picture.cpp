// Downloaded pictures: the signature and header reader, then the decoder with a small limit
// (so each run stays quick; the limit is the same check at any size).
#include "FuzzSupport.h"
#include "platform/runtime/ImageDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = fuzzsupport::bytes(data, size);
    (void)runtime::ImageDecoder::readHeader(bytes);
    if (auto bitmap = runtime::ImageDecoder::decode(bytes, 256)) {
        if (bitmap->argb.size() != static_cast<std::size_t>(bitmap->width) * bitmap->height)
            __builtin_trap();
    }
    return 0;
}
