#pragma once

#include <optional>
#include <string_view>

/// The kinds of screen transition.
enum class ViewTransitionType {
    LEFT_TO_RIGHT,
    RIGHT_TO_LEFT,
    TOP_TO_BOTTOM,
    BOTTOM_TO_TOP,
    ZOOM_IN_FADE,
    ZOOM_OUT_FADE,
    /// Named, but no transition moves a view for it.
    FADE_IN_OUT,
};

/// The kind's text ("leftToRight", "zoomInFade", ...), for logs and messages.
constexpr std::string_view toString(ViewTransitionType kind) {
    switch (kind) {
        case ViewTransitionType::LEFT_TO_RIGHT:
            return "leftToRight";
        case ViewTransitionType::RIGHT_TO_LEFT:
            return "rightToLeft";
        case ViewTransitionType::TOP_TO_BOTTOM:
            return "topToBottom";
        case ViewTransitionType::BOTTOM_TO_TOP:
            return "bottomToTop";
        case ViewTransitionType::ZOOM_IN_FADE:
            return "zoomInFade";
        case ViewTransitionType::ZOOM_OUT_FADE:
            return "zoomOutFade";
        case ViewTransitionType::FADE_IN_OUT:
            return "fadeInOut";
    }
    return "";
}

/// A transition kind, or none (std::nullopt): the view is put in place at once.
using TransitionKind = std::optional<ViewTransitionType>;
