#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

/// The loading bar: a dark translucent rounded box with a light bar inside that fills from the
/// left as `ratio` goes from 0 to 1.
class ProgressBar : public display::Sprite {
public:
    /// `width` x `height` in stage units; the box is drawn at `contentScale` pixels per unit.
    ProgressBar(int width, int height, double contentScale = 2.0);

    double ratio() const { return bar_->scaleX(); }
    /// Clamped to 0..1.
    void setRatio(double value);

    double inset() const { return inset_; }
    const std::shared_ptr<display::Quad>& bar() const { return bar_; }
    const std::shared_ptr<display::Image>& background() const { return background_; }

private:
    double inset_;
    std::shared_ptr<display::Image> background_;
    std::shared_ptr<display::Quad> bar_;
};
