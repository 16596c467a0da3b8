#pragma once

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Matrix.h"

namespace display {

/// What a display object inherits from its parents when it draws: its transform to the stage,
/// the product of the alphas above it, and the nearest colour filter.
struct RenderState {
    Matrix matrix;
    double alpha = 1.0;
    const ColorMatrixFilter* filter = nullptr;
};

}  // namespace display
