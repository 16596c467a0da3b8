#pragma once

#include <functional>
#include <memory>
#include <string>

#include "mahjong/model/game/PlayerInfo.h"
#include "platform/di/Handler.h"
#include "platform/events/Event.h"
#include "platform/sound/SoundAsset.h"

/// Plays the game's sound effects by name and its two pieces of music.
///
/// Effects play once, at full volume, only while the player's sound option is on. Music is
/// always started, at volume 0 while the music option is off, so switching music on makes the
/// same playback audible where it has got to. Starting one music stops the other.
class SoundController {
public:
    static constexpr const char* BUTTON = "botao";
    static constexpr const char* HINT = "dica";
    static constexpr const char* HIGHLIGHT = "highlight";
    static constexpr const char* ICE = "ice";
    static constexpr const char* MATCH_PIECE = "wood_stick_hit_log_soft";
    static constexpr const char* UNDO = "undo";
    static constexpr const char* STAR = "estrela2";
    static constexpr const char* CLOSE_POPUP = "closePopup";
    static constexpr const char* OPEN_POPUP = "openPopup";
    static constexpr const char* WIN = "win";
    static constexpr const char* LOBBY_MUSIC = "lobby";
    static constexpr const char* GAME_MUSIC = "game";

    /// The music volume while music is on.
    static constexpr double DEFAULT_MUSIC_VOLUME = 0.15;
    /// The loop count of the game music: 2^27 - 1 plays, for ever in practice.
    static constexpr int LOOP_FOREVER = 134217727;

    /// Finds a sound of the asset registry by name; null when it holds none.
    using SoundSource = std::function<std::shared_ptr<sound::SoundAsset>(const std::string&)>;

    /// Injected under the id "playerInfo"; without it nothing is heard.
    std::shared_ptr<PlayerInfo> playerInfo;
    SoundSource getSound;

    static const di::Handlers<SoundController>& eventHandlers();

    SoundController() = default;
    virtual ~SoundController() = default;
    SoundController(const SoundController&) = delete;
    SoundController& operator=(const SoundController&) = delete;

    /// Plays the sound once from its start if the sound option is on and the sound exists.
    virtual void play(const std::string& name);

    void playStarSound(events::Event& event);
    void playLobbyMusic(events::Event& event);
    void playGameMusic(events::Event& event);
    void stopMusic(events::Event& event);
    /// Silences the music (app suspended, music switched off); it keeps playing.
    void lostContext(events::Event& event);
    /// Makes the music audible again if the music option is on.
    void recoverContext(events::Event& event);

    double musicVolume() const { return musicVolume_; }
    /// The music started last, if its start gave a playback.
    const std::shared_ptr<sound::SoundPlayback>& musicChannel() const { return musicChannel_; }

private:
    void playMusic(const std::string& name, bool loop);
    void setMusicVolume(double volume);
    std::shared_ptr<sound::SoundAsset> findSound(const std::string& name) const;
    bool soundOn() const { return playerInfo && playerInfo->soundOn(); }
    bool musicOn() const { return playerInfo && playerInfo->musicOn(); }

    double musicVolume_ = DEFAULT_MUSIC_VOLUME;
    std::shared_ptr<sound::SoundPlayback> musicChannel_;
};
