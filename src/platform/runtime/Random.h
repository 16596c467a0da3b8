#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace testsupport {
struct PlatformState;
}

namespace runtime {

/// A source of uniform numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

/// 53 random bits per draw from a 64-bit Mersenne Twister: exactly uniform on a grid of 2^-53,
/// and never 1.
class MersenneRandomSource : public RandomSource {
public:
    MersenneRandomSource();  // seeded from the system's entropy
    explicit MersenneRandomSource(std::uint64_t seed) : engine_(seed) {}
    double next() override;

private:
    std::mt19937_64 engine_;
};

/// Hands out the given numbers in order and then starts over (tests).
class SequenceRandomSource : public RandomSource {
public:
    explicit SequenceRandomSource(std::vector<double> values) : values_(std::move(values)) {}
    double next() override;
    std::size_t drawn() const { return drawn_; }

private:
    std::vector<double> values_;
    std::size_t drawn_ = 0;
};

/// The process-wide uniform random source (the runtime's Math.random), freshly seeded per run
/// (tests fix every draw).
class Random {
public:
    /// The next number, always in [0, 1) whatever the source gives.
    static double next();
    /// floor(next() * n): an index from 0 to n - 1 (0 when n is 0).
    static std::size_t index(std::size_t n);

private:
    friend struct testsupport::PlatformState;
    /// Replaces the source; nullptr restores a freshly seeded default.
    static void setSource(std::shared_ptr<RandomSource> source);
    static RandomSource& source();
};

}  // namespace runtime
