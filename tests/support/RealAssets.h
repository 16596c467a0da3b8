#pragma once

// The built assets loaded for a render test as the game loads them at start-up, with the
// timeline driven by hand, and where such a test leaves its pictures.

#include <filesystem>
#include <optional>
#include <string>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/assets/GameAssets.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"

namespace testsupport {

/// Advances the runtime clock in 5 ms steps until `done` (10 s at most).
inline void pumpUntil(const bool& done) {
    for (int i = 0; i < 2000 && !done; ++i) runtime::Timeline::instance().advance(5);
}

/// A fresh registry with the lobby queue, the bitmap fonts, the game textures and the first
/// tile set, plus the text images of `language` when one is given. True when all arrived.
inline bool loadGameAssets(const std::optional<std::string>& language = std::nullopt) {
    testsupport::AppState::resetGameAssets();
    GameAssets::create(2);
    if (language) GameAssets::createLocalizedTextures(*language);
    bool lobby = false, game = false, tiles = false;
    GameAssets::assetManager()->loadQueue([&](double r) { lobby = lobby || r == 1; });
    pumpUntil(lobby);
    BitmapFonts::initialize();
    GameAssets::createGameAssets([&](double) { game = true; });
    GameAssets::loadTileAtlas("tile1", [&](double) { tiles = true; });
    pumpUntil(game);
    pumpUntil(tiles);
    return lobby && game && tiles;
}

/// Where a render test writes `name`: the build folder, beside the assets.
inline std::filesystem::path renderOutput(const std::string& name) {
    return std::filesystem::path(MAHJONG_DEFAULT_ASSET_DIR).parent_path() / name;
}

}  // namespace testsupport
