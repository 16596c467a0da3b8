#pragma once

namespace testsupport {
struct PlatformState;
}

namespace display {

/// The logical stage size the screens and the services lay themselves out by. The program sets
/// it once the stage exists; each axis is read from it on its first use and then kept for the
/// run, so later changes of the stage are not seen.
class StageSize {
public:
    static double width();
    static double height();
    /// Where the sizes are read from.
    static void set(double width, double height);

private:
    friend struct testsupport::PlatformState;

    /// Where each axis is read from, and what was read (-1 while unread).
    static inline double source_[2] = {568, 320};
    static inline double kept_[2] = {-1, -1};
    static double keep(int axis);
};

}  // namespace display
