#pragma once

#include <memory>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/display/Touch.h"

namespace display {

/// Turns raw finger reports into touch events on the stage's tree, once per frame. Reports
/// queue up between frames; advance() applies them in order, one batch per frame in which
/// each finger moves at most once (a finger reported twice starts a second batch). A touch
/// that begins gets its target by a hit test of the stage; touches not reported in a batch
/// are "stationary". Each batch sends one TouchEvent per distinct target, then drops the
/// ended touches. A touch that begins off the stage is ignored.
class TouchProcessor {
public:
    explicit TouchProcessor(std::shared_ptr<Stage> stage) : stage_(std::move(stage)) {}

    /// Queues a report: `phase` is BEGAN, MOVED or ENDED; positions in stage units.
    void enqueue(int id, TouchPhase phase, double stageX, double stageY);
    void advance();
    /// Ends every current touch at once (the app goes to the background).
    void cancelTouches();

    const std::vector<std::shared_ptr<Touch>>& currentTouches() const { return touches_; }
    /// No touch is down and no report waits.
    bool idle() const { return queue_.empty() && touches_.empty(); }

private:
    struct Report {
        int id;
        TouchPhase phase;
        double x, y;
    };
    void processBatch(const std::vector<Report>& batch);
    std::shared_ptr<Touch> find(int id) const;
    void dispatch();

    std::shared_ptr<Stage> stage_;
    std::vector<Report> queue_;
    std::vector<std::shared_ptr<Touch>> touches_;
};

}  // namespace display
