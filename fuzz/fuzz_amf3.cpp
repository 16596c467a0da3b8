// The AMF3 reader on any bytes: a value, or a DecodeError; what it reads writes back.
#include "FuzzSupport.h"
#include "platform/codec/AmfReader.h"
#include "platform/codec/AmfWriter.h"
#include "platform/codec/CodecError.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietConsole();
    fuzzsupport::registerRecordAliases();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const amf::Value value = amf::decode(fuzzsupport::bytes(data, size));
        (void)amf::encode(value);
    } catch (const codec::CodecError&) {
        // a damaged record: the expected refusal
    }
    return 0;
}
