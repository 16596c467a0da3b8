#pragma once

#include "platform/di/ContainerConfig.h"

/// The packages the component container looks into: the event classes that handlers may
/// name, and the view classes announced to their mediators.
class ContainerPackages {
public:
    static di::ContainerConfig configuration();
};
