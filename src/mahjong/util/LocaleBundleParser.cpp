/*
 * Checks the bytes of a locale file and turns them into a table of texts. The two public steps are
 * independent: parse does not look at the encoding, so a caller that needs valid UTF-8 asks
 * utf8Error first. parse cuts the input at line feeds and addLine splits each line; both work on
 * views into the caller's buffer, and only the keys and texts put into the table are copied.
 */
#include "mahjong/util/LocaleBundleParser.h"

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement is never replaced again;
    // `from` must not be empty, or the loop would not end.
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Length of the UTF-8 sequence that starts with `lead`, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Rejects overlong forms, surrogates and code points beyond U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second) {
    // For example, E0 A0 80 is U+0800, the first code point that needs three bytes, and ED A0 80
    // would be the surrogate U+D800.
    if (lead == 0xE0) return second >= 0xA0;
    if (lead == 0xED) return second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90;
    if (lead == 0xF4) return second <= 0x8F;
    return true;
}
}  // namespace

std::optional<std::string> LocaleBundleParser::utf8Error(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = sequenceLength(lead);
        // A sequence cut off by the end of the input fails here, before the loop could read past
        // it.
        bool valid = length > 0 && i + length <= bytes.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            valid = (next & 0xC0) == 0x80 && (k > 1 || secondByteFits(lead, next));
        }
        // The position is that of the lead byte: for 61 C3 28 the message names byte 1, although
        // byte 2 is the one that does not fit.
        if (!valid) return "invalid UTF-8 at byte " + std::to_string(i);
        i += length;
    }
    return std::nullopt;
}

std::string_view LocaleBundleParser::trim(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r";
    const std::size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

void LocaleBundleParser::addLine(Table& table, std::string_view line, bool useLinebreak) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return;
    const std::string_view key = trim(line.substr(0, equals));
    if (key.empty()) return;
    std::string_view rest = line.substr(equals + 1);
    // "title = a = b" leaves " a " here; without a second "=" the whole rest stays.
    rest = rest.substr(0, rest.find('='));
    std::string text(trim(rest));
    if (useLinebreak) replaceAll(text, "\\n", "\n");
    table[std::string(key)] = std::move(text);
}

LocaleBundleParser::Table LocaleBundleParser::parse(std::string_view utf8, bool useLinebreak) {
    if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
    Table table;
    while (!utf8.empty()) {
        const std::size_t end = utf8.find('\n');
        addLine(table, utf8.substr(0, end), useLinebreak);
        // The last line may lack a line feed; going on would wrap end + 1 to 0 and repeat it
        // forever.
        if (end == std::string_view::npos) break;
        utf8.remove_prefix(end + 1);
    }
    return table;
}
