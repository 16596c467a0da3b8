#include "platform/sound/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <string>

#include "platform/runtime/Console.h"

namespace sound {

namespace {

constexpr std::string_view kLogTag = "Sound";

constexpr int kEffectsGroup = 1;
constexpr int kChunkSamples = 1024;

bool gOpen = false;
std::uint64_t gNextSerial = 1;
std::array<std::uint64_t, Mixer::CHANNELS> gOwners{};

/// What the ALSA library prints on its own when it finds no card (several lines a start).
extern "C" void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Silences the ALSA library's error printing when the library is there. It is loaded at run
/// time, as SDL loads it, so the game gets no link dependency on it; it stays loaded, so the
/// handler stays in place for SDL's use of the same library.
void silenceAlsa() {
    static bool done = false;
    if (done) return;
    done = true;
    void* alsa = SDL_LoadObject("libasound.so.2");
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    auto set = reinterpret_cast<SetHandler>(SDL_LoadFunction(alsa, "snd_lib_error_set_handler"));
    if (set) set(&ignoreAlsaError);
}

bool validChannel(int channel) {
    return channel >= 0 && channel < Mixer::CHANNELS;
}

}  // namespace

std::string Mixer::audioDrivers(const char* chosen) {
    if (chosen && *chosen) return chosen;
    return "pipewire,pulseaudio,alsa,jack,sndio,oss";
}

bool Mixer::open() {
    if (gOpen) return true;
    const std::string drivers = audioDrivers(SDL_GetHint(SDL_HINT_AUDIODRIVER));
    SDL_SetHint(SDL_HINT_AUDIODRIVER, drivers.c_str());
    silenceAlsa();
    SDL_ClearError();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        runtime::Console::log(kLogTag, std::string("no audio: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(OUTPUT_RATE, MIX_DEFAULT_FORMAT, 2, kChunkSamples) != 0) {
        runtime::Console::log(kLogTag, std::string("no audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(1);
    Mix_GroupChannels(MUSIC_CHANNEL + 1, CHANNELS - 1, kEffectsGroup);
    gOwners.fill(0);
    gOpen = true;
    return true;
}

void Mixer::close() {
    if (!gOpen) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOwners.fill(0);
    gOpen = false;
}

bool Mixer::isOpen() {
    return gOpen;
}

int Mixer::freeEffectChannel() {
    return gOpen ? Mix_GroupAvailable(kEffectsGroup) : -1;
}

std::uint64_t Mixer::claim(int channel) {
    if (!validChannel(channel)) return 0;
    gOwners[channel] = gNextSerial++;
    return gOwners[channel];
}

bool Mixer::owns(int channel, std::uint64_t serial) {
    return gOpen && validChannel(channel) && serial != 0 && gOwners[channel] == serial;
}

}  // namespace sound
