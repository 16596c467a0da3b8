#pragma once

#include <vector>

#include "SoundBuffer.h"

namespace soundgen {

/// A struck body as a sum of decaying sine modes: bells, chimes, wood and glass.
class ModalVoice {
public:
    struct Mode {
        double freq;
        double gain;
        /// Time for the mode to fall by 60 dB.
        double decaySeconds;
    };

    /// The modes struck together; `attackSeconds` softens the strike.
    static SoundBuffer strike(double rate, double seconds, const std::vector<Mode>& modes,
                              double attackSeconds = 0.001);
    /// Modes at `ratios` of a fundamental, the higher ones quieter and shorter.
    static std::vector<Mode> partials(double fundamental, const std::vector<double>& ratios,
                                      double decaySeconds, double brightness);
};

}  // namespace soundgen
