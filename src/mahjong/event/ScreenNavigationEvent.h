#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Event.h"

/// Requests to change the screen or to open or close a popup.
class ScreenNavigationEvent : public display::Event {
  public:
    // data: true on the start-up path (no transition, background kept)
    static constexpr const char* NAVIGATE_TO_HOME = "navigate_to_home";
    static constexpr const char* NAVIGATE_TO_DIFFICULTY_SELECTION =
        "navigate_to_difficulty_selection";
    static constexpr const char* NAVIGATE_TO_LEVEL_SELECTION = "navigate_to_level_selection";
    static constexpr const char* NAVIGATE_TO_GAME = "navigate_to_game";
    static constexpr const char* NAVIGATE_TO_INFO = "navigate_to_info";
    static constexpr const char* BACK_TO_INFO = "back_to_info";
    static constexpr const char* NAVIGATE_TO_HELP = "navigate_to_help";
    static constexpr const char* NAVIGATE_TO_FEEDBACK = "navigate_to_feedback";
    static constexpr const char* REMOVE_FEEDBACK_SCREEN = "removeFeedback";
    static constexpr const char* BACK_TO_DIFFICULTY_SELECTION = "back_to_difficulty_selection";
    // data: false when sent from a popup
    static constexpr const char* BACK_TO_LEVEL_SELECTION = "back_to_level_selection";
    static constexpr const char* NAVIGATE_TO_POPUP_MENU = "navigate_to_popup_menu";
    static constexpr const char* REMOVE_POPUP_MENU = "remove_popup_menu";
    static constexpr const char* NAVIGATE_TO_POPUP_WIN = "navigate_to_popup_win";
    static constexpr const char* REMOVE_POPUP_WIN = "remove_popup_win";
    static constexpr const char* NAVIGATE_TO_POPUP_AGE = "navigate_to_popup_age";
    static constexpr const char* REMOVE_POPUP_AGE = "remove_popup_age";
    static constexpr const char* NAVIGATE_TO_POPUP_GENDER = "navigate_to_popup_gender";
    static constexpr const char* REMOVE_POPUP_GENDER = "remove_popup_gender";
    static constexpr const char* NAVIGATE_TO_POPUP_SHUFFLE = "navigateToPopupShuffle";
    static constexpr const char* REMOVE_POPUP_SHUFFLE = "removePopupShuffle";
    static constexpr const char* NAVIGATE_TO_ZOOM_TUTORIAL = "navigate_to_zoom_tutorial";
    static constexpr const char* REMOVE_ZOOM_TUTORIAL = "remove_zoom_tutorial";
    static constexpr const char* HANDLE_LOST_CONTEXT = "handle_lost_context";
    static constexpr const char* HANDLE_RECREATED_CONTEXT = "handle_recreated_context";

    explicit ScreenNavigationEvent(std::string type, bool bubbles = false, std::any data = {})
        : display::Event(std::move(type), bubbles, std::move(data)) {}

    /// (constant name, type string) of every constant above, in declaration order.
    static const std::vector<std::pair<std::string_view, std::string_view>>& constants() {
        static const std::vector<std::pair<std::string_view, std::string_view>> table{
            {"NAVIGATE_TO_HOME", NAVIGATE_TO_HOME},
            {"NAVIGATE_TO_DIFFICULTY_SELECTION", NAVIGATE_TO_DIFFICULTY_SELECTION},
            {"NAVIGATE_TO_LEVEL_SELECTION", NAVIGATE_TO_LEVEL_SELECTION},
            {"NAVIGATE_TO_GAME", NAVIGATE_TO_GAME},
            {"NAVIGATE_TO_INFO", NAVIGATE_TO_INFO},
            {"BACK_TO_INFO", BACK_TO_INFO},
            {"NAVIGATE_TO_HELP", NAVIGATE_TO_HELP},
            {"NAVIGATE_TO_FEEDBACK", NAVIGATE_TO_FEEDBACK},
            {"REMOVE_FEEDBACK_SCREEN", REMOVE_FEEDBACK_SCREEN},
            {"BACK_TO_DIFFICULTY_SELECTION", BACK_TO_DIFFICULTY_SELECTION},
            {"BACK_TO_LEVEL_SELECTION", BACK_TO_LEVEL_SELECTION},
            {"NAVIGATE_TO_POPUP_MENU", NAVIGATE_TO_POPUP_MENU},
            {"REMOVE_POPUP_MENU", REMOVE_POPUP_MENU},
            {"NAVIGATE_TO_POPUP_WIN", NAVIGATE_TO_POPUP_WIN},
            {"REMOVE_POPUP_WIN", REMOVE_POPUP_WIN},
            {"NAVIGATE_TO_POPUP_AGE", NAVIGATE_TO_POPUP_AGE},
            {"REMOVE_POPUP_AGE", REMOVE_POPUP_AGE},
            {"NAVIGATE_TO_POPUP_GENDER", NAVIGATE_TO_POPUP_GENDER},
            {"REMOVE_POPUP_GENDER", REMOVE_POPUP_GENDER},
            {"NAVIGATE_TO_POPUP_SHUFFLE", NAVIGATE_TO_POPUP_SHUFFLE},
            {"REMOVE_POPUP_SHUFFLE", REMOVE_POPUP_SHUFFLE},
            {"NAVIGATE_TO_ZOOM_TUTORIAL", NAVIGATE_TO_ZOOM_TUTORIAL},
            {"REMOVE_ZOOM_TUTORIAL", REMOVE_ZOOM_TUTORIAL},
            {"HANDLE_LOST_CONTEXT", HANDLE_LOST_CONTEXT},
            {"HANDLE_RECREATED_CONTEXT", HANDLE_RECREATED_CONTEXT},
        };
        return table;
    }
};
