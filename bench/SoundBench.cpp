// Loading the sound folders through the mixer, as the asset queues do: the lobby folder is
// on the start-up path, the effects folder loads later behind the game screen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sound/Mixer.h"
#include "platform/sound/MixerSoundLoader.h"

namespace {

void loadFolder(benchmark::State& state, const char* folder) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!sound::Mixer::open()) {
        state.SkipWithError("no audio device");
        return;
    }
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(MAHJONG_DEFAULT_ASSET_DIR) / folder)) {
        if (entry.path().extension() == ".wav") paths.push_back(entry.path().string());
    }
    for (auto _ : state) {
        for (const auto& p : paths) benchmark::DoNotOptimize(sound::MixerSoundLoader::load(p));
    }
    state.counters["files"] = static_cast<double>(paths.size());
    sound::Mixer::close();
}

void BM_LoadLobbySounds(benchmark::State& state) {
    loadFolder(state, "lobby-sound");
}
void BM_LoadGameSounds(benchmark::State& state) {
    loadFolder(state, "sounds");
}

/// Opening is on the start-up path; closing (which waits for the audio thread) is not timed.
void BM_OpenMixer(benchmark::State& state) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sound::Mixer::open());
        state.PauseTiming();
        sound::Mixer::close();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_LoadLobbySounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGameSounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMixer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
