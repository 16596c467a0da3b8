#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace controls {

/// A skinned push button of the kit: a default skin, an optional pressed skin, an optional
/// icon and a label, both centred on the skin (the icon left of a non-empty label). It
/// measures as its default skin. A press that moves more than MAX_DRAG_DIST beyond the
/// button's bounds, or whose touch a scrolling list claims, is cancelled; releasing a press
/// that stands sends "triggered" (bubbling).
class Button : public display::Sprite {
public:
    static constexpr double MAX_DRAG_DIST = 50;
    static constexpr double ICON_GAP = 4;

    Button();

    void setDefaultSkin(std::shared_ptr<display::DisplayObject> skin);
    void setDownSkin(std::shared_ptr<display::DisplayObject> skin);
    void setDefaultIcon(std::shared_ptr<display::DisplayObject> icon);
    void setLabel(std::string text);
    const std::string& label() const { return label_->text(); }
    /// The label's text field, for its font, size and colour.
    const std::shared_ptr<display::TextField>& labelField() const { return label_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isDown() const { return down_; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool use) { useHandCursor_ = use; }
    bool wantsHandCursor() const override { return useHandCursor_ && enabled_; }

    display::Rectangle getBounds(const display::DisplayObject* targetSpace) const override;

private:
    void onTouch(events::Event& e);
    void setDown(bool down);
    void layout();

    std::shared_ptr<display::DisplayObject> defaultSkin_;
    std::shared_ptr<display::DisplayObject> downSkin_;
    std::shared_ptr<display::DisplayObject> icon_;
    std::shared_ptr<display::TextField> label_;
    bool enabled_ = true;
    bool down_ = false;
    bool useHandCursor_ = true;
};

}  // namespace controls
