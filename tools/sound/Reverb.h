#pragma once

#include <cstddef>
#include <vector>

#include "SoundBuffer.h"

namespace soundgen {

/// A small room: parallel damped comb filters into series all-pass filters. Mixes `wet` of
/// the room into the dry signal.
class Reverb {
public:
    Reverb(double rate, double roomSize, double damping, double wet);

    void process(SoundBuffer& buffer);
    /// For a loop: the room is first filled by one pass over the loop, so the reverberation of
    /// the end already rings at the start.
    void processLooped(SoundBuffer& buffer);

private:
    struct Line {
        std::vector<double> data;
        std::size_t pos = 0;
        double store = 0;
    };
    double step(double x);
    double comb(Line& line, double x);
    static double allPass(Line& line, double x);

    std::vector<Line> combs_;
    std::vector<Line> allPasses_;
    double feedback_;
    double damping_;
    double wet_;
};

}  // namespace soundgen
