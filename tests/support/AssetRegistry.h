#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/display/AssetManager.h"
#include "platform/display/Texture.h"

namespace testsupport {

/// Textures put into a registry by hand, in place of the ones the program loads from the
/// asset folder, and taken out again.
struct AssetRegistry {
    /// The texture under `name` from now on (a null texture changes nothing).
    static void addTexture(display::AssetManager& assets, const std::string& name,
                           std::shared_ptr<display::Texture> texture) {
        if (texture) assets.textures_[name] = std::move(texture);
    }
    static void removeTexture(display::AssetManager& assets, const std::string& name) {
        assets.textures_.erase(name);
    }
};

}  // namespace testsupport
