/*
 * Keeps one sound per name and logs each play that starts. Sounds and playbacks refer back to the
 * recorder, so it must outlive any use of them.
 */
#include "support/doubles/SoundRecorder.h"

#include <filesystem>
#include <sstream>

#include "support/doubles/RecordingSoundAsset.h"
#include "support/doubles/RecordingSoundPlayback.h"

namespace sound {

std::shared_ptr<SoundAsset> SoundRecorder::add(const std::string& name, double lengthMs) {
    auto& slot = sounds_[name];
    // A name added again keeps its first sound and length.
    if (!slot) slot = std::make_shared<RecordingSoundAsset>(*this, name, lengthMs);
    return slot;
}

std::shared_ptr<SoundAsset> SoundRecorder::getSound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : it->second;
}

SoundLoader SoundRecorder::loader() {
    return [this](const std::string& path) {
        // Folder and extension are dropped, so a/click.mp3 and b/click.ogg share the sound click.
        return add(std::filesystem::path(path).stem().string());
    };
}

std::shared_ptr<RecordingSoundPlayback> SoundRecorder::lastPlayback() const {
    return playbacks.empty() ? nullptr : playbacks.back();
}

std::shared_ptr<SoundPlayback> SoundRecorder::start(const std::string& name, double startMs,
                                                    int loops, bool music) {
    if (!deviceAvailable) return nullptr;
    std::ostringstream line;
    line << (music ? "music " : "play ") << name << " x" << loops;
    if (startMs != 0) line << " @" << startMs;
    write(line.str());
    if (music) {
        // The earlier music ends through finish(), so no stop line is logged for it.
        if (auto previous = music_.lock()) previous->finish();
    }
    // Music starts at volume 0 and is not audible until setVolume raises it.
    auto playback = std::make_shared<RecordingSoundPlayback>(*this, name, music ? 0.0 : 1.0);
    playbacks.push_back(playback);
    if (music) music_ = playback;
    return playback;
}

}  // namespace sound
