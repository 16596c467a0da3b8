#pragma once

#include <memory>
#include <utility>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/events/EventDispatcher.h"

namespace testsupport {

/// A mediator built by hand, outside the component wiring, given what the wiring gives it.
struct Mediators {
    /// The application bus, as the wiring fills it in.
    static void setEventDispatcher(BaseMediator& mediator,
                                   std::shared_ptr<events::EventDispatcher> dispatcher) {
        mediator._dispatcher = std::move(dispatcher);
    }
};

}  // namespace testsupport
