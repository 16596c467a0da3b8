#pragma once

#include <array>
#include <memory>

namespace display {

/// A colour filter: a 4x5 matrix over (r, g, b, a, 1) with colour values 0..255, as the
/// screens use it to grey out and to brighten or dull pictures. A filter is shared and
/// immutable once set on an object; build a new one to change it.
class ColorMatrixFilter {
public:
    using Matrix = std::array<float, 20>;

    ColorMatrixFilter();
    explicit ColorMatrixFilter(const Matrix& m) : matrix_(m) {}

    /// Removes all colour: every pixel becomes its luminance.
    static std::shared_ptr<ColorMatrixFilter> desaturate();
    /// `brightness` in -1..1 (0 keeps it) and `saturation` in -1..1 (-1 grey, 0 keeps it).
    static std::shared_ptr<ColorMatrixFilter> brightnessSaturation(double brightness,
                                                                   double saturation);

    /// Multiplies the filter by a saturation change, then a brightness change (-1..1 each).
    void adjustSaturation(double saturation);
    void adjustBrightness(double brightness);

    const Matrix& matrix() const { return matrix_; }
    /// Filters one colour, every channel 0..255, results clamped.
    void apply(float rgba[4]) const;

private:
    void concat(const Matrix& m);
    Matrix matrix_;
};

}  // namespace display
