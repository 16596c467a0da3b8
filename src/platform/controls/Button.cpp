/*
 * Builds a touch button from layered children, skins at the back, then icon, then label, and turns
 * touches into TRIGGERED events. Each setter that changes a child calls layout, which centres icon
 * and text on the default skin's size. The down_ flag links the touch phases: a press sets it, and
 * only a release that still finds it set fires the event.
 */
#include "platform/controls/Button.h"

#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"

namespace controls {

using display::TouchPhase;

Button::Button() : label_(std::make_shared<display::TextField>(0, 0, "")) {
    label_->setTouchable(false);
    addChild(label_);
    addEventListener(display::TouchEvent::TOUCH, [this](events::Event& e) {
        onTouch(e);
    }).release();
}

void Button::setDefaultSkin(std::shared_ptr<display::DisplayObject> skin) {
    if (defaultSkin_) removeChild(defaultSkin_);
    defaultSkin_ = std::move(skin);
    if (defaultSkin_) addChildAt(defaultSkin_, 0);
    layout();
}

void Button::setDownSkin(std::shared_ptr<display::DisplayObject> skin) {
    if (downSkin_) removeChild(downSkin_);
    downSkin_ = std::move(skin);
    if (downSkin_) {
        addChildAt(downSkin_, defaultSkin_ ? 1 : 0);
        downSkin_->setVisible(down_);
    }
    layout();
}

void Button::setDefaultIcon(std::shared_ptr<display::DisplayObject> icon) {
    if (icon_) removeChild(icon_);
    icon_ = std::move(icon);
    if (icon_) {
        icon_->setTouchable(false);
        addChildAt(icon_, getChildIndex(label_.get()));
    }
    layout();
}

void Button::setLabel(std::string text) {
    label_->setText(std::move(text));
    layout();
}

void Button::layout() {
    const double w = defaultSkin_ ? defaultSkin_->width() : 0;
    const double h = defaultSkin_ ? defaultSkin_->height() : 0;
    const bool hasLabel = !label_->text().empty();
    label_->setBox(w, h);
    label_->setVisible(hasLabel);
    if (!icon_) return;
    double textWidth = 0;
    if (hasLabel) textWidth = label_->textBounds().width;
    const double total = icon_->width() + (hasLabel ? ICON_GAP + textWidth : 0);
    const double iconX = (w - total) / 2;
    icon_->setPosition(iconX, (h - icon_->height()) / 2);
    // The label box spans the skin and its text counts as centred in it, so x is only the shift
    // from there. With w 200, icon 30, gap 10 and text 60, the icon sits at 50, the text must
    // start at 90 and would start at 70, so x is 20.
    if (hasLabel) label_->setX(iconX + icon_->width() + ICON_GAP - (w - textWidth) / 2);
}

void Button::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    setAlpha(enabled ? 1.0 : 0.5);
    // Releasing the press here keeps a touch already under way from triggering once the button is
    // enabled again.
    setDown(false);
}

void Button::setDown(bool down) {
    down_ = down;
    if (downSkin_) {
        downSkin_->setVisible(down);
        // The default skin is hidden only when a down skin can stand in for it; otherwise a
        // pressed button would vanish.
        if (defaultSkin_) defaultSkin_->setVisible(!down);
    }
}

display::Rectangle Button::getBounds(const display::DisplayObject* targetSpace) const {
    // The button measures as its default skin, wherever the icon and label reach.
    if (defaultSkin_) return defaultSkin_->getBounds(targetSpace);
    return Sprite::getBounds(targetSpace);
}

void Button::onTouch(events::Event& e) {
    auto& event = static_cast<display::TouchEvent&>(e);
    auto touch = event.getTouch(this);
    if (!enabled_ || !touch) return;
    if (touch->claimedByOther(this)) {
        setDown(false);
        return;
    }
    if (touch->phase() == TouchPhase::BEGAN && !down_) {
        setDown(true);
    } else if (touch->phase() == TouchPhase::MOVED && down_) {
        // Bounds are taken in stage space to match the touch's global coordinates. Dragging past
        // the margin drops the press for good, since only BEGAN sets it again.
        const display::Rectangle b = getBounds(stage());
        const double x = touch->globalX();
        const double y = touch->globalY();
        if (x < b.x - MAX_DRAG_DIST || y < b.y - MAX_DRAG_DIST || x > b.right() + MAX_DRAG_DIST ||
            y > b.bottom() + MAX_DRAG_DIST) {
            setDown(false);
        }
    } else if (touch->phase() == TouchPhase::ENDED && down_) {
        setDown(false);
        dispatchEventWith(events::Event::TRIGGERED, true);
    }
}

}  // namespace controls
