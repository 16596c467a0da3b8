#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Event.h"

/// Visibility and behaviour changes of the ad layer.
class AdEvent : public display::Event {
  public:
    static constexpr const char* HIDE_ALL = "hideAll";
    static constexpr const char* SHOW_ALL = "showAll";
    static constexpr const char* PLAYING_AD_BEHAVIOUR_ENABLED = "playingAdBehaviourEnabled";
    static constexpr const char* PLAYING_AD_BEHAVIOUR_DISABLED = "playingAdBehaviourDisabled";
    static constexpr const char* BANNER_VISIBLE = "bannerVisible";
    static constexpr const char* BANNER_HIDDEN = "bannerHidden";
    // Announced, but nothing sends or handles these.
    static constexpr const char* INTERSTITIAL_VISIBLE = "interstitialVisible";
    static constexpr const char* INTERSTITIAL_HIDDEN = "interstitialHidden";
    static constexpr const char* HIDE_TEMPORARILY = "hideTemp";
    static constexpr const char* FAT_FINGER = "fat_finger";

    explicit AdEvent(std::string type, bool bubbles = false, std::any data = {})
        : display::Event(std::move(type), bubbles, std::move(data)) {}

    /// (constant name, type string) of every constant the bus carries, in declaration order.
    static const std::vector<std::pair<std::string_view, std::string_view>>& constants() {
        static const std::vector<std::pair<std::string_view, std::string_view>> table{
            {"HIDE_ALL", HIDE_ALL},
            {"SHOW_ALL", SHOW_ALL},
            {"PLAYING_AD_BEHAVIOUR_ENABLED", PLAYING_AD_BEHAVIOUR_ENABLED},
            {"PLAYING_AD_BEHAVIOUR_DISABLED", PLAYING_AD_BEHAVIOUR_DISABLED},
            {"BANNER_VISIBLE", BANNER_VISIBLE},
            {"BANNER_HIDDEN", BANNER_HIDDEN},
        };
        return table;
    }
};
