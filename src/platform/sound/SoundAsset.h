#pragma once

// What the asset registry holds for a sound file and what playing one gives back.
//
// The registry (display layer) does not know how sounds are decoded or mixed: it asks a
// SoundLoader for each sound file it meets and keeps the SoundAsset under the file's name.
// The mixer layer (SDL2_mixer in the program, a recording stand-in in tests) implements both
// interfaces. A playback lives as long as someone holds it or it is still playing; stopping
// a finished or stopped playback does nothing. Music has a channel of its own: at most one
// music plays at a time, and effects never take its channel or its volume.

#include <functional>
#include <memory>
#include <string>

namespace sound {

class SoundPlayback {
public:
    virtual ~SoundPlayback() = default;
    /// 0 (silent) .. 1 (full); values outside are clamped.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
};

class SoundAsset {
public:
    virtual ~SoundAsset() = default;
    /// Starts a new playback at `startMs`, played `loops` times (1 = once); null when the
    /// sound cannot be played now (no free channel, no audio device).
    virtual std::shared_ptr<SoundPlayback> play(double startMs = 0, int loops = 1) = 0;
    /// As play, on the music channel: whatever music played there stops. The music starts
    /// silent (volume 0) until its volume is set, so it is never heard at a wrong level.
    virtual std::shared_ptr<SoundPlayback> playMusic(double startMs = 0, int loops = 1) {
        return play(startMs, loops);
    }
    virtual double lengthMs() const = 0;
};

/// Loads the sound file at `path`; null when it cannot be read or decoded.
using SoundLoader = std::function<std::shared_ptr<SoundAsset>(const std::string& path)>;

}  // namespace sound
