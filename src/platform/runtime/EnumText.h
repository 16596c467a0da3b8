#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace runtime {

/// The value of `values` whose toString() (found next to the enum) is exactly `text`, or none.
/// A closed set keeps its texts in one switch; this is the way back from a text.
template <class E, std::size_t N>
constexpr std::optional<E> parseEnumText(const std::array<E, N>& values, std::string_view text) {
    for (E value : values) {
        if (toString(value) == text) return value;
    }
    return std::nullopt;
}

}  // namespace runtime
