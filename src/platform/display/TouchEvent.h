#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/display/EventCore.h"
#include "platform/display/Touch.h"

namespace display {

/// "touch" (bubbling): every touch of one frame, sent once on each target that a touch of the
/// frame belongs to; an object on the way up from several targets hears it once. Listeners
/// pick their own touches with getTouches(this, phase).
class TouchEvent : public Event {
public:
    static constexpr const char* TOUCH = "touch";

    explicit TouchEvent(std::vector<std::shared_ptr<Touch>> touches)
        : Event(TOUCH, true), touches_(std::move(touches)) {}

    const std::vector<std::shared_ptr<Touch>>& touches() const { return touches_; }
    /// The touches whose target is `target` or below it, in the given phase (empty: any).
    std::vector<std::shared_ptr<Touch>> getTouches(
        const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
    /// The first of those, or null.
    std::shared_ptr<Touch> getTouch(const DisplayObject* target,
                                    std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

    bool firstVisitOf(const EventDispatcher* node) override { return visited_.insert(node).second; }

private:
    std::vector<std::shared_ptr<Touch>> touches_;
    std::set<const EventDispatcher*> visited_;
};

}  // namespace display
