#pragma once

#include <functional>
#include <string>

/// The asset registry of the game.
class GameAssets {
public:
    /// Loads the tile atlas of a tile set ("tile1" to "tile3") and reports its progress; the
    /// callback always comes later, never inside this call.
    static void loadTileAtlas(const std::string& tileSet, std::function<void(double)> onComplete);
};
