#pragma once

#include <memory>

#include "platform/di/ListenerMap.h"
#include "platform/events/EventDispatcher.h"

namespace testsupport {
struct Mediators;
}

/// The base of every screen's mediator: the application bus, a listener map for the view's
/// listeners and a tap guard. Each mediator declares its own view-added and view-removed
/// operations, typed with the exact view class it serves.
class BaseMediator {
public:
    /// How long a tap keeps the guard of applyTouchBlocked closed, in seconds.
    static constexpr double TOUCH_BLOCK_SECONDS = 0.5;

    using DispatcherMember = std::shared_ptr<events::EventDispatcher> BaseMediator::*;

    BaseMediator();
    virtual ~BaseMediator() = default;
    BaseMediator(const BaseMediator&) = delete;
    BaseMediator& operator=(const BaseMediator&) = delete;

    /// The member the wiring fills with the shared dispatcher.
    static DispatcherMember eventDispatcher() { return &BaseMediator::_dispatcher; }

    /// True when a tap comes less than half a second after the last one accepted (the caller
    /// ignores it); otherwise false, and a new guard starts. The guard is cleared by a delayed
    /// call on the display engine's frame clock.
    bool applyTouchBlocked();

    /// The guard itself; clearing it by hand opens the guard at once.
    bool touchBlock = false;

protected:
    /// Sends an event on the bus; nothing happens before the bus is set.
    void dispatch(events::Event&& event);
    /// Expires with the mediator: the target of its delayed calls.
    std::weak_ptr<void> lifetime() const { return lifetime_.token(); }
    /// `fn`, made to do nothing once the mediator is gone.
    template <class Fn>
    auto guard(Fn fn) const {
        return lifetime_.guard(std::move(fn));
    }

    std::shared_ptr<events::EventDispatcher> _dispatcher;
    /// The listeners this mediator put on its view; all removed when the view leaves.
    di::ListenerMap eventMap;

private:
    friend struct testsupport::Mediators;

    runtime::Lifetime lifetime_;
};
