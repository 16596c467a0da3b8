/*
 * Checks the easing curves as plain functions of a time from 0 to 1: their end points, known
 * values in between, and their shape. One shared table of names and functions feeds the end point
 * test and the test that curves do not fall back. The closed-form and symmetry tests have tables
 * of their own, because they need expected values or matching curves. Failure messages carry a
 * name or a row index, since a bare function pointer would not tell which curve went wrong.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/tween/Easing.h"

namespace tween {
namespace {

using Fn = double (*)(double);

// The name is more than a label: PlainCurvesNeverTurnBack picks the curves to skip by its prefix.
struct Named {
    const char* name;
    Fn fn;
};

const std::vector<Named>& allEasings() {
    // Built on the first call and shared after that, so handing out a reference is fine. A new
    // easing has to be added here for the looping tests to cover it.
    static const std::vector<Named> all = {
        {"linear", Easing::linear},         {"quadIn", Easing::quadIn},
        {"quadOut", Easing::quadOut},       {"quadInOut", Easing::quadInOut},
        {"cubicIn", Easing::cubicIn},       {"cubicOut", Easing::cubicOut},
        {"cubicInOut", Easing::cubicInOut}, {"quartIn", Easing::quartIn},
        {"quartOut", Easing::quartOut},     {"quartInOut", Easing::quartInOut},
        {"quintIn", Easing::quintIn},       {"quintOut", Easing::quintOut},
        {"quintInOut", Easing::quintInOut}, {"sineIn", Easing::sineIn},
        {"sineOut", Easing::sineOut},       {"sineInOut", Easing::sineInOut},
        {"expoIn", Easing::expoIn},         {"expoOut", Easing::expoOut},
        {"expoInOut", Easing::expoInOut},   {"circIn", Easing::circIn},
        {"circOut", Easing::circOut},       {"circInOut", Easing::circInOut},
        {"backIn", Easing::backIn},         {"backOut", Easing::backOut},
        {"backInOut", Easing::backInOut},   {"elasticIn", Easing::elasticIn},
        {"elasticOut", Easing::elasticOut}, {"bounceIn", Easing::bounceIn},
        {"bounceOut", Easing::bounceOut},
    };
    return all;
}

TEST(EasingTest, EveryEasingRunsFromZeroToOne) {
    for (const auto& e : allEasings()) {
        // Compared with a tolerance because curves built on sines, powers or roots can miss the
        // exact end by a rounding error.
        EXPECT_NEAR(e.fn(0.0), 0.0, 1e-12) << e.name;
        EXPECT_NEAR(e.fn(1.0), 1.0, 1e-12) << e.name;
    }
}

TEST(EasingTest, MidpointsMatchTheClosedForms) {
    // The usual overshoot constant s of the back curves. With backIn(t) = (s + 1)t³ - st², half
    // time gives 2.70158 / 8 - 1.70158 / 4, about -0.0877.
    const double back = 1.70158;
    struct Case {
        Fn fn;
        const char* name;
        double t;
        double expected;
    };
    // The in-out curves are sampled at 0.25, because symmetry already fixes them at 0.5 for t =
    // 0.5. Their first half is the in curve at double speed and half height: quadInOut(0.25) =
    // quadIn(0.5) / 2 = 0.125. The times 0.2, 0.5 and 0.9 for bounceOut fall into three different
    // arcs of the bounce.
    const Case cases[] = {
        {Easing::linear, "linear", 0.5, 0.5},
        {Easing::quadIn, "quadIn", 0.5, 0.25},
        {Easing::quadOut, "quadOut", 0.5, 0.75},
        {Easing::quadOut, "quadOut", 0.25, 0.4375},
        {Easing::quadInOut, "quadInOut", 0.25, 0.125},
        {Easing::cubicIn, "cubicIn", 0.5, 0.125},
        {Easing::cubicInOut, "cubicInOut", 0.25, 0.0625},
        {Easing::quartIn, "quartIn", 0.5, 0.0625},
        {Easing::quintIn, "quintIn", 0.5, 1.0 / 32.0},
        {Easing::quintInOut, "quintInOut", 0.25, 1.0 / 64.0},
        {Easing::sineIn, "sineIn", 0.5, 1.0 - std::sqrt(0.5)},
        {Easing::sineOut, "sineOut", 0.5, std::sqrt(0.5)},
        {Easing::sineInOut, "sineInOut", 0.25, (1.0 - std::sqrt(0.5)) / 2.0},
        {Easing::expoIn, "expoIn", 0.5, 1.0 / 32.0},
        {Easing::expoOut, "expoOut", 0.5, 1.0 - 1.0 / 32.0},
        {Easing::expoInOut, "expoInOut", 0.25, 1.0 / 64.0},
        {Easing::circIn, "circIn", 0.5, 1.0 - std::sqrt(0.75)},
        {Easing::circOut, "circOut", 0.5, std::sqrt(0.75)},
        {Easing::circInOut, "circInOut", 0.25, (1.0 - std::sqrt(0.75)) / 2.0},
        {Easing::backIn, "backIn", 0.5, (back + 1.0) / 8.0 - back / 4.0},
        {Easing::backOut, "backOut", 0.5, 1.0 - (back + 1.0) / 8.0 + back / 4.0},
        {Easing::elasticOut, "elasticOut", 0.5, 1.0 + 0.5 / 32.0},
        {Easing::elasticIn, "elasticIn", 0.5, -0.5 / 32.0},
        {Easing::bounceOut, "bounceOut", 0.5, 0.765625},
        {Easing::bounceOut, "bounceOut", 0.2, 7.5625 * 0.04},
        {Easing::bounceOut, "bounceOut", 0.9, 7.5625 * std::pow(0.9 - 2.25 / 2.75, 2) + 0.9375},
        {Easing::bounceIn, "bounceIn", 0.5, 0.234375},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.fn(c.t), c.expected, 1e-12) << c.name << "(" << c.t << ")";
    }
}

TEST(EasingTest, OutMirrorsInAndInOutIsPointSymmetric) {
    // Each row holds the in, out and in-out curve of one family. A null third entry skips the
    // symmetry check for that row.
    const Fn pairs[][3] = {
        {Easing::quadIn, Easing::quadOut, Easing::quadInOut},
        {Easing::cubicIn, Easing::cubicOut, Easing::cubicInOut},
        {Easing::quartIn, Easing::quartOut, Easing::quartInOut},
        {Easing::quintIn, Easing::quintOut, Easing::quintInOut},
        {Easing::sineIn, Easing::sineOut, Easing::sineInOut},
        {Easing::expoIn, Easing::expoOut, Easing::expoInOut},
        {Easing::circIn, Easing::circOut, Easing::circInOut},
        {Easing::backIn, Easing::backOut, Easing::backInOut},
        {Easing::elasticIn, Easing::elasticOut, nullptr},
        {Easing::bounceIn, Easing::bounceOut, nullptr},
    };
    for (std::size_t i = 0; i < std::size(pairs); ++i) {
        const auto& [in, out, inOut] = pairs[i];
        for (int k = 0; k <= 20; ++k) {
            // Dividing a whole-number counter avoids adding up rounding errors and hits 0, 0.5 and
            // 1 exactly.
            const double t = k / 20.0;
            // An out curve is the in curve turned by 180 degrees: quadOut(0.25) = 1 - quadIn(0.75)
            // = 1 - 0.5625 = 0.4375.
            EXPECT_NEAR(out(t), 1.0 - in(1.0 - t), 1e-12) << "pair " << i << " t=" << t;
            if (inOut != nullptr) {
                // Two times equally far from the middle must add up to 1: for quadInOut, 0.125 at
                // 0.25 and 0.875 at 0.75.
                EXPECT_NEAR(inOut(t) + inOut(1.0 - t), 1.0, 1e-12) << "pair " << i << " t=" << t;
            }
        }
    }
}

TEST(EasingTest, PlainCurvesNeverTurnBack) {
    for (const auto& e : allEasings()) {
        const std::string name = e.name;
        // These families turn back by design: back and elastic leave the range from 0 to 1, and
        // bounce falls again between its arcs.
        if (name.starts_with("back") || name.starts_with("elastic") || name.starts_with("bounce")) {
            continue;
        }
        double previous = e.fn(0.0);
        for (int k = 1; k <= 200; ++k) {
            const double value = e.fn(k / 200.0);
            // Equal neighbours are allowed, so a curve may be flat for a while, but there is no
            // tolerance for even a tiny fall.
            EXPECT_GE(value, previous) << name << " at " << k / 200.0;
            previous = value;
        }
    }
}

TEST(EasingTest, BackOvershootsByAboutTenPercent) {
    // The starting values lie at the opposite end of the range, so the first samples or the last
    // replace them.
    double lowestIn = 1.0;
    double highestOut = 0.0;
    double lowestInOut = 1.0;
    double highestInOut = 0.0;
    // Near a turning point the curve is almost flat, so steps of 0.0001 come far closer to the
    // extreme than the 1e-3 allowed below.
    for (int k = 0; k <= 10000; ++k) {
        const double t = k / 10000.0;
        lowestIn = std::min(lowestIn, Easing::backIn(t));
        highestOut = std::max(highestOut, Easing::backOut(t));
        lowestInOut = std::min(lowestInOut, Easing::backInOut(t));
        highestInOut = std::max(highestInOut, Easing::backInOut(t));
    }
    EXPECT_NEAR(lowestIn, -0.1, 1e-3);
    EXPECT_NEAR(highestOut, 1.1, 1e-3);
    // Each half of the in-out curve has half the height, so a plain backIn squeezed into it would
    // dip by 0.05 only. The full 0.1 needs a stronger overshoot in this curve.
    EXPECT_NEAR(lowestInOut, -0.1, 1e-3);
    EXPECT_NEAR(highestInOut, 1.1, 1e-3);
    EXPECT_LT(Easing::backIn(0.2), 0.0);
    EXPECT_GT(Easing::backOut(0.8), 1.0);
}

}  // namespace
}  // namespace tween
