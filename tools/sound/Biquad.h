#pragma once

namespace soundgen {

/// Second-order filter in the common cookbook forms (direct form I).
class Biquad {
public:
    static Biquad lowPass(double rate, double freq, double q = 0.7071);
    static Biquad highPass(double rate, double freq, double q = 0.7071);
    /// Peak gain 1 at `freq`.
    static Biquad bandPass(double rate, double freq, double q);

    double process(double x);
    void reset() { x1_ = x2_ = y1_ = y2_ = 0; }

private:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace soundgen
