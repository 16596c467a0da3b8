#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/events/Event.h"

namespace testsupport {
struct Widgets;
}

/// A touch button of two pictures: a background and a foreground drawn over it, centred in the
/// part of the background right of and below its margins. A press shrinks the pictures in
/// place; releasing the press sends "triggered" (bubbling), also up to MAX_DRAG_DIST outside
/// the button. Dragging further than that cancels the press for good.
class CompositeButton : public display::Sprite {
public:
    static constexpr double MAX_DRAG_DIST = 50;
    static constexpr double mScaleWhenDown = 0.95;
    static constexpr double mAlphaWhenDisabled = 0.5;

    /// The margins are fractions of the background's width and height, clamped to [0, 1].
    CompositeButton(std::shared_ptr<display::Texture> backgroundTexture,
                    std::shared_ptr<display::Texture> foregroundTexture, double fgMarginXFactor = 0,
                    double fgMarginYFactor = 0);

    bool enabled() const { return mEnabled; }
    /// A new value shows the pictures at full or half alpha and drops a press under way.
    void setEnabled(bool enabled);
    bool useHandCursor() const { return mUseHandCursor; }
    /// Where the platform shows a pointer, it is a hand over an enabled button.
    bool wantsHandCursor() const override { return mUseHandCursor && mEnabled; }

    bool isDown() const { return mIsDown; }
    const std::shared_ptr<display::Sprite>& contents() const { return mContents; }
    const std::shared_ptr<display::Image>& background() const { return mBackground; }
    const std::shared_ptr<display::Image>& foreground() const { return mForeground; }

private:
    friend struct testsupport::Widgets;

    void onTouch(events::Event& event);
    void resetContents();

    std::shared_ptr<display::Texture> mBackgroundTexture;
    std::shared_ptr<display::Texture> mForegroundTexture;
    double mFgMarginXFactor;
    double mFgMarginYFactor;
    std::shared_ptr<display::Sprite> mContents;
    std::shared_ptr<display::Image> mBackground;
    std::shared_ptr<display::Image> mForeground;
    bool mEnabled = true;
    bool mIsDown = false;
    bool mUseHandCursor = true;
};
