#pragma once

namespace display {

/// The phases of a touch as the touch event reports them.
struct TouchPhase {
    static constexpr const char* BEGAN = "began";
    static constexpr const char* MOVED = "moved";
    static constexpr const char* STATIONARY = "stationary";
    static constexpr const char* ENDED = "ended";
};

}  // namespace display
