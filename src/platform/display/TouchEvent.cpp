/*
 * Filters the touches by phase and by their targets' place in the tree, which is looked up at each
 * call, so reparenting an object changes later answers.
 */
#include "platform/display/TouchEvent.h"

#include <cstring>

namespace display {

std::vector<std::shared_ptr<Touch>> TouchEvent::getTouches(const DisplayObject* target,
                                                           std::optional<TouchPhase> phase) const {
    std::vector<std::shared_ptr<Touch>> out;
    for (const auto& t : touches_) {
        // An empty phase skips this test, so ended touches come through too.
        if (phase && t->phase() != *phase) continue;
        if (t->isTouching(target)) out.push_back(t);
    }
    return out;
}

std::shared_ptr<Touch> TouchEvent::getTouch(const DisplayObject* target,
                                            std::optional<TouchPhase> phase) const {
    for (const auto& t : touches_) {
        if (phase && t->phase() != *phase) continue;
        if (t->isTouching(target)) return t;
    }
    return nullptr;
}

}  // namespace display
