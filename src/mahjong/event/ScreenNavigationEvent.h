/*
 * Declares the navigation requests as one X list of constant names and type strings, expanded into
 * the class by EVENT_CONSTANTS. Two aliases tie a constant to the bool it may carry. The name
 * lookup in resolveEventConstant reads the same constants through constants(), so an entry added
 * to the list needs no second registration there.
 */
#pragma once

#include <any>
#include <string>
#include <utility>

#include "platform/events/Event.h"

// The strings follow no single pattern: most are snake_case, but REMOVE_FEEDBACK_SCREEN is
// "removeFeedback" and the shuffle popup uses camelCase. Don't derive a string from its constant's
// name. Going to a screen and going back to it are separate types, so each can have its own
// handler.
#define SCREEN_NAVIGATION_EVENT_TYPES(X)                                    \
    X(NAVIGATE_TO_HOME, "navigate_to_home")                                 \
    X(NAVIGATE_TO_DIFFICULTY_SELECTION, "navigate_to_difficulty_selection") \
    X(NAVIGATE_TO_LEVEL_SELECTION, "navigate_to_level_selection")           \
    X(NAVIGATE_TO_GAME, "navigate_to_game")                                 \
    X(NAVIGATE_TO_INFO, "navigate_to_info")                                 \
    X(BACK_TO_INFO, "back_to_info")                                         \
    X(NAVIGATE_TO_HELP, "navigate_to_help")                                 \
    X(NAVIGATE_TO_FEEDBACK, "navigate_to_feedback")                         \
    X(REMOVE_FEEDBACK_SCREEN, "removeFeedback")                             \
    X(BACK_TO_DIFFICULTY_SELECTION, "back_to_difficulty_selection")         \
    X(BACK_TO_LEVEL_SELECTION, "back_to_level_selection")                   \
    X(NAVIGATE_TO_POPUP_MENU, "navigate_to_popup_menu")                     \
    X(REMOVE_POPUP_MENU, "remove_popup_menu")                               \
    X(NAVIGATE_TO_POPUP_WIN, "navigate_to_popup_win")                       \
    X(REMOVE_POPUP_WIN, "remove_popup_win")                                 \
    X(NAVIGATE_TO_POPUP_AGE, "navigate_to_popup_age")                       \
    X(REMOVE_POPUP_AGE, "remove_popup_age")                                 \
    X(NAVIGATE_TO_POPUP_GENDER, "navigate_to_popup_gender")                 \
    X(REMOVE_POPUP_GENDER, "remove_popup_gender")                           \
    X(NAVIGATE_TO_POPUP_SHUFFLE, "navigateToPopupShuffle")                  \
    X(REMOVE_POPUP_SHUFFLE, "removePopupShuffle")                           \
    X(NAVIGATE_TO_ZOOM_TUTORIAL, "navigate_to_zoom_tutorial")               \
    X(REMOVE_ZOOM_TUTORIAL, "remove_zoom_tutorial")                         \
    X(HANDLE_LOST_CONTEXT, "handle_lost_context")                           \
    X(HANDLE_RECREATED_CONTEXT, "handle_recreated_context")

/// Requests to change the screen or to open or close a popup.
class ScreenNavigationEvent : public events::Event {
public:
    // Has to come before the payload aliases, since they take the addresses of constants declared
    // here.
    EVENT_CONSTANTS(SCREEN_NAVIGATION_EVENT_TYPES)

    /// true on the start-up path (no transition, background kept); sent without a value
    /// otherwise.
    using NavigateToHome = events::Payload<ScreenNavigationEvent, &NAVIGATE_TO_HOME, bool>;
    /// false when sent from a popup, without a value otherwise; nothing reads it.
    using BackToLevelSelection =
        events::Payload<ScreenNavigationEvent, &BACK_TO_LEVEL_SELECTION, bool>;

    // Nothing here checks that data suits the type. Left out, data is an empty std::any, so a
    // reader of NAVIGATE_TO_HOME must handle a missing value as well as true.
    explicit ScreenNavigationEvent(std::string type, bool bubbles = false, std::any data = {})
        : events::Event(std::move(type), bubbles, std::move(data)) {}
};

#undef SCREEN_NAVIGATION_EVENT_TYPES
