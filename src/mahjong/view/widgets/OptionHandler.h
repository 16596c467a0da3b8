#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/events/Event.h"

/// An on/off switch: the on and the off background under a sliding handle. A touch that began
/// on the switch flips it when it ends, wherever the finger is lifted: "triggered" (not
/// bubbling) goes out first, so its listeners still read the old state, then the switch
/// toggles. Every change of state animates over 0.3 s on the tweening library's clock.
class OptionHandler : public display::Sprite {
public:
    static constexpr double ANIMATION_SECONDS = 0.3;
    /// How far the on position of the handle stands left of the on background's right edge.
    static constexpr double HANDLE_INSET = 20;

    /// Shows the state at once, without animation.
    explicit OptionHandler(bool isOn);

    bool isOn() const { return _isOn; }
    /// Animates to the state, also when it is the current one.
    void setIsOn(bool isOn);
    void toggle() { setIsOn(!_isOn); }

    const std::shared_ptr<display::Image>& onBackground() const { return onBackground_; }
    const std::shared_ptr<display::Image>& offBackground() const { return offBackground_; }
    const std::shared_ptr<display::Image>& handle() const { return handle_; }

private:
    void onTouch(events::Event& event);
    double onHandleX() const { return onBackground_->width() - HANDLE_INSET; }

    bool _isOn;
    std::shared_ptr<display::Image> onBackground_;
    std::shared_ptr<display::Image> offBackground_;
    std::shared_ptr<display::Image> handle_;
};
