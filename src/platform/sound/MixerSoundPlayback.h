#pragma once

#include <cstdint>

#include "platform/sound/SoundAsset.h"

namespace sound {

/// One sound playing on one mixer channel. Acts on the channel only while it still owns it.
class MixerSoundPlayback : public SoundPlayback {
public:
    MixerSoundPlayback(int channel, std::uint64_t serial, double volume)
        : channel_(channel), serial_(serial), volume_(volume) {}

    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void stop() override;
    bool playing() const override;

    int channel() const { return channel_; }

private:
    bool ownsChannel() const;

    int channel_;
    std::uint64_t serial_;
    double volume_;
    bool stopped_ = false;
};

}  // namespace sound
