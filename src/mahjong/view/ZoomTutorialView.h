#pragma once

#include <memory>

#include "mahjong/view/BaseView.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

/// The pinch-zoom tutorial shown over a new match: a dark overlay over the whole stage with a
/// phone on which a hand pinches and the tiles under it grow and shrink in a loop. Nothing is
/// built before init.
class ZoomTutorialView : public BaseView {
public:
    static constexpr double BACKDROP_ALPHA = 0.7;
    /// The hand's place, from the stage's middle.
    static constexpr double HAND_OFFSET_X = -35;
    static constexpr double HAND_OFFSET_Y = -45;
    /// Seconds between two steps of the pinch (tweening library).
    static constexpr double STEP_SECONDS = 0.3;
    /// The tiles' scale at steps 1, 2 and 3.
    static constexpr double STEP_SCALES[3] = {0.4, 0.7, 1.0};

    /// Builds the overlay and starts its animation at step 1.
    void init();

    /// The step shown now: 1, 2 or 3; 0 before init.
    int step() const { return step_; }

    std::shared_ptr<display::Quad> blackBkg;
    std::shared_ptr<display::Image> deviceBkg;
    std::shared_ptr<display::Image> tiles;
    std::shared_ptr<display::Image> pinchHand;

private:
    void showStep(int step);

    int ipadScaleMultiplier = 1;
    int stepIncrement = 1;
    int step_ = 0;
};
