/*
 * Computes the easing curves as pure functions of progress t, with no shared state. The power
 * curves go through three helpers that take the exponent, and the others have their own formulas.
 * The "out" and "inOut" forms are mostly the "in" curve mirrored or joined from two halves, so a
 * change to one form has to be matched in its partners.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace tween::Easing {

namespace {

constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;
constexpr double kElastic = 2.0 * std::numbers::pi / 3.0;  // period 0.3 over 10 t

double powIn(double t, int n) {
    return std::pow(t, n);
}
// The "in" curve turned by half a turn: with n = 2, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
double powOut(double t, int n) {
    return 1.0 - std::pow(1.0 - t, n);
}
double powInOut(double t, int n) {
    return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1.0 - std::pow(2.0 - 2.0 * t, n) / 2.0;
}

}  // namespace

double linear(double t) {
    return t;
}

double quadIn(double t) {
    return powIn(t, 2);
}
double quadOut(double t) {
    return powOut(t, 2);
}
double quadInOut(double t) {
    return powInOut(t, 2);
}

double cubicIn(double t) {
    return powIn(t, 3);
}
double cubicOut(double t) {
    return powOut(t, 3);
}
double cubicInOut(double t) {
    return powInOut(t, 3);
}

double quartIn(double t) {
    return powIn(t, 4);
}
double quartOut(double t) {
    return powOut(t, 4);
}
double quartInOut(double t) {
    return powInOut(t, 4);
}

double quintIn(double t) {
    return powIn(t, 5);
}
double quintOut(double t) {
    return powOut(t, 5);
}
double quintInOut(double t) {
    return powInOut(t, 5);
}

double sineIn(double t) {
    return 1.0 - std::cos(t * std::numbers::pi / 2.0);
}
double sineOut(double t) {
    return std::sin(t * std::numbers::pi / 2.0);
}
double sineInOut(double t) {
    return (1.0 - std::cos(std::numbers::pi * t)) / 2.0;
}

// The exponential curves never quite reach their ends on their own, so the ends are pinned.
double expoIn(double t) {
    // Without the pin, t = 0 would give 2^-10, about 0.001, and a visible jump at the start is
    // possible for large ranges.
    return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
}
double expoOut(double t) {
    return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
}
double expoInOut(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                   : (2.0 - std::pow(2.0, 10.0 - 20.0 * t)) / 2.0;
}

// Needs t no greater than 1, as the root of a negative number is NaN.
double circIn(double t) {
    return 1.0 - std::sqrt(1.0 - t * t);
}
double circOut(double t) {
    return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
}
double circInOut(double t) {
    return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                   : (1.0 + std::sqrt(1.0 - (2.0 - 2.0 * t) * (2.0 - 2.0 * t))) / 2.0;
}

// Negative while t is below kBack / (kBack + 1), about 0.63: t = 0.5 gives about -0.088.
double backIn(double t) {
    return t * t * ((kBack + 1.0) * t - kBack);
}
double backOut(double t) {
    const double u = t - 1.0;
    return 1.0 + u * u * ((kBack + 1.0) * u + kBack);
}
double backInOut(double t) {
    if (t < 0.5) {
        const double u = 2.0 * t;
        return u * u * ((kBackInOut + 1.0) * u - kBackInOut) / 2.0;
    }
    // Here u runs from -1 to 0, so the second half ends exactly at 1.
    const double u = 2.0 * t - 2.0;
    return (u * u * ((kBackInOut + 1.0) * u + kBackInOut) + 2.0) / 2.0;
}

// The power of two is the growing envelope and the sine the swing. Unpinned, t = 0 would give
// about -0.0005 rather than 0.
double elasticIn(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * kElastic);
}
double elasticOut(double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * kElastic) + 1.0;
}

// Four pieces of the same parabola. Each later piece shifts t to the middle of its arc and adds
// that arc's lowest value, and neighbouring pieces meet at 1. Example: t = 0.5 falls in the second
// piece, becomes about -0.045 and gives 0.0156 + 0.75 = 0.7656.
double bounceOut(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
// The bounce played backwards and upside down: t = 0.5 gives 1 - 0.7656 = 0.2344.
double bounceIn(double t) {
    return 1.0 - bounceOut(1.0 - t);
}

}  // namespace tween::Easing
