/*
 * Builds colour changes as one combined matrix and applies it to single colours. A filter starts
 * as the identity; each adjustment passes its own matrix to concat, which folds it into the
 * current one. Clamping happens only in apply, so intermediate results between adjustments are not
 * cut off.
 */
#include "platform/display/ColorMatrixFilter.h"

#include <algorithm>

namespace display {

namespace {

// The weights add up to 1, so greys keep their value under any saturation.
constexpr float kLumR = 0.299f;
constexpr float kLumG = 0.587f;
constexpr float kLumB = 0.114f;

}  // namespace

ColorMatrixFilter::ColorMatrixFilter()
    : matrix_{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0} {}

std::shared_ptr<ColorMatrixFilter> ColorMatrixFilter::desaturate() {
    auto f = std::make_shared<ColorMatrixFilter>();
    f->adjustSaturation(-1.0);
    return f;
}

std::shared_ptr<ColorMatrixFilter> ColorMatrixFilter::brightnessSaturation(double brightness,
                                                                           double saturation) {
    auto f = std::make_shared<ColorMatrixFilter>();
    f->adjustSaturation(saturation);
    // Each colour row of the saturation matrix sums to 1, so an equal offset would pass through it
    // unchanged and the order of these two calls matters only for rounding.
    f->adjustBrightness(brightness);
    return f;
}

void ColorMatrixFilter::adjustSaturation(double saturation) {
    // Maps -1..1 to 0..2: at 0 every colour row holds just the three weights, at 1 the matrix is
    // the identity.
    const float s = static_cast<float>(std::clamp(saturation, -1.0, 1.0)) + 1.0f;
    const float is = 1.0f - s;
    const float ir = is * kLumR;
    const float ig = is * kLumG;
    const float ib = is * kLumB;
    concat({ir + s, ig, ib, 0, 0, ir, ig + s, ib, 0, 0, ir, ig, ib + s, 0, 0, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::adjustBrightness(double brightness) {
    const float b = static_cast<float>(std::clamp(brightness, -1.0, 1.0)) * 255.0f;
    concat({1, 0, 0, 0, b, 0, 1, 0, 0, b, 0, 0, 1, 0, b, 0, 0, 0, 1, 0});
}

void ColorMatrixFilter::concat(const Matrix& m) {
    // The new matrix applies after the current one: result = m * current.
    Matrix out{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            float v = 0.0f;
            for (int k = 0; k < 4; ++k) v += m[row * 5 + k] * matrix_[k * 5 + col];
            // The offset column acts as if a fifth row 0 0 0 0 1 existed, so the new offset is
            // added unscaled.
            if (col == 4) v += m[row * 5 + 4];
            out[row * 5 + col] = v;
        }
    }
    matrix_ = out;
}

void ColorMatrixFilter::apply(float rgba[4]) const {
    float out[4];
    for (int row = 0; row < 4; ++row) {
        const float* m = &matrix_[row * 5];
        out[row] = m[0] * rgba[0] + m[1] * rgba[1] + m[2] * rgba[2] + m[3] * rgba[3] + m[4];
    }
    // Written back only now, because each row reads all four original channels.
    for (int i = 0; i < 4; ++i) rgba[i] = std::clamp(out[i], 0.0f, 255.0f);
}

}  // namespace display
