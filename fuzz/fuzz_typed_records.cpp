// Every stored record type read from the same bytes, as the stores read them.
#include "FuzzSupport.h"
#include "platform/codec/AmfTyped.h"
#include "platform/codec/CodecError.h"

namespace {

template <class T>
void readAs(std::span<const std::uint8_t> bytes) {
    try {
        const T record = amf::fromBytes<T>(bytes);
        (void)amf::toBytes(record);
    } catch (const codec::CodecError&) {
        // a damaged record: the expected refusal
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietConsole();
    fuzzsupport::registerRecordAliases();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = fuzzsupport::bytes(data, size);
    readAs<SavedGameStoredData>(bytes);
    readAs<PlayerInfoStoredData>(bytes);
    readAs<MahjongLevel>(bytes);
    readAs<Campain>(bytes);
    readAs<SmartAdModel>(bytes);
    try {
        const auto cache = amf::fromBytes<ImageCache>(bytes);
        (void)cache.bitmapData();
    } catch (const codec::CodecError&) {
    }
    return 0;
}
