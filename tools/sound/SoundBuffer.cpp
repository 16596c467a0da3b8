/*
 * Holds the samples and the basic edits that voices and pieces are built with. Times in seconds
 * become indices by one rounding rule, shared by the constructor and `indexAt`, and negative times
 * count as zero.
 */
#include "SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

SoundBuffer::SoundBuffer(double rate, double seconds)
    : rate_(rate), samples_(static_cast<std::size_t>(std::max(0.0, seconds) * rate + 0.5), 0.0) {}

std::size_t SoundBuffer::indexAt(double seconds) const {
    return static_cast<std::size_t>(std::max(0.0, seconds) * rate_ + 0.5);
}

void SoundBuffer::mix(const SoundBuffer& voice, double atSeconds, double gain) {
    std::size_t start = indexAt(atSeconds);
    for (std::size_t i = 0; i < voice.size() && start + i < samples_.size(); ++i) {
        samples_[start + i] += voice[i] * gain;
    }
}

void SoundBuffer::scale(double gain) {
    for (auto& s : samples_) s *= gain;
}

double SoundBuffer::peak() const {
    double p = 0;
    for (double s : samples_) p = std::max(p, std::abs(s));
    return p;
}

void SoundBuffer::normalize(double target) {
    double p = peak();
    if (p > 0) scale(target / p);
}

void SoundBuffer::fadeOut(double seconds) {
    std::size_t n = std::min(samples_.size(), indexAt(seconds));
    // Runs backwards from the last sample, which gets factor 0. A zero-length fade skips the loop,
    // so `n` is never a zero divisor.
    for (std::size_t i = 0; i < n; ++i) {
        samples_[samples_.size() - 1 - i] *= static_cast<double>(i) / n;
    }
}

void SoundBuffer::fadeIn(double seconds) {
    std::size_t n = std::min(samples_.size(), indexAt(seconds));
    for (std::size_t i = 0; i < n; ++i) samples_[i] *= static_cast<double>(i) / n;
}

void SoundBuffer::wrapTail(std::size_t length) {
    if (length == 0 || length >= samples_.size()) return;
    // The modulo lets a tail longer than the loop wrap several times: with length 4, sample 9 is
    // added to sample 1.
    for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
    samples_.resize(length);
}

}  // namespace soundgen
