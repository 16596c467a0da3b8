/*
 * Slides a handle and fades two stacked backgrounds to show a boolean state. A finished touch goes
 * through onTouch to toggle and setIsOn, which stores the new state at once and then starts the
 * tweens, so isOn is already new while the pictures still move.
 */
#include "mahjong/view/widgets/OptionHandler.h"

#include "mahjong/view/BaseView.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"
#include "platform/display/TweenProperties.h"
#include "platform/tween/TweenManager.h"

using display::TweenProperties;

OptionHandler::OptionHandler(bool isOn)
    : _isOn(isOn),
      onBackground_(BaseView::gameImage("Options_ToggleOn")),
      offBackground_(BaseView::gameImage("Options_ToggleOff")),
      handle_(BaseView::gameImage("Options_ToggleHandler")) {
    onBackground_->setPosition(5, 3);
    offBackground_->setPosition(5, 3);
    // The order of adding sets the stacking: off background over on background, handle on top.
    addChild(onBackground_);
    addChild(offBackground_);
    addChild(handle_);
    // With an on background 60 wide, the handle rests at 60 - 20 = 40 when on and at 0 when off.
    handle_->setX(_isOn ? onHandleX() : 0);
    (_isOn ? offBackground_ : onBackground_)->setAlpha(0);
    addEventListener(display::TouchEvent::TOUCH, [this](events::Event& e) {
        onTouch(e);
    }).release();
}

void OptionHandler::setIsOn(bool isOn) {
    _isOn = isOn;
    auto& tweens = tween::library();
    if (isOn) {
        tweens.to(handle_, ANIMATION_SECONDS, {{TweenProperties::x(handle_), onHandleX()}});
        // Needed for a switch that was built off, whose on background starts at alpha 0.
        tweens.to(onBackground_, ANIMATION_SECONDS, {{TweenProperties::alpha(onBackground_), 1}});
        tweens.to(offBackground_, ANIMATION_SECONDS, {{TweenProperties::alpha(offBackground_), 0}});
    } else {
        // The on background keeps its alpha: the off background fades in over it.
        tweens.to(handle_, ANIMATION_SECONDS, {{TweenProperties::x(handle_), 0}});
        tweens.to(offBackground_, ANIMATION_SECONDS, {{TweenProperties::alpha(offBackground_), 1}});
    }
}

void OptionHandler::onTouch(events::Event& e) {
    auto& event = static_cast<display::TouchEvent&>(e);
    if (!event.getTouch(this, display::TouchPhase::ENDED)) return;
    dispatchEventWith(events::Event::TRIGGERED);
    // The state is read after the listeners have run, so a listener that calls setIsOn itself has
    // its choice flipped here.
    toggle();
}
