/*
 * Turns a double into text by taking its shortest round-trip digits and decimal exponent, then
 * placing the point, padding zeros or an exponent itself.
 */
#include "platform/runtime/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace runtime {

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";
    // The fewest digits that read back the same, and the decimal exponent of the first one.
    char buffer[64];
    // The sign is left out here and put back below, so the first character is a digit and the
    // point, if there is one, is second.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    if (digits.size() > 1) digits.erase(1, 1);  // the decimal point
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const int count = static_cast<int>(digits.size());

    std::string text = value < 0 ? "-" : "";
    if (exponent >= 21 || exponent < -6) {
        text += digits.substr(0, 1);
        if (count > 1) text += "." + digits.substr(1);
        return text + "e" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
    }
    // 0.05 has digits "5" and exponent -2, so one zero follows the point.
    if (exponent < 0) return text + "0." + std::string(-exponent - 1, '0') + digits;
    // 1500 has digits "15" and exponent 3, so two zeros are appended.
    if (count <= exponent + 1) return text + digits + std::string(exponent + 1 - count, '0');
    return text + digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
}

}  // namespace runtime
