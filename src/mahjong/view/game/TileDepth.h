#pragma once

#include <string>

#include "mahjong/view/game/TilePicture.h"

/// The depth picture drawn under one tile face; it is tinted together with its tile.
class TileDepth : public TilePicture {
public:
    static constexpr const char* TEXTURE = "Tiles_Depth";

    explicit TileDepth(const std::string& textureName = TEXTURE) : TilePicture(textureName) {}
};
