/*
 * Draws numbers from one replaceable process-wide source and forces whatever it returns into [0,
 * 1), so index() can scale a draw safely to a position.
 */
#include "platform/runtime/Random.h"

#include <cmath>

namespace runtime {

MersenneRandomSource::MersenneRandomSource() {
    std::random_device device;
    std::seed_seq seq{device(), device(), device(), device()};
    engine_.seed(seq);
}

double MersenneRandomSource::next() {
    // The shift leaves 53 bits of a 64-bit draw, which a double holds exactly, so the largest
    // result stays below 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

double SequenceRandomSource::next() {
    if (values_.empty()) return 0;
    // Wraps around: with three values, the fourth draw gives the first again.
    double v = values_[drawn_ % values_.size()];
    ++drawn_;
    return v;
}

namespace {
std::shared_ptr<RandomSource>& current() {
    static std::shared_ptr<RandomSource> source = std::make_shared<MersenneRandomSource>();
    return source;
}
}  // namespace

double Random::next() {
    double v = current()->next();
    if (!(v >= 0)) return 0;  // also NaN
    if (v >= 1) return std::nextafter(1.0, 0.0);
    return v;
}

std::size_t Random::index(std::size_t n) {
    if (n == 0) return 0;
    auto i = static_cast<std::size_t>(next() * static_cast<double>(n));
    // For a very large n the product can round up to n itself.
    return i < n ? i : n - 1;
}

void Random::setSource(std::shared_ptr<RandomSource> source) {
    current() = source ? std::move(source) : std::make_shared<MersenneRandomSource>();
}

RandomSource& Random::source() {
    return *current();
}

}  // namespace runtime
