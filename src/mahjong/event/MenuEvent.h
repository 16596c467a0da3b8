#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Event.h"

/// Requests from the menus to services outside the game.
class MenuEvent : public display::Event {
  public:
    static constexpr const char* SCREENS_AVAILABLE = "screens_available";
    static constexpr const char* DIFFICULTY_SELECTED = "difficulty_selected";
    static constexpr const char* LEVEL_SELECTION_AVAILABLE = "level_selection_available";
    static constexpr const char* LEVEL_SELECTED = "level_selected";
    static constexpr const char* OPEN_GAME_CENTER = "show_game_center";
    static constexpr const char* SHOW_MORE_GAMES = "show_more_games";

    explicit MenuEvent(std::string type, bool bubbles = false, std::any data = {})
        : display::Event(std::move(type), bubbles, std::move(data)) {}

    /// (constant name, type string) of every constant above, in declaration order.
    static const std::vector<std::pair<std::string_view, std::string_view>>& constants() {
        static const std::vector<std::pair<std::string_view, std::string_view>> table{
            {"SCREENS_AVAILABLE", SCREENS_AVAILABLE},
            {"DIFFICULTY_SELECTED", DIFFICULTY_SELECTED},
            {"LEVEL_SELECTION_AVAILABLE", LEVEL_SELECTION_AVAILABLE},
            {"LEVEL_SELECTED", LEVEL_SELECTED},
            {"OPEN_GAME_CENTER", OPEN_GAME_CENTER},
            {"SHOW_MORE_GAMES", SHOW_MORE_GAMES},
        };
        return table;
    }
};
