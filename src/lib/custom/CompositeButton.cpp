/*
 * Implements a button whose two pictures sit in one inner sprite, so that pressing and disabling
 * change that sprite and leave the button's own position, scale and alpha to its owner. Touches
 * run through a small state machine on mIsDown: began sets it, a far drag or the end clears it,
 * and only an end that finds it set sends the trigger.
 */
#include "lib/custom/CompositeButton.h"

#include <algorithm>

#include "mahjong/view/BaseView.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"

// The parameters are moved into the texture members, so the images must be built from the members,
// which are declared before them and therefore initialised first.
CompositeButton::CompositeButton(std::shared_ptr<display::Texture> backgroundTexture,
                                 std::shared_ptr<display::Texture> foregroundTexture,
                                 double fgMarginXFactor, double fgMarginYFactor)
    : mBackgroundTexture(std::move(backgroundTexture)),
      mForegroundTexture(std::move(foregroundTexture)),
      mFgMarginXFactor(std::clamp(fgMarginXFactor, 0.0, 1.0)),
      mFgMarginYFactor(std::clamp(fgMarginYFactor, 0.0, 1.0)),
      mContents(std::make_shared<display::Sprite>()),
      mBackground(std::make_shared<display::Image>(mBackgroundTexture)),
      mForeground(std::make_shared<display::Image>(mForegroundTexture)) {
    mContents->setAlpha(BaseView::PICTURE_ALPHA);
    mBackground->setAlpha(BaseView::PICTURE_ALPHA);
    mForeground->setAlpha(BaseView::PICTURE_ALPHA);

    const double bw = mBackground->width();
    const double bh = mBackground->height();
    const double mx = mFgMarginXFactor * bw;
    const double my = mFgMarginYFactor * bh;
    // With a background 100 wide, a foreground 40 wide and a factor of 0.2, mx is 20 and x is 40:
    // the foreground is centred in 20..100.
    mForeground->setX((bw - mForeground->width() - mx) * 0.5 + mx);
    mForeground->setY((bh - mForeground->height() - my) * 0.5 + my);

    mContents->addChild(mBackground);
    mContents->addChild(mForeground);
    addChild(mContents);
    addEventListener(display::TouchEvent::TOUCH, [this](events::Event& e) {
        onTouch(e);
    }).release();
}

void CompositeButton::setEnabled(bool enabled) {
    // Setting the current value again returns early and so leaves a press under way untouched.
    if (enabled == mEnabled) return;
    mEnabled = enabled;
    mContents->setAlpha(enabled ? 1.0 : mAlphaWhenDisabled);
    resetContents();
}

void CompositeButton::resetContents() {
    mIsDown = false;
    mContents->setPosition(0, 0);
    mContents->setScale(1);
}

void CompositeButton::onTouch(events::Event& e) {
    auto& event = static_cast<display::TouchEvent&>(e);
    std::shared_ptr<display::Touch> touch = event.getTouch(this);
    if (!mEnabled || !touch) return;

    const display::TouchPhase phase = touch->phase();
    if (phase == display::TouchPhase::BEGAN && !mIsDown) {
        // Half of the lost size goes to each side: a 200 wide background shrinks to 190 and moves
        // right by 5, so it stays centred.
        const double shrink = (1 - mScaleWhenDown) / 2;
        mContents->setScale(mScaleWhenDown);
        mContents->setPosition(shrink * mBackground->width(), shrink * mBackground->height());
        mIsDown = true;
    } else if (phase == display::TouchPhase::MOVED && mIsDown) {
        // The bounds are taken in stage space to match the touch's global coordinates.
        const display::Rectangle bounds = getBounds(stage());
        const double x = touch->globalX();
        const double y = touch->globalY();
        if (x < bounds.x - MAX_DRAG_DIST || y < bounds.y - MAX_DRAG_DIST ||
            x > bounds.right() + MAX_DRAG_DIST || y > bounds.bottom() + MAX_DRAG_DIST) {
            // Only a new touch sets mIsDown again, so dragging back does not revive the press.
            resetContents();
        }
    } else if (phase == display::TouchPhase::ENDED && mIsDown) {
        // The press is reset first, so listeners find the button already released.
        resetContents();
        dispatchEventWith(events::Event::TRIGGERED, true);
    }
}
