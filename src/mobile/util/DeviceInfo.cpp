/*
 * Sorts the device into one class from its manufacturer text, screen pixels and density, then
 * answers queries from that cached result. The getters go through ensureComputed first, so a later
 * change in the device facts has no effect while classified_ stays true.
 */
#include "mobile/util/DeviceInfo.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/Device.h"

namespace {

struct Classification {
    int deviceType = -1;
    bool isIOS = false;
    bool isTablet = false;
    bool isIpad = false;
    bool isIphone = false;
    bool isRetina = false;
};

Classification& state() {
    static Classification c;
    return c;
}

Classification classify(const runtime::DeviceFacts& facts) {
    Classification c;
    c.isIOS = facts.manufacturer.find("iOS") != std::string::npos;
    double x = facts.screenWidthPx;
    double y = facts.screenHeightPx;
    if (!c.isIOS) {
        // A NaN or infinite density would spoil the division, so it counts as MIN_DPI, as does 0.
        // A 1920 x 1080 screen at 480 dpi gives about 4.6 inches, a phone; 1280 x 800 at 160 dpi
        // gives about 9.4, a tablet.
        double dpi = std::isfinite(facts.dpi) ? std::max(facts.dpi, DeviceInfo::MIN_DPI)
                                              : DeviceInfo::MIN_DPI;
        double diagonal = std::sqrt(x * x + y * y) / dpi;
        c.isTablet = diagonal >= DeviceInfo::MIN_DIAGONAL_INCHES_FOR_ANDROID_TABLET;
        c.deviceType = c.isTablet ? DeviceInfo::ANDROID_TABLET : DeviceInfo::ANDROID_PHONE;
        return c;
    }
    // The longer side makes the result independent of rotation. The limits rise, so each test sees
    // just what the ones before let through: 1024 x 768 ends as IPAD_NON_RETINA.
    int longer = std::max(facts.screenWidthPx, facts.screenHeightPx);
    if (longer <= 480) {
        c.deviceType = DeviceInfo::IPHONE_NON_RETINA;
    } else if (longer <= 960) {
        c.deviceType = DeviceInfo::IPHONE_RETINA;
    } else if (longer <= 1024) {
        c.deviceType = DeviceInfo::IPAD_NON_RETINA;
    } else if (longer <= 1136) {
        c.deviceType = DeviceInfo::IPHONE_5;
    } else {
        c.deviceType = DeviceInfo::IPAD_RETINA;
    }
    // Relies on the three iPhone constants being numbered below the iPad ones.
    c.isIphone = c.deviceType <= DeviceInfo::IPHONE_5;
    c.isIpad = !c.isIphone;
    c.isRetina = c.deviceType == DeviceInfo::IPHONE_RETINA ||
                 c.deviceType == DeviceInfo::IPHONE_5 || c.deviceType == DeviceInfo::IPAD_RETINA;
    return c;
}

}  // namespace

void DeviceInfo::ensureComputed() {
    if (classified_) return;
    state() = classify(runtime::Device::facts());
    classified_ = true;
}

int DeviceInfo::deviceType() {
    ensureComputed();
    return state().deviceType;
}
bool DeviceInfo::isIOS() {
    ensureComputed();
    return state().isIOS;
}
bool DeviceInfo::isAndroid() {
    return !isIOS();
}
bool DeviceInfo::isTablet() {
    ensureComputed();
    return state().isTablet;
}
bool DeviceInfo::isIpad() {
    ensureComputed();
    return state().isIpad;
}
bool DeviceInfo::isIphone() {
    ensureComputed();
    return state().isIphone;
}
bool DeviceInfo::isRetina() {
    ensureComputed();
    return state().isRetina;
}
