#pragma once

#include "platform/display/DisplayObject.h"

namespace display {

/// The pointer's pictures: the system's arrow, and its hand over a button that takes a press.
enum class PointerCursor { Arrow, Hand };

/// The cursor for a pointer at (`stageX`, `stageY`) over the tree of `root`: the hand when the
/// node that a touch there would reach, or one of its parents, asks for it (an enabled button
/// with its hand cursor on); the arrow elsewhere.
PointerCursor pointerCursorAt(DisplayObject& root, double stageX, double stageY);

}  // namespace display
