#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

/// Mono samples at a fixed rate, nominally in [-1, 1].
class SoundBuffer {
public:
    SoundBuffer(double rate, double seconds);

    double rate() const { return rate_; }
    std::size_t size() const { return samples_.size(); }
    double seconds() const { return samples_.size() / rate_; }
    std::size_t indexAt(double seconds) const;

    double& operator[](std::size_t i) { return samples_[i]; }
    double operator[](std::size_t i) const { return samples_[i]; }
    std::vector<double>& samples() { return samples_; }
    const std::vector<double>& samples() const { return samples_; }

    /// Mixes `voice` in from `atSeconds`; what runs past the end is dropped.
    void mix(const SoundBuffer& voice, double atSeconds = 0, double gain = 1.0);
    void scale(double gain);
    double peak() const;
    /// Scales so that the loudest sample is `target`; silence stays silence.
    void normalize(double target);
    /// Linear fade to zero over the last `seconds`.
    void fadeOut(double seconds);
    /// Linear fade from zero over the first `seconds`.
    void fadeIn(double seconds);
    /// Folds everything from `length` on back onto the start and keeps `length` samples, so a
    /// piece rendered with its ringing tail loops without a break.
    void wrapTail(std::size_t length);

private:
    double rate_;
    std::vector<double> samples_;
};

}  // namespace soundgen
