/*
 * Both ways of playing go through the recorder's start(), differing only in the music flag that
 * sets volume and replaces earlier music.
 */
#include "support/doubles/RecordingSoundAsset.h"

#include "support/doubles/SoundRecorder.h"

namespace sound {

std::shared_ptr<SoundPlayback> RecordingSoundAsset::play(double startMs, int loops) {
    return recorder_.start(name_, startMs, loops, false);
}

std::shared_ptr<SoundPlayback> RecordingSoundAsset::playMusic(double startMs, int loops) {
    return recorder_.start(name_, startMs, loops, true);
}

}  // namespace sound
