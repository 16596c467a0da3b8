#pragma once

#include <cstdint>

namespace soundgen {

/// A small deterministic noise and choice source, so every build writes the same files.
class NoiseSource {
public:
    explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

    /// Uniform in [-1, 1).
    double white();
    /// Uniform in [0, 1).
    double unit();
    /// Uniform integer in [0, count).
    int below(int count);

private:
    std::uint32_t next();
    std::uint32_t state_;
};

}  // namespace soundgen
