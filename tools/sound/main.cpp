// Writes the game's sounds: "lobby-sound" (the lobby music and the button) and "sounds" (every
// other effect and the game music), as mono 16-bit WAV files.
//
// usage: soundgen --out <asset dir>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "EffectDesigns.h"
#include "MusicComposer.h"
#include "WavWriter.h"

namespace {

bool save(const std::filesystem::path& dir, const std::string& name,
          const soundgen::SoundBuffer& sound) {
    auto path = dir / (name + ".wav");
    if (soundgen::WavWriter::write(path.string(), sound)) return true;
    std::cerr << "soundgen: cannot write " << path << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || std::strcmp(argv[1], "--out") != 0) {
        std::cerr << "usage: soundgen --out <asset dir>\n";
        return 2;
    }
    std::filesystem::path out = argv[2];
    auto lobbyDir = out / "lobby-sound";
    auto soundsDir = out / "sounds";
    std::error_code ec;
    std::filesystem::create_directories(lobbyDir, ec);
    std::filesystem::create_directories(soundsDir, ec);

    bool ok = save(lobbyDir, "lobby", soundgen::MusicComposer::lobby());
    auto button = soundgen::EffectDesigns::button();
    ok = save(lobbyDir, button.name, button.sound) && ok;
    for (const auto& effect : soundgen::EffectDesigns::gameEffects()) {
        ok = save(soundsDir, effect.name, effect.sound) && ok;
    }
    ok = save(soundsDir, "game", soundgen::MusicComposer::game()) && ok;
    return ok ? 0 : 1;
}
