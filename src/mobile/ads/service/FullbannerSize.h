#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/EnumText.h"

/// Kinds of fullscreen ad: the interstitial, or an ad of the 300 x 250 format over the whole
/// screen, drawn at its size or stretched.
enum class FullbannerSize {
    INTERSTITIAL,
    SIZE_300x250,
    SIZE_300x250_STRETCHED,
};

/// The kind's text as the configuration and the stored model spell it ("INTERSTITIAL",
/// "SIZE_300_x_250", "SIZE_300_x_250_STRETCHED").
constexpr std::string_view toString(FullbannerSize size) {
    switch (size) {
        case FullbannerSize::INTERSTITIAL:
            return "INTERSTITIAL";
        case FullbannerSize::SIZE_300x250:
            return "SIZE_300_x_250";
        case FullbannerSize::SIZE_300x250_STRETCHED:
            return "SIZE_300_x_250_STRETCHED";
    }
    return "";
}

inline constexpr std::array<FullbannerSize, 3> kFullbannerSizes{
    FullbannerSize::INTERSTITIAL,
    FullbannerSize::SIZE_300x250,
    FullbannerSize::SIZE_300x250_STRETCHED,
};

/// The kind a text names exactly, or none for any other text.
constexpr std::optional<FullbannerSize> parseFullbannerSize(std::string_view text) {
    return runtime::parseEnumText(kFullbannerSizes, text);
}

/// The configuration's size: the kind its text names, else the stretched 300 x 250.
inline FullbannerSize validateFullbannerSize(const std::optional<std::string>& value) {
    if (value)
        if (auto size = parseFullbannerSize(*value)) return *size;
    return FullbannerSize::SIZE_300x250_STRETCHED;
}

/// The text of a kind for the log, "null" for none.
inline std::string sizeText(const std::optional<FullbannerSize>& size) {
    return size ? std::string(toString(*size)) : std::string("null");
}
