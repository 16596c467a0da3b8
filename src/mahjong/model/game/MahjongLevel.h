#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/codec/ClassRegistry.h"

/// One level: its layout in half-tile units and its face count. The kept levels of the
/// provider carry no map; a level handed out for a match has one.
struct MahjongLevel {
    static constexpr const char* kAmfAlias = "mahjongLevel";

    /// Layers of rows of cells; 1 marks the position of a tile.
    using Map = std::vector<std::vector<std::vector<int>>>;

    std::string name;
    int totalTiles = 0;
    int uniqueTiles = 0;
    int width = 0;
    int height = 0;
    Map map;
    int layers = 0;
    bool locked = false;
    int difficulty = 0;
    int identifier = 0;

    template <class V>
    void amfFields(V& v) {
        v("name", name);
        v("totalTiles", totalTiles);
        v("uniqueTiles", uniqueTiles);
        v("width", width);
        v("height", height);
        v("map", map);
        v("layers", layers);
        v("locked", locked);
        v("difficulty", difficulty);
        v("identifier", identifier);
    }
};

using MahjongLevelPtr = std::shared_ptr<MahjongLevel>;
