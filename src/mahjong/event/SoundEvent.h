#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Event.h"

/// Requests to the music and sound player.
class SoundEvent : public display::Event {
  public:
    static constexpr const char* STAR_SOUND = "starSound";
    static constexpr const char* LOBBY_MUSIC = "lobbyMusic";
    static constexpr const char* GAME_MUSIC = "gameMusic";
    static constexpr const char* STOP_MUSIC = "stopMusic";
    static constexpr const char* MUSIC_SWITCHED_OFF = "musicSwitchedOff";
    static constexpr const char* MUSIC_SWITCHED_ON = "musicSwitchedOn";
    static constexpr const char* UNDO_SOUND = "undoSound";
    static constexpr const char* HINT_SOUND = "hintSound";

    explicit SoundEvent(std::string type, bool bubbles = false, std::any data = {})
        : display::Event(std::move(type), bubbles, std::move(data)) {}

    /// (constant name, type string) of every constant above, in declaration order.
    static const std::vector<std::pair<std::string_view, std::string_view>>& constants() {
        static const std::vector<std::pair<std::string_view, std::string_view>> table{
            {"STAR_SOUND", STAR_SOUND},
            {"LOBBY_MUSIC", LOBBY_MUSIC},
            {"GAME_MUSIC", GAME_MUSIC},
            {"STOP_MUSIC", STOP_MUSIC},
            {"MUSIC_SWITCHED_OFF", MUSIC_SWITCHED_OFF},
            {"MUSIC_SWITCHED_ON", MUSIC_SWITCHED_ON},
            {"UNDO_SOUND", UNDO_SOUND},
            {"HINT_SOUND", HINT_SOUND},
        };
        return table;
    }
};
