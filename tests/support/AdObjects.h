#pragma once

#include "mobile/ads/ane/RuderAri.h"

namespace testsupport {

/// Requests to the ads extension's handles that the program never makes, for cases that check
/// how a handle answers them.
struct AdObjects {
    /// Double scale for the banner: only iOS draws banners so; elsewhere nothing changes.
    static void setScale2x(SmartBanner& banner, bool is2x) { banner.setScale2x(is2x); }
};

}  // namespace testsupport
