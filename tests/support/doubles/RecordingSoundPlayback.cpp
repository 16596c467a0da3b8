/*
 * Logs volume changes and stops to the recorder shared with the sound that started the playback.
 */
#include "support/doubles/RecordingSoundPlayback.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "support/doubles/SoundRecorder.h"

namespace sound {

void RecordingSoundPlayback::setVolume(double volume) {
    // NaN is replaced first because clamp's comparisons would let it through; 1.5 becomes 1 and
    // NaN becomes 0.
    volume_ = std::clamp(std::isnan(volume) ? 0.0 : volume, 0.0, 1.0);
    std::ostringstream line;
    line << "volume " << name_ << " " << volume_;
    recorder_.write(line.str());
}

void RecordingSoundPlayback::stop() {
    // Stopping a finished or stopped playback does nothing.
    if (!playing_) return;
    playing_ = false;
    recorder_.write("stop " + name_);
}

}  // namespace sound
