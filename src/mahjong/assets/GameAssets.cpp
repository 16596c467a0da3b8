#include "mahjong/assets/GameAssets.h"

#include "platform/runtime/Timeline.h"

void GameAssets::loadTileAtlas(const std::string& tileSet, std::function<void(double)> onComplete) {
    (void)tileSet;
    // No art is packaged yet: the load completes on the next step of the timeline.
    runtime::Timeline::instance().runtimeClock().delayedCall(0, [onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(1);
    });
}
