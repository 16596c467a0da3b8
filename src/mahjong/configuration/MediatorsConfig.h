#pragma once

#include "platform/di/BeanList.h"

/// One mediator bean per screen, each serving the one view class it names.
class MediatorsConfig {
public:
    di::BeanList beans;

    MediatorsConfig();
};
