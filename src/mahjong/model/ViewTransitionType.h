#pragma once

#include <optional>
#include <string>

/// The kinds of screen transition, as text constants. No transition is an empty kind.
class ViewTransitionType {
public:
    static constexpr const char* LEFT_TO_RIGHT = "leftToRight";
    static constexpr const char* RIGHT_TO_LEFT = "rightToLeft";
    static constexpr const char* TOP_TO_BOTTOM = "topToBottom";
    static constexpr const char* BOTTOM_TO_TOP = "bottomToTop";
    static constexpr const char* ZOOM_IN_FADE = "zoomInFade";
    static constexpr const char* ZOOM_OUT_FADE = "zoomOutFade";
    /// Named, but no transition moves a view for it.
    static constexpr const char* FADE_IN_OUT = "fadeInOut";
};

/// A transition kind, or none (std::nullopt): the view is put in place at once.
using TransitionKind = std::optional<std::string>;
