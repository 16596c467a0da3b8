#pragma once

// A stand-in for the mixer in tests: sounds are registered by name, nothing is heard, and
// every play, volume change and stop is written to a log, one line each:
//   "play <name> x<loops>"  "music <name> x<loops>"  "volume <name> <volume>"  "stop <name>"
// (a start other than 0 adds " @<ms>" to the play lines). Like the real mixer, music starts
// at volume 0 and a new music ends the one before it without a "stop" line; a playback never
// ends by itself:
// tests end it with RecordingSoundPlayback::finish().

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/sound/SoundAsset.h"

namespace sound {

class RecordingSoundAsset;
class RecordingSoundPlayback;

class SoundRecorder {
public:
    SoundRecorder() = default;
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    /// Registers (or returns) the sound `name`.
    std::shared_ptr<SoundAsset> add(const std::string& name, double lengthMs = 1000);
    /// The registered sound, or null.
    std::shared_ptr<SoundAsset> getSound(const std::string& name) const;
    /// A loader that registers each path under its file name without extension. The
    /// recorder must outlive it.
    SoundLoader loader();

    /// False: behave as without an audio device (plays give no playback, nothing logged).
    bool deviceAvailable = true;

    std::vector<std::string> log;
    /// Every playback ever started, oldest first.
    std::vector<std::shared_ptr<RecordingSoundPlayback>> playbacks;
    std::shared_ptr<RecordingSoundPlayback> lastPlayback() const;

    // Used by the recording asset and playback.
    std::shared_ptr<SoundPlayback> start(const std::string& name, double startMs, int loops,
                                         bool music);
    void write(std::string line) { log.push_back(std::move(line)); }

private:
    std::map<std::string, std::shared_ptr<RecordingSoundAsset>> sounds_;
    std::weak_ptr<RecordingSoundPlayback> music_;
};

}  // namespace sound
