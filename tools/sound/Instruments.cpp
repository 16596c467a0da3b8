/*
 * Synthesises single notes and noises, each returned as a new buffer for the caller to mix. Struck
 * sounds come from ModalVoice and the plucked one from KarplusStrong, while pads, glides and noise
 * are computed sample by sample with their own envelopes. Functions that take a NoiseSource draw
 * from the caller's, so the order of calls affects the noise that later ones get.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Biquad.h"
#include "KarplusStrong.h"
#include "ModalVoice.h"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Turns a pitch offset into a frequency factor, 1200 cents being an octave: 6 cents give about
// 1.0035.
double cents(double c) {
    return std::pow(2.0, c / 1200.0);
}

/// Raised-cosine swell in, flat, raised-cosine release out.
double padEnvelope(double t, double seconds, double attack, double release) {
    // Rises from 0 through 0.5 at half the attack to 1. The attack is tested first, so it wins if
    // a short note makes both phases overlap.
    if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    double untilEnd = seconds - t;
    if (untilEnd < release) return 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / release);
    return 1.0;
}

}  // namespace

SoundBuffer Instruments::pad(double rate, const std::vector<double>& freqs, double seconds,
                             double attack, double release) {
    SoundBuffer out(rate, seconds);
    // Three voices per note, slightly apart, beat slowly against each other. At 440 Hz they sit
    // near 438.5, 440 and 441.5 Hz, and their gains add up to 1.
    const double detune[] = {cents(-6), 1.0, cents(6)};
    const double voiceGain[] = {0.35, 0.3, 0.35};
    for (double f : freqs) {
        for (int v = 0; v < 3; ++v) {
            double w = kTwoPi * f * detune[v] / rate;
            for (std::size_t i = 0; i < out.size(); ++i) {
                out[i] += voiceGain[v] * (std::sin(w * i) + 0.12 * std::sin(2 * w * i));
            }
        }
    }
    auto lp = Biquad::lowPass(rate, 1800);
    // The envelope is applied after the filter, so the filter's memory cannot blur the swell or
    // the release.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = lp.process(out[i]) * padEnvelope(i / rate, seconds, attack, release);
    }
    // Keeps a chord about as loud as a single note. The max avoids a division by zero for an empty
    // list.
    out.scale(1.0 / std::max<std::size_t>(1, freqs.size()));
    return out;
}

SoundBuffer Instruments::bass(double rate, double freq, double seconds) {
    return ModalVoice::strike(
        rate, seconds, {{freq, 1.0, 2.8}, {freq * 2, 0.3, 1.6}, {freq * 3, 0.12, 0.9}}, 0.012);
}

SoundBuffer Instruments::koto(double rate, double freq, double seconds, double brightness,
                              NoiseSource& noise) {
    KarplusStrong::Pluck p;
    p.freq = freq;
    p.seconds = seconds;
    // High strings ring shorter: 440 Hz gives about 2.47 s. The limits take over below 120 Hz and
    // above 1200 Hz.
    p.decaySeconds = std::clamp(3.2 - freq / 600.0, 1.2, 3.0);
    p.brightness = brightness;
    p.position = 0.11;
    auto string = KarplusStrong::pluck(rate, p, noise);
    // A touch of the body under the string keeps it round on small speakers.
    auto body = ModalVoice::strike(rate, seconds, {{freq, 0.25, 0.6}}, 0.004);
    string.mix(body, 0);
    return string;
}

// The upper partials are not whole multiples of freq, which gives a metallic ring, and they fade
// sooner than the main tone. The caller's decaySeconds scales all of them.
SoundBuffer Instruments::chime(double rate, double freq, double seconds, double decaySeconds) {
    return ModalVoice::strike(rate, seconds,
                              {{freq, 1.0, decaySeconds},
                               {freq * 2.756, 0.42, decaySeconds * 0.55},
                               {freq * 5.404, 0.18, decaySeconds * 0.3},
                               {freq * 0.5, 0.12, decaySeconds * 0.8}},
                              0.0015);
}

SoundBuffer Instruments::glass(double rate, double freq, double seconds) {
    return ModalVoice::strike(
        rate, seconds, {{freq, 1.0, 0.7}, {freq * 2.32, 0.35, 0.45}, {freq * 4.25, 0.15, 0.25}},
        0.001);
}

SoundBuffer Instruments::wood(double rate, double freq, double seconds, double decaySeconds,
                              NoiseSource& noise) {
    // Mode ratios of a thick wooden plate: inharmonic, the upper ones die first.
    const double ratios[] = {1.0, 2.09, 3.3, 4.62, 6.35};
    const double gains[] = {1.0, 0.55, 0.4, 0.22, 0.12};
    std::vector<ModalVoice::Mode> modes;
    for (int k = 0; k < 5; ++k) {
        // Divides the decay by 1, 1.6, 2.2, 2.8 and 3.4, so 0.11 s becomes about 0.03 s for the
        // highest mode.
        modes.push_back({freq * ratios[k], gains[k], decaySeconds / (1 + 0.6 * k)});
    }
    auto out = ModalVoice::strike(rate, seconds, modes, 0.0007);
    // A noise click of at most 30 ms supplies the contact sound, centred above the body tone: 690
    // Hz gives 2208 Hz.
    out.mix(noiseBurst(rate, std::min(seconds, 0.03), freq * 3.2, 0.9, 0.006, noise), 0, 0.5);
    return out;
}

SoundBuffer Instruments::noiseBurst(double rate, double seconds, double centre, double q,
                                    double decaySeconds, NoiseSource& noise) {
    SoundBuffer out(rate, seconds);
    // The cap keeps the centre below half the rate, as the filter needs; at 44100 Hz it is 19845
    // Hz.
    auto bp = Biquad::bandPass(rate, std::min(centre, rate * 0.45), q);
    // Per-sample factor that brings the level down to a thousandth, or -60 dB, after decaySeconds.
    double fall = std::pow(10.0, -3.0 / (decaySeconds * rate));
    // At least one sample, so the burst starts from zero even at a very low rate.
    std::size_t attack = std::max<std::size_t>(1, out.indexAt(0.0008));
    double level = 1.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double ramp = i < attack ? static_cast<double>(i) / attack : 1.0;
        out[i] = bp.process(noise.white()) * level * ramp;
        level *= fall;
    }
    // The fade is limited to a quarter of the length, so it does not swallow a very short burst.
    out.fadeOut(std::min(0.01, seconds / 4));
    return out;
}

SoundBuffer Instruments::glide(double rate, double from, double to, double seconds,
                               double decaySeconds) {
    SoundBuffer out(rate, seconds);
    double phase = 0;
    double fall = std::pow(10.0, -3.0 / (decaySeconds * rate));
    double level = 1.0;
    std::size_t attack = std::max<std::size_t>(1, out.indexAt(0.004));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / out.size();
        // Moves by equal ratios, which the ear hears as an even slide, and arrives at t = 0.625,
        // then holds. From 780 to 390 it passes about 552 Hz halfway through the slide. Both ends
        // must be positive.
        double f = from * std::pow(to / from, std::min(1.0, t * 1.6));
        // The phase is summed step by step because the frequency changes; computing it from the
        // time alone would give wrong pitches.
        phase += kTwoPi * f / rate;
        double ramp = i < attack ? static_cast<double>(i) / attack : 1.0;
        out[i] = (std::sin(phase) + 0.15 * std::sin(2 * phase)) * level * ramp;
        level *= fall;
    }
    out.fadeOut(std::min(0.02, seconds / 3));
    return out;
}

SoundBuffer Instruments::sweep(double rate, double from, double to, double seconds,
                               NoiseSource& noise) {
    SoundBuffer out(rate, seconds);
    double lpState = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / out.size();
        double f = from * std::pow(to / from, t);
        // A one-pole low-pass whose corner moves with the sweep.
        double a = std::exp(-kTwoPi * f / rate);
        lpState = lpState * a + noise.white() * (1 - a);
        double envelope = std::sin(std::numbers::pi * t);
        // The squared sine starts at zero, peaks in the middle and falls back towards zero, so no
        // separate fades are needed.
        out[i] = lpState * envelope * envelope;
    }
    // Removes the noise below the sweep's range, which the low-pass lets through. It is fixed, and
    // follows the lower end only when from is less than to.
    auto hp = Biquad::highPass(rate, from * 0.8);
    for (auto& s : out.samples()) s = hp.process(s);
    return out;
}

}  // namespace soundgen
