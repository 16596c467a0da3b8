#pragma once

#include <string>

namespace runtime {

/// What the runtime tells of the device. The desktop host fills it from the window and the
/// display at start-up; tests set their own.
struct DeviceFacts {
    /// The platform's manufacturer text; it contains "iOS" only on Apple's phones and tablets.
    std::string manufacturer = "Linux";
    std::string osDescription = "Linux";
    /// The screen's resolution in pixels (on the desktop: the window's drawable size).
    int screenWidthPx = 1136;
    int screenHeightPx = 640;
    /// Dots per inch; 0 when unknown.
    double dpi = 0;
    bool debugger = false;
};

class Device {
public:
    static const DeviceFacts& facts();
    static void setFacts(DeviceFacts facts);
};

}  // namespace runtime
