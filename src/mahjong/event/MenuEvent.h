/*
 * Declares the menu request events from one X list, which EVENT_CONSTANTS expands inside the class
 * and which is undefined again at the end of the header.
 */
#pragma once

#include <any>
#include <string>
#include <utility>

#include "platform/events/Event.h"

// Name and string can differ: OPEN_GAME_CENTER has the type "show_game_center", so compare types
// through the constants.
#define MENU_EVENT_TYPES(X)                                   \
    X(SCREENS_AVAILABLE, "screens_available")                 \
    X(DIFFICULTY_SELECTED, "difficulty_selected")             \
    X(LEVEL_SELECTION_AVAILABLE, "level_selection_available") \
    X(LEVEL_SELECTED, "level_selected")                       \
    X(OPEN_GAME_CENTER, "show_game_center")                   \
    X(SHOW_MORE_GAMES, "show_more_games")

/// Requests from the menus to services outside the game. None carries a value.
class MenuEvent : public events::Event {
public:
    EVENT_CONSTANTS(MENU_EVENT_TYPES)

    explicit MenuEvent(std::string type, bool bubbles = false, std::any data = {})
        : events::Event(std::move(type), bubbles, std::move(data)) {}
};

#undef MENU_EVENT_TYPES
