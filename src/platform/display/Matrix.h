#pragma once

#include <cmath>

#include "platform/display/Point.h"

namespace display {

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0;

    Point transform(const Point& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    /// This transform followed by `then`.
    Matrix concat(const Matrix& then) const {
        return {then.a * a + then.c * b,
                then.b * a + then.d * b,
                then.a * c + then.c * d,
                then.b * c + then.d * d,
                then.a * tx + then.c * ty + then.tx,
                then.b * tx + then.d * ty + then.ty};
    }

    Matrix inverted() const {
        const double det = a * d - b * c;
        if (det == 0.0) return {0, 0, 0, 0, -tx, -ty};
        return {
            d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    /// The transform of an object at (x, y) with its pivot, scale and rotation (radians):
    /// the pivot lands on (x, y).
    static Matrix of(double x, double y, double pivotX, double pivotY, double scaleX, double scaleY,
                     double rotation) {
        const double cs = std::cos(rotation);
        const double sn = std::sin(rotation);
        Matrix m{scaleX * cs, scaleX * sn, -scaleY * sn, scaleY * cs, x, y};
        m.tx = x - (m.a * pivotX + m.c * pivotY);
        m.ty = y - (m.b * pivotX + m.d * pivotY);
        return m;
    }
};

}  // namespace display
