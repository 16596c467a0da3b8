#pragma once

#include <string>

namespace runtime {

/// A number as the runtime writes it in text: whole numbers without a fraction ("3"), others
/// in the fewest digits that read back the same ("0.1", "12.5"), exponents only outside
/// [1e-6, 1e21) ("1e+21", "1.5e-8"); "NaN", "Infinity" and "-Infinity"; -0 is "0".
std::string numberText(double value);

}  // namespace runtime
