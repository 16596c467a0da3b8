#pragma once

#include <cctype>
#include <climits>
#include <cstdint>
#include <string>

namespace ads {

/// The integer at the start of a text, read the way the ad configuration and the extension's
/// status codes are written: leading blanks, an optional sign, digits; what follows is ignored.
/// 0 when there is no digit; a value beyond the int range is clamped to it.
inline int leadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    bool any = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        any = true;
        if (value < 10'000'000'000LL) value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (!any) return 0;
    if (negative) value = -value;
    if (value < INT_MIN) return INT_MIN;
    if (value > INT_MAX) return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace ads
