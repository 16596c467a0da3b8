#pragma once

#include <memory>
#include <string>

#include "platform/display/Point.h"
#include "platform/display/TouchPhase.h"

namespace display {

class DisplayObject;

/// One finger (or the mouse) on the stage. Its target is the object hit when it began and
/// stays that object for every later phase. Positions are kept on the stage and converted on
/// request. A scrolling control that takes over a drag claims the touch; buttons that see a
/// claim by someone else give up their press.
class Touch {
public:
    Touch(int id, double stageX, double stageY);

    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    double globalX() const { return x_; }
    double globalY() const { return y_; }
    double previousGlobalX() const { return prevX_; }
    double previousGlobalY() const { return prevY_; }
    /// The object it began on; null once that object is destroyed.
    DisplayObject* target() const;

    /// The current and previous positions in `space` (null: the stage).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
    Point getMovement(const DisplayObject* space) const;
    /// Whether the target is `object` or lies below it.
    bool isTouching(const DisplayObject* object) const;

    void claim(const void* owner) { claimant_ = owner; }
    const void* claimant() const { return claimant_; }
    bool claimedByOther(const void* me) const { return claimant_ && claimant_ != me; }

    // The touch processor moves it.
    void setPhase(TouchPhase phase) { phase_ = phase; }
    void moveTo(double stageX, double stageY);
    void keepPosition() { prevX_ = x_, prevY_ = y_; }
    void setTarget(const std::shared_ptr<DisplayObject>& target) { target_ = target; }

private:
    int id_;
    TouchPhase phase_;
    double x_, y_, prevX_, prevY_;
    std::weak_ptr<DisplayObject> target_;
    const void* claimant_ = nullptr;
};

}  // namespace display
