#pragma once

#include <vector>

#include "NoiseSource.h"
#include "SoundBuffer.h"

namespace soundgen {

/// The voices the effects and the music are made of.
class Instruments {
public:
    /// A warm sustained chord: slightly detuned sines with a slow swell and release.
    static SoundBuffer pad(double rate, const std::vector<double>& freqs, double seconds,
                           double attack, double release);
    /// A round low note that dies away slowly.
    static SoundBuffer bass(double rate, double freq, double seconds);
    /// A koto-like string; `brightness` 0..1.
    static SoundBuffer koto(double rate, double freq, double seconds, double brightness,
                            NoiseSource& noise);
    /// A bell or chime with the partials of a free bar.
    static SoundBuffer chime(double rate, double freq, double seconds, double decaySeconds);
    /// A glass ping: higher, purer partials.
    static SoundBuffer glass(double rate, double freq, double seconds);
    /// A small wooden body knocked: noise transient and resonant modes around `freq`.
    static SoundBuffer wood(double rate, double freq, double seconds, double decaySeconds,
                            NoiseSource& noise);
    /// Band-limited noise with a fast attack and an exponential fall.
    static SoundBuffer noiseBurst(double rate, double seconds, double centre, double q,
                                  double decaySeconds, NoiseSource& noise);
    /// A sine whose pitch glides from `from` to `to` Hz: bubbles and pops.
    static SoundBuffer glide(double rate, double from, double to, double seconds,
                             double decaySeconds);
    /// A breath of noise whose band sweeps from `from` to `to` Hz.
    static SoundBuffer sweep(double rate, double from, double to, double seconds,
                             NoiseSource& noise);
};

}  // namespace soundgen
