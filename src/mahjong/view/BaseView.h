#pragma once

#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

/// The base of every screen: a display container that lays itself out in its constructor from
/// the logical stage size, read once on first use and kept for the run.
class BaseView : public display::Sprite {
public:
    static double currentStageWidth();
    static double currentStageHeight();
    /// Where the sizes are read from; the program sets it once the stage exists.
    static void setStageSize(double width, double height);
    /// Forgets the sizes read (tests).
    static void resetStageSize();

    /// The texture of that name in the game's asset registry; null when it holds none.
    static std::shared_ptr<display::Texture> gameTexture(const std::string& name);
    /// A new image of that texture at alpha 0.999, at (0, 0) or, with `centralize`, centred
    /// on the stage. A missing texture gives an image that draws nothing.
    static std::shared_ptr<display::Image> gameImage(const std::string& name,
                                                     bool centralize = false);
};
