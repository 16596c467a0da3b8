#pragma once

#include <memory>

#include "platform/di/BeanList.h"
#include "platform/events/EventDispatcher.h"

/// The beans of the controllers: navigation, keys, sound, cross-promotion and ads.
class ControllerConfig {
public:
    di::BeanList beans;

    /// `keySource` is where the runtime's hardware key presses arrive (the display engine's
    /// native stage); without one the keys do nothing.
    explicit ControllerConfig(events::EventDispatcher* keySource = nullptr);

    /// The ad configuration that applies when the remote one cannot be had.
    static std::shared_ptr<struct SmartAdModel> fallbackAdModel();
};
