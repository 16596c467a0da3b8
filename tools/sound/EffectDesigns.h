#pragma once

#include <string>
#include <vector>

#include "SoundBuffer.h"

namespace soundgen {

/// The game's sound effects, each a short mono buffer at `RATE`.
class EffectDesigns {
public:
    static constexpr double RATE = 44100;

    struct Effect {
        std::string name;
        SoundBuffer sound;
    };

    /// The button sound, needed with the lobby.
    static Effect button();
    /// Every other effect, in the order of the sound table.
    static std::vector<Effect> gameEffects();

private:
    static SoundBuffer hint();
    static SoundBuffer highlight();
    static SoundBuffer ice();
    static SoundBuffer matchPiece();
    static SoundBuffer undo();
    static SoundBuffer star();
    static SoundBuffer closePopup();
    static SoundBuffer openPopup();
    static SoundBuffer win();
    /// Room, gentle top cut and level shared by every effect.
    static SoundBuffer finish(SoundBuffer sound, double room, double peak);
};

}  // namespace soundgen
