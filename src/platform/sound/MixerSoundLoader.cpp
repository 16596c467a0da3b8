/*
 * Turns a sound file into an asset by one of two routes, chosen by whether the audio device is
 * open at that moment. Both routes measure the length in milliseconds, and both log a failure and
 * return null.
 */
#include "platform/sound/MixerSoundLoader.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/runtime/Console.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/MixerSoundAsset.h"

namespace sound {

namespace {

void logFailure(const std::string& path, const char* error) {
    runtime::Console::log("Sound", "cannot read " + path + ": " + error);
}

// Example: 176400 bytes of 16-bit stereo at 44100 Hz are 4 bytes a frame, so 44100 frames or 1000
// ms. A zero rate or format gives 0 instead of a division by zero.
double lengthMs(std::uint32_t bytes, int rate, Uint16 format, int channels) {
    double frameBytes = SDL_AUDIO_BITSIZE(format) / 8.0 * channels;
    return frameBytes > 0 && rate > 0 ? bytes / frameBytes / rate * 1000.0 : 0.0;
}

std::shared_ptr<SoundAsset> loadDecoded(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        logFailure(path, Mix_GetError());
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The mixer converts the samples to the device's format while loading, so the length must be
    // worked out from the device's format, not the file's.
    Mix_QuerySpec(&rate, &format, &channels);
    return std::make_shared<MixerSoundAsset>(chunk, lengthMs(chunk->alen, rate, format, channels));
}

std::shared_ptr<SoundAsset> loadSilent(const std::string& path) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &bytes)) {
        logFailure(path, SDL_GetError());
        return nullptr;
    }
    // Only the byte count was needed; the length below uses the file's own format, as nothing was
    // converted.
    SDL_FreeWAV(data);
    return std::make_shared<MixerSoundAsset>(
        nullptr, lengthMs(bytes, spec.freq, spec.format, spec.channels));
}

}  // namespace

std::shared_ptr<SoundAsset> MixerSoundLoader::load(const std::string& path) {
    return Mixer::isOpen() ? loadDecoded(path) : loadSilent(path);
}

}  // namespace sound
