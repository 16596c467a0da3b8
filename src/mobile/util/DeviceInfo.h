#pragma once

namespace testsupport {
struct AppState;
}

/// Classifies the device once, at the first read: iOS or Android (everything that is not iOS
/// counts as Android), phone or tablet, iPhone or iPad, retina.
class DeviceInfo {
public:
    static constexpr int IPHONE_NON_RETINA = 1;
    static constexpr int IPHONE_RETINA = 2;
    static constexpr int IPHONE_5 = 3;
    static constexpr int IPAD_NON_RETINA = 4;
    static constexpr int IPAD_RETINA = 5;
    static constexpr int ANDROID_PHONE = 6;
    static constexpr int ANDROID_TABLET = 7;
    static constexpr double MIN_DIAGONAL_INCHES_FOR_ANDROID_TABLET = 6;
    /// Densities below this (and unknown ones, reported as 0) count as this.
    static constexpr double MIN_DPI = 160;

    static int deviceType();
    static bool isIOS();
    static bool isAndroid();
    static bool isTablet();
    static bool isIpad();
    static bool isIphone();
    static bool isRetina();

private:
    friend struct testsupport::AppState;

    static void ensureComputed();
    /// Whether the device facts were classified; the next read classifies them while not.
    static inline bool classified_ = false;
};
