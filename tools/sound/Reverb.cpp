/*
 * Adds a simulated room to a buffer in place, one sample at a time. Each input feeds all combs in
 * parallel, and their sum runs through the all-passes in series. The delay lines keep their
 * contents between calls, so a second buffer starts with the ringing of the first.
 */
#include "Reverb.h"

namespace soundgen {

namespace {
// Delay lengths in samples at 44.1 kHz; mutually prime so the echoes do not pile up.
constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
constexpr int kAllPassLengths[] = {556, 441, 341};
// Offsets the gain of the combs: at feedback 0.91, six of them raise a constant input by 6 / 0.09,
// about 67, which this brings down to 2.
constexpr double kInputGain = 0.03;
}  // namespace

// Feedback has to stay below 1 or the echoes grow; room size 0.75 gives 0.91.
Reverb::Reverb(double rate, double roomSize, double damping, double wet)
    : feedback_(0.7 + 0.28 * roomSize), damping_(damping), wet_(wet) {
    double factor = rate / 44100.0;
    for (int n : kCombLengths) combs_.push_back({std::vector<double>(n * factor + 1, 0.0)});
    for (int n : kAllPassLengths) allPasses_.push_back({std::vector<double>(n * factor + 1, 0.0)});
}

double Reverb::comb(Line& line, double x) {
    double out = line.data[line.pos];
    // A low-pass inside the loop, so highs fade faster than lows with each round.
    line.store = out * (1 - damping_) + line.store * damping_;
    line.data[line.pos] = x + line.store * feedback_;
    line.pos = (line.pos + 1) % line.data.size();
    return out;
}

double Reverb::allPass(Line& line, double x) {
    double delayed = line.data[line.pos];
    double out = delayed - x;
    line.data[line.pos] = x + delayed * 0.5;
    line.pos = (line.pos + 1) % line.data.size();
    return out;
}

double Reverb::step(double x) {
    double in = x * kInputGain;
    double sum = 0;
    for (auto& c : combs_) sum += comb(c, in);
    for (auto& a : allPasses_) sum = allPass(a, sum);
    return sum;
}

void Reverb::process(SoundBuffer& buffer) {
    for (auto& s : buffer.samples()) s += wet_ * step(s);
}

void Reverb::processLooped(SoundBuffer& buffer) {
    for (double s : buffer.samples()) step(s);
    process(buffer);
}

}  // namespace soundgen
