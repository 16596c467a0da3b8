#pragma once

#include "mobile/ads/controller/SmartAdController.h"

namespace testsupport {

/// A placement controller for the phone banner at the foot of the screen, without a fallback
/// model; tests use it as it is or derive their recording controllers from it.
class PhoneAdController : public SmartAdController {
public:
    PhoneAdController()
        : SmartAdController("", nullptr, AdSize::BANNER, BannerPosition::BOTTOM_CENTER) {}
};

}  // namespace testsupport
