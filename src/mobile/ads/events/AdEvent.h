#pragma once

#include <any>
#include <string>
#include <utility>

#include "platform/events/Event.h"

#define AD_EVENT_TYPES(X)                                          \
    X(HIDE_ALL, "hideAll")                                         \
    X(SHOW_ALL, "showAll")                                         \
    X(PLAYING_AD_BEHAVIOUR_ENABLED, "playingAdBehaviourEnabled")   \
    X(PLAYING_AD_BEHAVIOUR_DISABLED, "playingAdBehaviourDisabled") \
    X(BANNER_VISIBLE, "bannerVisible")                             \
    X(BANNER_HIDDEN, "bannerHidden")

#define AD_EVENT_OFF_BUS_TYPES(X)                  \
    X(INTERSTITIAL_VISIBLE, "interstitialVisible") \
    X(INTERSTITIAL_HIDDEN, "interstitialHidden")   \
    X(HIDE_TEMPORARILY, "hideTemp")                \
    X(FAT_FINGER, "fat_finger")

/// Visibility and behaviour changes of the ad layer. None carries a value.
class AdEvent : public events::Event {
public:
    EVENT_CONSTANTS(AD_EVENT_TYPES)
    // Announced, but nothing sends or handles these; the bus table leaves them out.
    EVENT_CONSTANTS_ONLY(AD_EVENT_OFF_BUS_TYPES)

    explicit AdEvent(std::string type, bool bubbles = false, std::any data = {})
        : events::Event(std::move(type), bubbles, std::move(data)) {}
};

#undef AD_EVENT_TYPES
#undef AD_EVENT_OFF_BUS_TYPES
