#pragma once

#include <string>

#include "SoundBuffer.h"

namespace soundgen {

/// Writes a buffer as a mono 16-bit PCM WAV file.
class WavWriter {
public:
    /// False when the file cannot be written. Samples beyond [-1, 1] are clamped.
    static bool write(const std::string& path, const SoundBuffer& buffer);
};

}  // namespace soundgen
