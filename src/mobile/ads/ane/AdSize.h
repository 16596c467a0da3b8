#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/runtime/EnumText.h"

/// Banner sizes the extension knows.
enum class AdSize {
    BANNER,                  // 320 x 50 dp
    IAB_BANNER,              // 468 x 60 dp
    IAB_LEADERBOARD,         // 728 x 90 dp
    IAB_MRECT,               // 300 x 250 dp
    SMART_BANNER_PORTRAIT,   // the ad network's smart banner, portrait screens
    SMART_BANNER_LANDSCAPE,  // the ad network's smart banner, landscape screens
};

/// The size's text as the extension takes it ("banner", "iabLeaderboard", ...).
constexpr std::string_view toString(AdSize size) {
    switch (size) {
        case AdSize::BANNER:
            return "banner";
        case AdSize::IAB_BANNER:
            return "iabBanner";
        case AdSize::IAB_LEADERBOARD:
            return "iabLeaderboard";
        case AdSize::IAB_MRECT:
            return "iabMrect";
        case AdSize::SMART_BANNER_PORTRAIT:
            return "smartBannerPortrait";
        case AdSize::SMART_BANNER_LANDSCAPE:
            return "smartBannerLandscape";
    }
    return "";
}

inline constexpr std::array<AdSize, 6> kAdSizes{
    AdSize::BANNER,
    AdSize::IAB_BANNER,
    AdSize::IAB_LEADERBOARD,
    AdSize::IAB_MRECT,
    AdSize::SMART_BANNER_PORTRAIT,
    AdSize::SMART_BANNER_LANDSCAPE,
};

/// The size a text names exactly, or none for any other text.
constexpr std::optional<AdSize> parseAdSize(std::string_view text) {
    return runtime::parseEnumText(kAdSizes, text);
}
