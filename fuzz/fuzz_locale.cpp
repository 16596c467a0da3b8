// Locale files: any bytes checked as UTF-8, then read as "key = text" lines.
#include "FuzzSupport.h"
#include "mahjong/util/LocaleBundleParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzzsupport::text(data, size);
    (void)LocaleBundleParser::utf8Error(text);
    (void)LocaleBundleParser::parse(text, true);
    (void)LocaleBundleParser::parse(text, false);
    return 0;
}
