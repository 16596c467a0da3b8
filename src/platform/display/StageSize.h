#pragma once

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
    /// Forgets the sizes read, as at the start of a run.
    static void reset();
};

}  // namespace display
