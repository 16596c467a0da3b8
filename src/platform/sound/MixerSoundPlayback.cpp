/*
 * Controls one started sound through its channel, checking before each mixer call that the channel
 * is still its own.
 */
#include "platform/sound/MixerSoundPlayback.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sound/Mixer.h"

namespace sound {

bool MixerSoundPlayback::ownsChannel() const {
    return !stopped_ && Mixer::owns(channel_, serial_);
}

void MixerSoundPlayback::setVolume(double volume) {
    // NaN would pass through clamp unchanged, so it is made 0 first. The value is kept even when
    // the channel is lost; 0.5 becomes mixer volume 64 of 128.
    volume_ = std::clamp(std::isnan(volume) ? 0.0 : volume, 0.0, 1.0);
    if (ownsChannel()) {
        Mix_Volume(channel_, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
    }
}

void MixerSoundPlayback::stop() {
    if (ownsChannel()) Mix_HaltChannel(channel_);
    stopped_ = true;
}

bool MixerSoundPlayback::playing() const {
    return ownsChannel() && Mix_Playing(channel_) != 0;
}

}  // namespace sound
