#pragma once

#include <memory>
#include <string>

#include "platform/controls/Scale9Image.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

/// The base of every screen: a display container that lays itself out in its constructor from
/// the logical stage size, read once on first use and kept for the run.
class BaseView : public display::Sprite {
public:
    /// Every picture starts just short of opaque.
    static constexpr double PICTURE_ALPHA = 0.999;

    /// The logical stage size of the display engine, read once and kept for the run.
    static double currentStageWidth();
    static double currentStageHeight();

    /// The texture of that name in the game's asset registry; null when it holds none.
    static std::shared_ptr<display::Texture> gameTexture(const std::string& name);
    /// A new image of that texture at alpha 0.999, at (0, 0) or, with `centralize`, centred
    /// on the stage. A missing texture gives an image that draws nothing.
    static std::shared_ptr<display::Image> gameImage(const std::string& name,
                                                     bool centralize = false);
    /// A plain push button of that texture with an empty label, and `downState` (when not
    /// empty) as its pressed picture; centred on the stage with `centralize`. It sends
    /// "triggered" when tapped.
    static std::shared_ptr<display::Button> simpleButton(const std::string& upState,
                                                         const std::string& downState = {},
                                                         bool centralize = false);
    /// A nine-slice image of that texture cut in thirds: the centre region starts at a third
    /// of the texture's width on both axes and is a third of the width wide and high.
    static std::shared_ptr<controls::Scale9Image> scale9ImageDivideByThree(const std::string& name);

    /// Takes the view apart: its own listeners, then the listeners of everything below it,
    /// then every child (each disposed), then the view itself.
    void dispose() override;

protected:
    /// Asks the runtime to finish a garbage collection that is about to start anyway. This
    /// runtime frees memory as it goes, so there is nothing to ask.
    virtual void collectGarbageIfImminent() {}

private:
    static void setImageAlpha(display::DisplayObjectContainer& container);
    static void removeListenersBelow(display::DisplayObjectContainer& container);
};
