#pragma once

#include <string_view>

namespace display {

/// The phases of a touch as the touch event reports them.
enum class TouchPhase { BEGAN, MOVED, STATIONARY, ENDED };

/// The phase's text ("began", "moved", "stationary", "ended"), for logs and messages.
constexpr std::string_view toString(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::BEGAN:
            return "began";
        case TouchPhase::MOVED:
            return "moved";
        case TouchPhase::STATIONARY:
            return "stationary";
        case TouchPhase::ENDED:
            return "ended";
    }
    return "";
}

}  // namespace display
