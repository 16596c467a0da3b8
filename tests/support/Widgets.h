#pragma once

#include <cstdint>

#include "lib/custom/CompositeButton.h"
#include "mahjong/view/game/TilePicture.h"

namespace testsupport {

/// Looks of the game's widgets that the program leaves at their defaults, as cases set them
/// to see the rule that uses them.
struct Widgets {
    /// Whether the button asks for the hand cursor while enabled (it does by default).
    static void setUseHandCursor(CompositeButton& button, bool use) { button.mUseHandCursor = use; }
    /// The tint of a selected picture, applied at once.
    static void setSelectionColor(TilePicture& picture, std::uint32_t rgb) {
        picture.selectionColor_ = rgb;
        picture.applyTint();
    }
};

}  // namespace testsupport
