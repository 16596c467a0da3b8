#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/runtime/EnumText.h"

/// Anchors of a banner or medium rectangle on the screen.
enum class BannerPosition {
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    MIDDLE_LEFT,
    MIDDLE_CENTER,
    MIDDLE_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
};

/// The anchor's text as the extension takes it ("topLeft", "bottomCenter", ...).
constexpr std::string_view toString(BannerPosition position) {
    switch (position) {
        case BannerPosition::TOP_LEFT:
            return "topLeft";
        case BannerPosition::TOP_CENTER:
            return "topCenter";
        case BannerPosition::TOP_RIGHT:
            return "topRight";
        case BannerPosition::MIDDLE_LEFT:
            return "middleLeft";
        case BannerPosition::MIDDLE_CENTER:
            return "middleCenter";
        case BannerPosition::MIDDLE_RIGHT:
            return "middleRight";
        case BannerPosition::BOTTOM_LEFT:
            return "bottomLeft";
        case BannerPosition::BOTTOM_CENTER:
            return "bottomCenter";
        case BannerPosition::BOTTOM_RIGHT:
            return "bottomRight";
    }
    return "";
}

inline constexpr std::array<BannerPosition, 9> kBannerPositions{
    BannerPosition::TOP_LEFT,    BannerPosition::TOP_CENTER,    BannerPosition::TOP_RIGHT,
    BannerPosition::MIDDLE_LEFT, BannerPosition::MIDDLE_CENTER, BannerPosition::MIDDLE_RIGHT,
    BannerPosition::BOTTOM_LEFT, BannerPosition::BOTTOM_CENTER, BannerPosition::BOTTOM_RIGHT,
};

/// The anchor a text names exactly, or none for any other text.
constexpr std::optional<BannerPosition> parseBannerPosition(std::string_view text) {
    return runtime::parseEnumText(kBannerPositions, text);
}
