#pragma once

// The audio device, opened once for the whole program on SDL2_mixer.
//
// Channel 0 is reserved for music; the other channels form the effects group, so an effect
// can never take the music's channel or inherit its volume. Every play claims its channel
// with a fresh serial number: a playback acts on its channel only while the serial is still
// its own, so an old handle never changes a sound that later reused the channel.
// Without an audio device (or with SDL's dummy driver failing) open() reports false and
// every play gives no playback, and that is logged as one line: the sound servers are tried
// before the raw device, and the ALSA library's own error printing is silenced.

#include <cstdint>
#include <string>

namespace sound {

class Mixer {
public:
    static constexpr int CHANNELS = 16;
    static constexpr int MUSIC_CHANNEL = 0;
    static constexpr int OUTPUT_RATE = 44100;

    /// Opens the device on the first call; true when audio is available. Failures are logged.
    static bool open();
    /// Stops every sound and closes the device; nothing happens when it is not open.
    static void close();
    static bool isOpen();

    /// A free channel of the effects group, or -1 when every one is busy.
    static int freeEffectChannel();
    /// Marks `channel` as taken by a new playback and gives that playback's serial.
    static std::uint64_t claim(int channel);
    /// Whether `serial` still holds `channel`.
    static bool owns(int channel, std::uint64_t serial);

    /// The audio drivers SDL tries, in order, unless the user chose some (`chosen`, the
    /// SDL_AUDIODRIVER setting, may be null): the quiet sound servers before the raw device.
    static std::string audioDrivers(const char* chosen);
};

}  // namespace sound
