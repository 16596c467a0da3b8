#pragma once

#include "platform/display/Sprite.h"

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
};
