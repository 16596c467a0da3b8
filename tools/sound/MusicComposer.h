#pragma once

#include <cstddef>

#include "SoundBuffer.h"

namespace soundgen {

/// The two calm pentatonic pieces: koto-like strings over soft pads with light percussion.
class MusicComposer {
public:
    /// The mixer's own rate: a file at any other rate is resampled on load, which for a minute
    /// of music costs tens of milliseconds on the start-up path.
    static constexpr double RATE = 44100;
    static constexpr double BAR_SECONDS = 3.0;  // 80 beats a minute, four to the bar
    static constexpr int GAME_BARS = 20;
    /// The game music's exact length in samples; it loops from its last sample to its first.
    static constexpr std::size_t GAME_SAMPLES =
        static_cast<std::size_t>(GAME_BARS * BAR_SECONDS * RATE);

    /// About 37 s, played once: it opens softly and ends on a ringing chord.
    static SoundBuffer lobby();
    /// 60 s that loop without a seam.
    static SoundBuffer game();
};

}  // namespace soundgen
