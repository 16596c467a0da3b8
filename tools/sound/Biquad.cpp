/*
 * Derives second-order filter coefficients from a frequency and q, then filters a signal one
 * sample at a time.
 */
#include "Biquad.h"

#include <cmath>
#include <numbers>

namespace soundgen {

namespace {

struct Shape {
    double cosw, alpha;
};

// With positive q, freq must lie between 0 and half the rate to keep alpha positive.
Shape shapeOf(double rate, double freq, double q) {
    double w = 2 * std::numbers::pi * freq / rate;
    return {std::cos(w), std::sin(w) / (2 * q)};
}

}  // namespace

// Dividing by a0 once spares process that division per sample.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Biquad Biquad::lowPass(double rate, double freq, double q) {
    auto s = shapeOf(rate, freq, q);
    return Biquad((1 - s.cosw) / 2, 1 - s.cosw, (1 - s.cosw) / 2, 1 + s.alpha, -2 * s.cosw,
                  1 - s.alpha);
}

Biquad Biquad::highPass(double rate, double freq, double q) {
    auto s = shapeOf(rate, freq, q);
    return Biquad((1 + s.cosw) / 2, -(1 + s.cosw), (1 + s.cosw) / 2, 1 + s.alpha, -2 * s.cosw,
                  1 - s.alpha);
}

Biquad Biquad::bandPass(double rate, double freq, double q) {
    auto s = shapeOf(rate, freq, q);
    return Biquad(s.alpha, 0, -s.alpha, 1 + s.alpha, -2 * s.cosw, 1 - s.alpha);
}

// Each signal needs its own instance or a reset, as the last two inputs and outputs are
// remembered. Older values must shift first.
double Biquad::process(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

}  // namespace soundgen
