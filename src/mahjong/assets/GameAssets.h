#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/AssetManager.h"

namespace testsupport {
struct AppState;
}

/// The game's one asset registry and the folders of the package that load into it, and when:
/// the lobby textures, the lobby sounds and the text images of the device language first
/// (behind the loading screen), then the game textures and backgrounds, then the sound
/// effects, and a tile set on demand.
class GameAssets {
public:
    using OnComplete = std::function<void(double)>;

    /// The registry made by create(); null before. It is kept in the wired GameAssetRegistry.
    static std::shared_ptr<display::AssetManager>& assetManager();

    /// A new registry, which logs its work only in a debugging runtime; queues
    /// "textures/lobby" and "lobby-sound".
    static void create(double scaleFactor = 1, bool useMipmaps = false);
    /// Queues "txts/" + language; it loads with the next load of the queue.
    static void createLocalizedTextures(const std::string& language = "en");
    /// Queues the game textures and backgrounds and loads; onComplete(1) when done.
    static void createGameAssets(OnComplete onComplete);
    /// Queues the sound effects and loads; onComplete(1) when done.
    static void createGameSoundFX(OnComplete onComplete);
    /// Loads "tiles/" + tileSet. One tile set loads at a time: a request made meanwhile waits
    /// for the running one and then loads; every request's callback runs once, later.
    static void loadTileAtlas(const std::string& tileSet, OnComplete onComplete);

    /// The package's asset directory: the build's asset folder.
    static const std::filesystem::path& packageDirectory();

private:
    friend struct testsupport::AppState;
    static void setPackageDirectory(std::filesystem::path dir);

    struct TileRequest {
        std::string tileSet;
        OnComplete onComplete;
    };
    struct State {
        std::filesystem::path packageDir;
        bool tileLoadRunning = false;
        std::deque<TileRequest> tileRequests;
        /// Counts the times the requests were dropped, so that a load started before that does
        /// not touch the state after it.
        unsigned generation = 0;
    };
    static State& state();
    static void loadWhenComplete(OnComplete onComplete);
    static void startTileLoad();
};
