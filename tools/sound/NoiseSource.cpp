/*
 * Steps a 32-bit xorshift state and scales it to each range; zero would map to itself forever, so
 * the state must start non-zero.
 */
#include "NoiseSource.h"

namespace soundgen {

std::uint32_t NoiseSource::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double NoiseSource::unit() {
    return next() / 4294967296.0;
}

double NoiseSource::white() {
    return unit() * 2.0 - 1.0;
}

int NoiseSource::below(int count) {
    return count <= 1 ? 0 : static_cast<int>(unit() * count);
}

}  // namespace soundgen
