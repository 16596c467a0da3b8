/*
 * Connects an object's table of handler methods to an event dispatcher, turning each entry's
 * constant name into an event type first.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/di/Handler.h"
#include "platform/events/EventDispatcher.h"
#include "support/EventConstants.h"

namespace testsupport {

/// Registers a bean's declared handlers on a dispatcher, as the component wiring does.
template <class T>
void wireHandlers(const std::shared_ptr<T>& bean, events::EventDispatcher& bus) {
    for (const auto& h : T::eventHandlers()) {
        auto type = resolveEventConstant(h.event);
        if (!type) throw std::logic_error(std::string("unknown event constant ") + h.event);
        // The listener holds the bean weakly, so the bus does not keep it alive; once the bean is
        // gone, its events are ignored.
        std::weak_ptr<T> weak = bean;
        auto method = h.method;
        bus.addEventListener(*type,
                             [weak, method](events::Event& e) {
                                 if (auto b = weak.lock()) ((*b).*method)(e);
                             })
            .release();
    }
}

}  // namespace testsupport
