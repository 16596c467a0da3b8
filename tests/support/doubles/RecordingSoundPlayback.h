#pragma once

#include <string>

#include "platform/sound/SoundAsset.h"

namespace sound {

class SoundRecorder;

/// A playback of the recording stand-in: plays until stopped or finished by the test.
class RecordingSoundPlayback : public SoundPlayback {
public:
    RecordingSoundPlayback(SoundRecorder& recorder, std::string name, double volume)
        : recorder_(recorder), name_(std::move(name)), volume_(volume) {}

    void setVolume(double volume) override;
    double volume() const override { return volume_; }
    void stop() override;
    bool playing() const override { return playing_; }

    /// Ends the sound as if it had played through (nothing is logged).
    void finish() { playing_ = false; }
    const std::string& name() const { return name_; }
    /// Whether it can be heard: playing at a volume above 0.
    bool audible() const { return playing_ && volume_ > 0; }

private:
    SoundRecorder& recorder_;
    std::string name_;
    double volume_;
    bool playing_ = true;
};

}  // namespace sound
