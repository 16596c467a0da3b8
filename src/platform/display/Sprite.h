#pragma once

#include "platform/display/DisplayObjectContainer.h"

namespace display {

/// A plain container to group and lay out nodes; views derive from it.
class Sprite : public DisplayObjectContainer {};

}  // namespace display
