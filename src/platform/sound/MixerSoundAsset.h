#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/sound/SoundAsset.h"

struct Mix_Chunk;

namespace sound {

/// A decoded sound in the mixer's own format. Effects play on any free channel of the
/// effects group at full volume, music on the reserved music channel. Destroying the asset
/// ends its playbacks: the registry that holds it decides how long its sounds can be heard.
class MixerSoundAsset : public SoundAsset {
public:
    /// Takes `chunk`. A null chunk is a sound read while no audio device was open: it keeps
    /// its length but never plays.
    MixerSoundAsset(Mix_Chunk* chunk, double lengthMs);
    ~MixerSoundAsset() override;
    MixerSoundAsset(const MixerSoundAsset&) = delete;
    MixerSoundAsset& operator=(const MixerSoundAsset&) = delete;

    std::shared_ptr<SoundPlayback> play(double startMs = 0, int loops = 1) override;
    std::shared_ptr<SoundPlayback> playMusic(double startMs = 0, int loops = 1) override;
    double lengthMs() const override { return lengthMs_; }

private:
    std::shared_ptr<SoundPlayback> startOn(int channel, double startMs, int loops);
    /// The sound from `startMs` on, sharing the samples; null past the end.
    Mix_Chunk* chunkFrom(double startMs);

    Mix_Chunk* chunk_;
    double lengthMs_;
    std::map<std::uint32_t, Mix_Chunk*> tails_;
};

}  // namespace sound
