#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "mahjong/model/game/PlayerInfo.h"

/// The ad layer's mediator, as far as the level list and the end-of-match popup need it: the
/// gates of the fullscreen requests and of the medium rectangle.
class AdMediatorADX : public BaseMediator {
public:
    /// The remote thresholds; they keep these values until a remote configuration sets them.
    static inline int levelsToEnableFullscreen = 0;
    static inline bool enableFullscreenAndDisableMediumRect = false;

    std::shared_ptr<PlayerInfo> playerInfo;  // "playerInfo"

    /// The open levels of the three difficulties together, read afresh.
    int levelSum() const {
        if (!playerInfo) return 0;
        return playerInfo->getLastUnlockedLevel(1) + playerInfo->getLastUnlockedLevel(2) +
               playerInfo->getLastUnlockedLevel(3);
    }

    /// Whether the player's open levels are still too few for the fullscreen ads.
    virtual bool fullscreenIsDisabled() const { return levelSum() < levelsToEnableFullscreen; }

    /// Whether match-start and match-end fullscreen ads may be asked for.
    virtual bool startAndEndAndMediumIsEnabled() const {
        return levelSum() >= levelsToEnableFullscreen || !enableFullscreenAndDisableMediumRect;
    }
};
