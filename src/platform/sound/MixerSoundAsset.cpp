#include "platform/sound/MixerSoundAsset.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sound/Mixer.h"
#include "platform/sound/MixerSoundPlayback.h"

namespace sound {

namespace {

/// Bytes per sample frame and frames per second of the open device; 0 when it is closed.
std::uint32_t deviceFrameBytes(int& rate) {
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) return 0;
    return static_cast<std::uint32_t>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
}

}  // namespace

MixerSoundAsset::MixerSoundAsset(Mix_Chunk* chunk, double lengthMs)
    : chunk_(chunk), lengthMs_(lengthMs) {}

MixerSoundAsset::~MixerSoundAsset() {
    for (auto& [offset, tail] : tails_) Mix_FreeChunk(tail);
    if (chunk_) Mix_FreeChunk(chunk_);
}

std::shared_ptr<SoundPlayback> MixerSoundAsset::play(double startMs, int loops) {
    int channel = Mixer::freeEffectChannel();
    if (channel < 0) return nullptr;
    return startOn(channel, startMs, loops);
}

std::shared_ptr<SoundPlayback> MixerSoundAsset::playMusic(double startMs, int loops) {
    return startOn(Mixer::MUSIC_CHANNEL, startMs, loops);
}

std::shared_ptr<SoundPlayback> MixerSoundAsset::startOn(int channel, double startMs, int loops) {
    if (!chunk_ || !Mixer::isOpen()) return nullptr;
    Mix_Chunk* chunk = chunkFrom(startMs);
    if (!chunk) return nullptr;
    // Whatever played on the channel before may have left its volume there: an effect starts
    // at full volume, music silent until its owner sets the volume it wants.
    double volume = channel == Mixer::MUSIC_CHANNEL ? 0.0 : 1.0;
    Mix_HaltChannel(channel);
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    if (Mix_PlayChannel(channel, chunk, std::max(1, loops) - 1) < 0) return nullptr;
    return std::make_shared<MixerSoundPlayback>(channel, Mixer::claim(channel), volume);
}

Mix_Chunk* MixerSoundAsset::chunkFrom(double startMs) {
    if (!(startMs > 0)) return chunk_;
    int rate = 0;
    std::uint32_t frameBytes = deviceFrameBytes(rate);
    if (frameBytes == 0) return nullptr;
    double frames = std::floor(startMs / 1000.0 * rate);
    if (frames >= static_cast<double>(chunk_->alen / frameBytes)) return nullptr;
    auto offset = static_cast<std::uint32_t>(frames) * frameBytes;
    auto& tail = tails_[offset];
    if (!tail) tail = Mix_QuickLoad_RAW(chunk_->abuf + offset, chunk_->alen - offset);
    return tail;
}

}  // namespace sound
