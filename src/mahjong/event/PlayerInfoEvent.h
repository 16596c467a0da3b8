#pragma once

#include <any>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/Event.h"

struct TileTypeChangedData {
    int oldTileId;
    int newTileId;
};

/// Changes of the player's stored data.
class PlayerInfoEvent : public display::Event {
  public:
    static constexpr const char* LEVEL_INFO_UPDATE = "level_info_update";
    // data: TileTypeChangedData
    static constexpr const char* TILE_TYPE_CHANGED = "tile_type_changed";

    explicit PlayerInfoEvent(std::string type, bool bubbles = false, std::any data = {})
        : display::Event(std::move(type), bubbles, std::move(data)) {}

    /// (constant name, type string) of every constant above, in declaration order.
    static const std::vector<std::pair<std::string_view, std::string_view>>& constants() {
        static const std::vector<std::pair<std::string_view, std::string_view>> table{
            {"LEVEL_INFO_UPDATE", LEVEL_INFO_UPDATE},
            {"TILE_TYPE_CHANGED", TILE_TYPE_CHANGED},
        };
        return table;
    }
};
