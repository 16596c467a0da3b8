/*
 * Draws a button and turns touches on it into a "triggered" event. The picture and label sit in an
 * inner sprite, so press and disabled effects change that sprite and leave the button's own scale,
 * position and alpha alone. onTouch drives down_, and reset is the single way back to the released
 * look.
 */
#include "platform/display/Button.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"

namespace display {

Button::Button(std::shared_ptr<Texture> upState, std::string text,
               std::shared_ptr<Texture> downState)
    : upState_(std::move(upState)),
      downState_(std::move(downState)),
      contents_(std::make_shared<Sprite>()),
      background_(std::make_shared<Image>(upState_)) {
    const double w = upState_ ? upState_->width() : 0;
    const double h = upState_ ? upState_->height() : 0;
    label_ = std::make_shared<TextField>(w, h, std::move(text));
    label_->setTouchable(false);
    contents_->addChild(background_);
    contents_->addChild(label_);
    addChild(contents_);
    addEventListener(TouchEvent::TOUCH, [this](Event& e) { onTouch(e); }).release();
}

void Button::setUpState(std::shared_ptr<Texture> t) {
    upState_ = std::move(t);
    // While the down picture is showing, the new up picture is only stored; reset puts it on
    // screen later.
    if (!down_ || !downState_) background_->setTexture(upState_);
}

void Button::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    contents_->setAlpha(e ? 1.0 : 0.5);
    // Also drops a press in progress, so its release will not trigger.
    reset();
}

void Button::reset() {
    down_ = false;
    background_->setTexture(upState_);
    contents_->setScale(1);
    contents_->setPosition(0, 0);
}

void Button::onTouch(Event& e) {
    auto& event = static_cast<TouchEvent&>(e);
    std::shared_ptr<Touch> touch = event.getTouch(this);
    if (!enabled_ || !touch) return;
    if (touch->claimedByOther(this)) {
        if (down_) reset();
        return;
    }
    if (touch->phase() == TouchPhase::BEGAN && !down_) {
        down_ = true;
        if (downState_) {
            background_->setTexture(downState_);
        } else {
            contents_->setScale(scaleWhenDown_);
            // Keeps the shrunken picture centred: at scale 0.9 and width 100 it moves right by 5,
            // leaving 5 free on either side.
            contents_->setPosition((1 - scaleWhenDown_) / 2 * background_->width(),
                                   (1 - scaleWhenDown_) / 2 * background_->height());
        }
    } else if (touch->phase() == TouchPhase::MOVED && down_) {
        const Rectangle b = getBounds(stage());
        const double x = touch->globalX();
        const double y = touch->globalY();
        if (x < b.x - MAX_DRAG_DIST || y < b.y - MAX_DRAG_DIST || x > b.right() + MAX_DRAG_DIST ||
            y > b.bottom() + MAX_DRAG_DIST) {
            // The press is gone for good: moving back inside does not restore it, since only BEGAN
            // sets down_.
            reset();
        }
    } else if (touch->phase() == TouchPhase::ENDED && down_) {
        // Listeners see the button already released, and no member is used after the dispatch.
        reset();
        dispatchEventWith(Event::TRIGGERED, true);
    }
}

}  // namespace display
