/*
 * Declares the events for changed player data and the pair of tile ids that TILE_TYPE_CHANGED
 * carries.
 */
#pragma once

#include <any>
#include <string>
#include <utility>

#include "platform/events/Event.h"

struct TileTypeChangedData {
    int oldTileId;
    int newTileId;
};

#define PLAYER_INFO_EVENT_TYPES(X)            \
    X(LEVEL_INFO_UPDATE, "level_info_update") \
    X(TILE_TYPE_CHANGED, "tile_type_changed")

/// Changes of the player's stored data.
class PlayerInfoEvent : public events::Event {
public:
    // Must stand before the alias below, which takes the address of TILE_TYPE_CHANGED as a
    // template argument.
    EVENT_CONSTANTS(PLAYER_INFO_EVENT_TYPES)

    using TileTypeChanged =
        events::Payload<PlayerInfoEvent, &TILE_TYPE_CHANGED, TileTypeChangedData>;

    explicit PlayerInfoEvent(std::string type, bool bubbles = false, std::any data = {})
        : events::Event(std::move(type), bubbles, std::move(data)) {}
};

#undef PLAYER_INFO_EVENT_TYPES
