// JSON from outside: the bounded parser, its typed reads over every member, and the readers
// built on it (the ad configuration).
#include "FuzzSupport.h"
#include "platform/codec/OutsideJson.h"
#include "platform/runtime/StoredNumber.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietConsole();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzzsupport::text(data, size);
    if (const auto document = codec::parseOutsideJson(text); document && document->is_object()) {
        for (const auto& [key, value] : document->items()) {
            (void)codec::jsonBool(*document, key);
            (void)codec::jsonText(*document, key);
            if (auto n = codec::jsonNumber(*document, key)) (void)runtime::clampToInt(*n);
            (void)value.dump();  // depth is bounded: walking a parsed value is safe
        }
    }
    (void)SmartAdModelParser::toSmartAdModel(std::string(text));
    return 0;
}
