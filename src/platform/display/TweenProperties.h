#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenManager.h"

namespace display {

/// The tweenable properties of a display object, by the names tweens overwrite each other
/// by. The object is held weakly: a property of a destroyed object reads 0 and writes nothing.
class TweenProperties {
public:
    static tween::Property x(const std::shared_ptr<DisplayObject>& o);
    static tween::Property y(const std::shared_ptr<DisplayObject>& o);
    static tween::Property scaleX(const std::shared_ptr<DisplayObject>& o);
    static tween::Property scaleY(const std::shared_ptr<DisplayObject>& o);
    static tween::Property rotation(const std::shared_ptr<DisplayObject>& o);
    static tween::Property alpha(const std::shared_ptr<DisplayObject>& o);
    static tween::Property width(const std::shared_ptr<DisplayObject>& o);
    static tween::Property height(const std::shared_ptr<DisplayObject>& o);
};

}  // namespace display
