/*
 * Holds the one asset manager and feeds it package folders to load. Folders are first only queued;
 * a later loadWhenComplete() loads whatever the queue holds by then, so the lobby folders from
 * create() and the language texts load with the next group that asks for a load. create() has to
 * run first, because queuing without a manager drops the folder silently. Tile sets pass through
 * their own request list in the shared State, where the end of one load starts the next.
 */
#include "mahjong/assets/GameAssets.h"

#include <utility>

#include "mahjong/assets/GameAssetRegistry.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Timeline.h"
#include "platform/sound/MixerSoundLoader.h"

#ifndef MAHJONG_DEFAULT_ASSET_DIR
#define MAHJONG_DEFAULT_ASSET_DIR "assets"
#endif

const std::shared_ptr<GameAssetRegistry>& GameAssetRegistry::instance() {
    static const auto registry = std::make_shared<GameAssetRegistry>();
    return registry;
}

// Returns a reference to the holder's own pointer, so the assignment in create() is seen by
// everyone who looks through the GameAssetRegistry bean.
std::shared_ptr<display::AssetManager>& GameAssets::assetManager() {
    return GameAssetRegistry::instance()->manager;
}

namespace {

void enqueueFolder(const std::string& folder) {
    if (GameAssets::assetManager()) {
        GameAssets::assetManager()->enqueue(GameAssets::packageDirectory() / folder);
    }
}

}  // namespace

GameAssets::State& GameAssets::state() {
    static State s = [] {
        State fresh;
        fresh.packageDir = MAHJONG_DEFAULT_ASSET_DIR;
        return fresh;
    }();
    return s;
}

void GameAssets::create(double scaleFactor, bool useMipmaps) {
    (void)useMipmaps;  // the renderer draws without mipmaps
    assetManager() = std::make_shared<display::AssetManager>(scaleFactor);
    // What the registry loads is worth a console line only while the app is being debugged.
    assetManager()->setVerbose(runtime::Device::facts().debugger);
    assetManager()->setSoundLoader(sound::MixerSoundLoader::loader());
    enqueueFolder("textures/lobby");
    enqueueFolder("lobby-sound");
}

void GameAssets::createLocalizedTextures(const std::string& language) {
    enqueueFolder("txts/" + language);
}

void GameAssets::loadWhenComplete(OnComplete onComplete) {
    auto registry = assetManager();
    if (!registry) {
        // Without a registry there is nothing to load; the caller still hears back, later.
        runtime::Timeline::instance().runtimeClock().delayedCall(0, [onComplete] {
            if (onComplete) onComplete(1);
        });
        return;
    }
    registry->loadQueue([onComplete](double ratio) {
        // Progress steps such as 0.5 are swallowed; only a ratio of exactly 1 reaches the caller.
        if (ratio == 1 && onComplete) onComplete(1);
    });
}

void GameAssets::createGameAssets(OnComplete onComplete) {
    enqueueFolder("textures/game");
    enqueueFolder("textures/backgrounds");
    loadWhenComplete(std::move(onComplete));
}

void GameAssets::createGameSoundFX(OnComplete onComplete) {
    enqueueFolder("sounds");
    loadWhenComplete(std::move(onComplete));
}

void GameAssets::loadTileAtlas(const std::string& tileSet, OnComplete onComplete) {
    // With no manager the request skips the list and goes straight to the delayed answer, so
    // tileLoadRunning is not set for a load that cannot happen.
    if (!assetManager()) {
        loadWhenComplete(std::move(onComplete));
        return;
    }
    state().tileRequests.push_back({tileSet, std::move(onComplete)});
    if (!state().tileLoadRunning) startTileLoad();
}

void GameAssets::startTileLoad() {
    State& s = state();
    if (s.tileRequests.empty()) return;
    s.tileLoadRunning = true;
    TileRequest request = std::move(s.tileRequests.front());
    s.tileRequests.pop_front();
    // The folder is queued only when its request has its turn, not when it was made, so waiting
    // tile sets stay out of the load in progress.
    enqueueFolder("tiles/" + request.tileSet);
    const unsigned generation = s.generation;
    loadWhenComplete([request = std::move(request), generation](double ratio) {
        // A load begun under generation 0 that ends after the count became 1 stops here: it
        // neither clears the new state's flag nor calls its own callback.
        if (generation != state().generation) return;
        state().tileLoadRunning = false;
        if (request.onComplete) request.onComplete(ratio);
        startTileLoad();
    });
}

const std::filesystem::path& GameAssets::packageDirectory() {
    return state().packageDir;
}

void GameAssets::setPackageDirectory(std::filesystem::path dir) {
    state().packageDir = std::move(dir);
}
