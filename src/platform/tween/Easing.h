#pragma once

#include <functional>

namespace tween {

/// An easing maps a tween's linear progress t in [0, 1] to its eased progress: 0 at t = 0 and
/// 1 at t = 1; back and elastic easings leave [0, 1] on the way.
using Ease = std::function<double(double t)>;

/// Robert Penner's easings. `in` starts slowly, `out` ends slowly, `inOut` does both around
/// t = 0.5. Back easings overshoot by the classic 1.70158 (about 10%); elastic ones
/// oscillate with amplitude 1 and period 0.3. The default of every tween is quadOut.
namespace Easing {

double linear(double t);

double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);

double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);

double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);

double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);

double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);

double circIn(double t);
double circOut(double t);
double circInOut(double t);

double backIn(double t);
double backOut(double t);
double backInOut(double t);

double elasticIn(double t);
double elasticOut(double t);

double bounceIn(double t);
double bounceOut(double t);

}  // namespace Easing

}  // namespace tween
