/*
 * Applies queued finger reports to a list of live touches and sends them through the stage's tree
 * as touch events. enqueue only stores; advance cuts the queue into batches, and each batch
 * resets, updates, dispatches and then prunes the touch list, in that order. cancelTouches uses
 * the same dispatch without reports.
 */
#include "platform/display/TouchProcessor.h"

#include <algorithm>
#include <cstring>

#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"

namespace display {

void TouchProcessor::enqueue(int id, TouchPhase phase, double stageX, double stageY) {
    queue_.push_back({id, phase, stageX, stageY});
}

void TouchProcessor::advance() {
    std::vector<Report> queue;
    // Taken out first, so reports queued by a listener during a send wait for the next advance.
    queue.swap(queue_);
    std::vector<Report> batch;
    for (const Report& r : queue) {
        const bool seen =
            std::any_of(batch.begin(), batch.end(), [&](const Report& b) { return b.id == r.id; });
        // BEGAN 1, BEGAN 2, MOVED 1 makes two batches, split before MOVED 1, so listeners see the
        // begin before the move.
        if (seen) {
            processBatch(batch);
            batch.clear();
        }
        batch.push_back(r);
    }
    if (!batch.empty()) processBatch(batch);
}

std::shared_ptr<Touch> TouchProcessor::find(int id) const {
    for (const auto& t : touches_) {
        if (t->id() == id) return t;
    }
    return nullptr;
}

void TouchProcessor::processBatch(const std::vector<Report>& batch) {
    for (const auto& t : touches_) {
        // Without this reset, a finger with no report would repeat its last phase and movement.
        t->setPhase(TouchPhase::STATIONARY);
        t->keepPosition();
    }
    for (const Report& r : batch) {
        std::shared_ptr<Touch> touch = find(r.id);
        if (r.phase == TouchPhase::BEGAN) {
            if (touch) continue;  // already down: a repeated report changes nothing
            DisplayObject* hit = stage_->hitTest({r.x, r.y}, true);
            if (!hit) continue;
            touch = std::make_shared<Touch>(r.id, r.x, r.y);
            touch->setTarget(hit->shared_from_this());
            touches_.push_back(touch);
            continue;
        }
        if (!touch) continue;  // never began on the stage
        touch->moveTo(r.x, r.y);
        touch->setPhase(r.phase == TouchPhase::ENDED ? TouchPhase::ENDED : TouchPhase::MOVED);
    }
    dispatch();
    // Pruned after the send, so listeners still see the ENDED touch; its id can then begin again.
    std::erase_if(touches_,
                  [](const std::shared_ptr<Touch>& t) { return t->phase() == TouchPhase::ENDED; });
}

void TouchProcessor::dispatch() {
    if (touches_.empty()) return;
    // Targets are held for the whole send: a listener may remove or dispose any of them.
    std::vector<std::shared_ptr<DisplayObject>> targets;
    for (const auto& t : touches_) {
        DisplayObject* target = t->target();
        if (!target) continue;
        auto owner = target->shared_from_this();
        if (std::find(targets.begin(), targets.end(), owner) == targets.end()) {
            targets.push_back(owner);
        }
    }
    TouchEvent event(touches_);
    for (const auto& target : targets) {
        // The one event is reused so that its visited set spans all targets; the target is cleared
        // because EventDispatcher::dispatchEvent fills in only a null one.
        event.setTarget(nullptr);
        target->dispatchEvent(event);
    }
}

void TouchProcessor::cancelTouches() {
    queue_.clear();
    for (const auto& t : touches_) {
        t->keepPosition();
        t->setPhase(TouchPhase::ENDED);
    }
    dispatch();
    touches_.clear();
}

}  // namespace display
