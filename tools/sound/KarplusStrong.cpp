#include "KarplusStrong.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace soundgen {

namespace {

// A short attack ramp keeps the first sample of every note at zero: no click at the onset.
constexpr double kAttackSeconds = 0.002;

std::vector<double> excitation(std::size_t length, const KarplusStrong::Pluck& p,
                               NoiseSource& noise) {
    std::vector<double> burst(length);
    double lp = 0;
    double smooth = 0.85 - 0.8 * std::clamp(p.brightness, 0.0, 1.0);
    for (auto& b : burst) {
        lp = lp * smooth + noise.white() * (1 - smooth);
        b = lp;
    }
    // The pluck position cancels the harmonics that have a node there.
    auto offset = std::max<std::size_t>(1, static_cast<std::size_t>(length * p.position));
    std::vector<double> combed(length);
    for (std::size_t i = 0; i < length; ++i) {
        combed[i] = burst[i] - (i >= offset ? burst[i - offset] : 0.0);
    }
    double mean = 0;
    for (double c : combed) mean += c;
    mean /= length;
    for (auto& c : combed) c -= mean;
    return combed;
}

}  // namespace

SoundBuffer KarplusStrong::pluck(double rate, const Pluck& p, NoiseSource& noise) {
    SoundBuffer out(rate, p.seconds);
    // The loop delay is the integer line, the half sample of the averaging filter and an
    // all-pass for the fraction, so high notes stay in tune.
    double period = rate / p.freq;
    double whole = std::floor(period - 0.5);
    double fraction = period - 0.5 - whole;
    if (fraction < 0.1) {
        whole -= 1;
        fraction += 1;
    }
    auto length = static_cast<std::size_t>(std::max(2.0, whole));
    double coeff = (1 - fraction) / (1 + fraction);
    double loopGain = std::pow(10.0, -3.0 / (p.decaySeconds * p.freq));

    std::vector<double> line = excitation(length, p, noise);
    std::size_t pos = 0;
    double previous = 0, apIn = 0, apOut = 0;
    std::size_t attack = std::max<std::size_t>(1, out.indexAt(kAttackSeconds));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double current = line[pos];
        double averaged = 0.5 * (current + previous) * loopGain;
        previous = current;
        double tuned = coeff * averaged + apIn - coeff * apOut;
        apIn = averaged;
        apOut = tuned;
        line[pos] = tuned;
        pos = (pos + 1) % length;
        double ramp = i < attack ? static_cast<double>(i) / attack : 1.0;
        out[i] = current * ramp;
    }
    out.fadeOut(std::min(0.05, p.seconds / 4));
    return out;
}

}  // namespace soundgen
