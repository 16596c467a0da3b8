#pragma once

#include "platform/di/BeanList.h"

/// The beans of the controllers: navigation, keys, sound, cross-promotion and ads.
class ControllerConfig {
public:
    di::BeanList beans;

    ControllerConfig();
};
