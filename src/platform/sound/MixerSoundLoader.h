#pragma once

#include <memory>
#include <string>

#include "platform/sound/SoundAsset.h"

namespace sound {

/// Reads sound files (WAV; OGG too while a device is open) for the asset registry.
class MixerSoundLoader {
public:
    /// Null, with a log line, when the file cannot be read or decoded. Without an open audio
    /// device a readable WAV still gives an asset, one that never plays.
    static std::shared_ptr<SoundAsset> load(const std::string& path);
    static SoundLoader loader() { return &MixerSoundLoader::load; }
};

}  // namespace sound
