#pragma once

#include "NoiseSource.h"
#include "SoundBuffer.h"

namespace soundgen {

/// A plucked string: a burst of noise circulating in a tuned delay line whose loop filter
/// takes the highs away first, which is what makes it sound like a zither string.
class KarplusStrong {
public:
    struct Pluck {
        double freq = 440;
        double seconds = 2;
        /// Time for the note to fall by 60 dB.
        double decaySeconds = 1.5;
        /// 0 (dull thumb) .. 1 (bright nail).
        double brightness = 0.7;
        /// Where along the string it is plucked, 0..0.5; near the end sounds thin.
        double position = 0.13;
    };

    static SoundBuffer pluck(double rate, const Pluck& pluck, NoiseSource& noise);
};

}  // namespace soundgen
