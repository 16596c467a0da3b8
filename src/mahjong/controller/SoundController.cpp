/*
 * Turns sound events into one-shot effects and a single music playback. Both music handlers go
 * through playMusic, which replaces the playback held in musicChannel_, while muting and unmuting
 * only change its volume. The player's options are read at the moment of a call, so a changed
 * music option reaches running music when lostContext or recoverContext runs, or at the next
 * start.
 */
#include "mahjong/controller/SoundController.h"

#include "mahjong/event/SoundEvent.h"

const di::Handlers<SoundController>& SoundController::eventHandlers() {
    static const di::Handlers<SoundController> handlers{
        {DI_EVENT(SoundEvent, STAR_SOUND), &SoundController::playStarSound},
        {DI_EVENT(SoundEvent, LOBBY_MUSIC), &SoundController::playLobbyMusic},
        {DI_EVENT(SoundEvent, GAME_MUSIC), &SoundController::playGameMusic},
        {DI_EVENT(SoundEvent, STOP_MUSIC), &SoundController::stopMusic},
        {DI_EVENT(SoundEvent, MUSIC_SWITCHED_OFF), &SoundController::lostContext},
        {DI_EVENT(SoundEvent, MUSIC_SWITCHED_ON), &SoundController::recoverContext},
    };
    return handlers;
}

// An empty getSound must be caught here, because calling an empty std::function throws.
std::shared_ptr<sound::SoundAsset> SoundController::findSound(const std::string& name) const {
    return getSound ? getSound(name) : nullptr;
}

void SoundController::play(const std::string& name) {
    if (!soundOn()) return;
    if (auto sound = findSound(name)) sound->play(0, 1);
}

void SoundController::playStarSound(events::Event&) {
    play(STAR);
}

void SoundController::playLobbyMusic(events::Event&) {
    playMusic(LOBBY_MUSIC, false);
}

void SoundController::playGameMusic(events::Event&) {
    playMusic(GAME_MUSIC, true);
}

// The stopped playback stays in musicChannel_; a later recoverContext sets its volume but does not
// start it again.
void SoundController::stopMusic(events::Event&) {
    if (musicChannel_) musicChannel_->stop();
}

void SoundController::lostContext(events::Event&) {
    setMusicVolume(0);
}

void SoundController::recoverContext(events::Event&) {
    if (musicOn()) setMusicVolume(DEFAULT_MUSIC_VOLUME);
}

void SoundController::playMusic(const std::string& name, bool loop) {
    musicVolume_ = musicOn() ? DEFAULT_MUSIC_VOLUME : 0;
    if (musicChannel_) musicChannel_->stop();
    // The old music has already stopped, so an unknown name leaves silence and a null
    // musicChannel_.
    auto sound = findSound(name);
    musicChannel_ = sound ? sound->playMusic(0, loop ? LOOP_FOREVER : 1) : nullptr;
    setMusicVolume(musicVolume_);
}

void SoundController::setMusicVolume(double volume) {
    musicVolume_ = volume;
    if (musicChannel_) musicChannel_->setVolume(musicVolume_);
}
