#pragma once

#include <cstdint>

#include "platform/display/DisplayObjectContainer.h"

namespace display {

/// The root of the drawn tree: its size is the logical stage (320 units high on every device,
/// as wide as the screen's aspect asks). A touch anywhere on the stage that hits no child hits
/// the stage itself. It cannot be moved, scaled or rotated.
class Stage : public DisplayObjectContainer {
public:
    Stage(double width, double height, std::uint32_t color = 0x000000)
        : width_(width), height_(height), color_(color) {}

    double stageWidth() const { return width_; }
    double stageHeight() const { return height_; }
    void setStageSize(double w, double h) { width_ = w, height_ = h; }
    /// The RGB the stage is cleared with.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }

    /// Sends "enterFrame" with the passed seconds through the whole tree.
    void advanceTime(double seconds);

    DisplayObject* hitTest(const Point& local, bool forTouch = true) override;

private:
    double width_;
    double height_;
    std::uint32_t color_;
};

}  // namespace display
