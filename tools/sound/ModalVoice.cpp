/*
 * Renders struck sounds by adding decaying sines into one buffer. `partials` turns frequency
 * ratios into a mode list, and `strike` sums such a list and softens both ends. Nothing is
 * normalised here, so the level follows the gains of the modes.
 */
#include "ModalVoice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

SoundBuffer ModalVoice::strike(double rate, double seconds, const std::vector<Mode>& modes,
                               double attackSeconds) {
    SoundBuffer out(rate, seconds);
    const double nyquist = rate / 2;
    for (const auto& m : modes) {
        // Modes above half the sample rate would fold back as false pitches, and the margin keeps
        // clear of that edge: at 44100 Hz the cut is at 19845 Hz.
        if (m.freq >= nyquist * 0.9) continue;
        double w = 2 * std::numbers::pi * m.freq / rate;
        // After `decaySeconds * rate` samples this factor has multiplied up to 10^-3, which is -60
        // dB.
        double fall = std::pow(10.0, -3.0 / (m.decaySeconds * rate));
        double level = m.gain;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += level * std::sin(w * i);
            level *= fall;
            if (level < 1e-6) break;
        }
    }
    std::size_t attack = std::max<std::size_t>(1, out.indexAt(attackSeconds));
    for (std::size_t i = 0; i < attack && i < out.size(); ++i) {
        out[i] *= static_cast<double>(i) / attack;
    }
    out.fadeOut(std::min(0.02, seconds / 4));
    return out;
}

std::vector<ModalVoice::Mode> ModalVoice::partials(double fundamental,
                                                   const std::vector<double>& ratios,
                                                   double decaySeconds, double brightness) {
    std::vector<Mode> modes;
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        double gain = std::pow(brightness, static_cast<double>(k));
        // With brightness 0.5, the third ratio (k = 2) gets gain 0.25 and the decay divided by
        // 2.6.
        modes.push_back({fundamental * ratios[k], gain, decaySeconds / (1 + 0.8 * k)});
    }
    return modes;
}

}  // namespace soundgen
