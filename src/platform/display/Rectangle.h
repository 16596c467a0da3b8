/*
 * Does the box arithmetic in plain doubles, with right and bottom derived from corner and size
 * rather than stored.
 */
#pragma once

#include <algorithm>

#include "platform/display/Point.h"

namespace display {

/// An axis-aligned rectangle: top-left corner and size.
struct Rectangle {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0.0 || height <= 0.0; }
    // Right and bottom edges are outside: with x 0 and width 10, 9.9 is in and 10 is not, so
    // touching boxes never share a point.
    bool contains(const Point& p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    /// The smallest rectangle holding both.
    Rectangle united(const Rectangle& o) const {
        // Empty rectangles are not skipped: a default one still pulls the union to the origin.
        const double l = std::min(x, o.x);
        const double t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    bool operator==(const Rectangle&) const = default;
};

}  // namespace display
