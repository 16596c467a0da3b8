#pragma once

#include "platform/display/EventCore.h"

namespace display {

/// "enterFrame": sent through the stage's tree once per drawn frame.
class EnterFrameEvent : public Event {
public:
    explicit EnterFrameEvent(double passedTime) : Event(ENTER_FRAME), passedTime_(passedTime) {}
    /// Seconds of the frame clock since the previous frame.
    double passedTime() const { return passedTime_; }

private:
    double passedTime_;
};

}  // namespace display
