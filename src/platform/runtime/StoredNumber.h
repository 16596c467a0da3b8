#pragma once

#include <climits>
#include <cmath>

namespace runtime {

/// A number read from a file or a reply, as an int: truncated toward zero and clamped to the int
/// range, so that a damaged or hostile value (1e300, infinity) can never reach an undefined
/// conversion; not a number gives `fallback`.
inline int clampToInt(double value, int fallback = 0) {
    if (std::isnan(value)) return fallback;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace runtime
