#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace display {

/// A push button with an up and a down picture and an optional label. A press shows the down
/// picture (or, without one, the up picture at `scaleWhenDown`). Moving the finger more than
/// MAX_DRAG_DIST beyond the button's bounds cancels the press; releasing a press that was not
/// cancelled sends "triggered" (bubbling). A touch that a scrolling control has claimed
/// cancels the press as well. Disabled buttons ignore touches and draw at half alpha.
class Button : public DisplayObjectContainer {
public:
    static constexpr double MAX_DRAG_DIST = 50;

    Button(std::shared_ptr<Texture> upState, std::string text = {},
           std::shared_ptr<Texture> downState = nullptr);

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    double scaleWhenDown() const { return scaleWhenDown_; }
    void setScaleWhenDown(double s) { scaleWhenDown_ = s; }
    void setUpState(std::shared_ptr<Texture> t);
    void setDownState(std::shared_ptr<Texture> t) { downState_ = std::move(t); }
    const std::string& text() const { return label_->text(); }
    void setText(std::string t) { label_->setText(std::move(t)); }
    const std::shared_ptr<TextField>& label() const { return label_; }
    bool isDown() const { return down_; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }
    bool wantsHandCursor() const override { return useHandCursor_ && enabled_; }

private:
    void onTouch(Event& e);
    void reset();

    std::shared_ptr<Texture> upState_;
    std::shared_ptr<Texture> downState_;
    std::shared_ptr<Sprite> contents_;
    std::shared_ptr<Image> background_;
    std::shared_ptr<TextField> label_;
    double scaleWhenDown_ = 0.9;
    bool enabled_ = true;
    bool down_ = false;
    bool useHandCursor_ = true;
};

}  // namespace display
