#pragma once

#include <string>

#include "platform/sound/SoundAsset.h"

namespace sound {

class SoundRecorder;

/// A sound of the recording stand-in: plays are written to its recorder's log.
class RecordingSoundAsset : public SoundAsset {
public:
    RecordingSoundAsset(SoundRecorder& recorder, std::string name, double lengthMs)
        : recorder_(recorder), name_(std::move(name)), lengthMs_(lengthMs) {}

    std::shared_ptr<SoundPlayback> play(double startMs = 0, int loops = 1) override;
    std::shared_ptr<SoundPlayback> playMusic(double startMs = 0, int loops = 1) override;
    double lengthMs() const override { return lengthMs_; }

private:
    SoundRecorder& recorder_;
    std::string name_;
    double lengthMs_;
};

}  // namespace sound
