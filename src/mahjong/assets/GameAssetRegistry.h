#pragma once

#include <memory>

#include "platform/display/AssetManager.h"

/// The game's asset registry as the components share it: GameAssets::create() puts a new
/// registry in, the views, the game screen's mediator, the cross-promotion popup and the sounds
/// look their textures and sounds up in it. One bean for the whole process, as the loaded
/// assets are.
struct GameAssetRegistry {
    /// The instance the container wires.
    static const std::shared_ptr<GameAssetRegistry>& instance();

    /// The registry made by GameAssets::create(); null before.
    std::shared_ptr<display::AssetManager> manager;
};
