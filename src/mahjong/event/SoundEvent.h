/*
 * Builds the sound event names from one X-macro list, where each entry pairs a constant with its
 * string. EVENT_CONSTANTS expands that list inside the class, so a new request needs only a new
 * entry there.
 */
#pragma once

#include <any>
#include <string>
#include <utility>

#include "platform/events/Event.h"

#define SOUND_EVENT_TYPES(X)                  \
    X(STAR_SOUND, "starSound")                \
    X(LOBBY_MUSIC, "lobbyMusic")              \
    X(GAME_MUSIC, "gameMusic")                \
    X(STOP_MUSIC, "stopMusic")                \
    X(MUSIC_SWITCHED_OFF, "musicSwitchedOff") \
    X(MUSIC_SWITCHED_ON, "musicSwitchedOn")   \
    X(UNDO_SOUND, "undoSound")                \
    X(HINT_SOUND, "hintSound")

/// Requests to the music and sound player. None carries a value.
class SoundEvent : public events::Event {
public:
    // Must expand before the #undef below, which keeps the list from reaching files that include
    // this header.
    EVENT_CONSTANTS(SOUND_EVENT_TYPES)

    explicit SoundEvent(std::string type, bool bubbles = false, std::any data = {})
        : events::Event(std::move(type), bubbles, std::move(data)) {}
};

#undef SOUND_EVENT_TYPES
