#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "mahjong/model/ScreenState.h"
#include "platform/di/Handler.h"
#include "platform/events/Event.h"

class AdView;
class PlayerInfo;
class SmartAdController;
namespace display {
class DisplayObject;
}

/// The game's side of advertising: it ties the fullscreen ads to the player's progress (the
/// remote threshold "levels_to_enable_fullscreen" against the open levels of the three
/// difficulties), turns the game's events into banner behaviour (on Android the banner goes
/// away while a match is played), passes player events on to the placement controller, pauses
/// the game around presented fullscreen ads and reports ad impressions and clicks.
class AdMediatorADX : public BaseMediator {
public:
    /// From the attribute "levels_to_enable_fullscreen"; the game screen and the end-of-match
    /// popup read it through the mediator they are given.
    int levelsToEnableFullscreen = 0;
    /// From the attribute "enable_fullscreen_and_disable_medium_rect".
    bool enableFullscreenAndDisableMediumRect = false;

    std::shared_ptr<SmartAdController> ruderAriController;
    std::shared_ptr<PlayerInfo> playerInfo;  // "playerInfo"
    /// The screens up and the end-of-match popup's medium rectangle; a mediator built alone
    /// keeps its own.
    std::shared_ptr<ScreenState> screenState = std::make_shared<ScreenState>();

    static const di::Handlers<AdMediatorADX>& eventHandlers();

    void viewAdded(const std::shared_ptr<AdView>& view);
    void viewRemoved(const std::shared_ptr<AdView>& view);

    /// One player event for the in-game fullscreen.
    virtual void registerEventAndTryToShow();
    /// The player has not opened enough levels for the fullscreen ads yet.
    virtual bool fullscreenIsDisabled() const;
    /// The gate of every match-start and match-end fullscreen request.
    virtual bool startAndEndAndMediumIsEnabled() const;
    /// The open levels of the three difficulties together, read afresh.
    int levelSum() const;

    bool inGame() const { return _inGame; }
    bool bannerReceived() const { return _bannerReceived; }
    bool hasBannerToShow() const { return _hasBannerToShow; }
    bool configured() const { return configured_; }
    const std::shared_ptr<AdView>& view() const { return _view; }

    // Bus handlers.
    void onGameStarted(events::Event& e);
    void onGamePause(events::Event& e);
    void onGameResume(events::Event& e);
    void onRecreatedContext(events::Event& e);
    void onGameFinished(events::Event& e);
    void onBannerHidden(events::Event& e);
    void onShowAll(events::Event& e);
    void onHideAll(events::Event& e);
    void onBannerVisible(events::Event& e);
    void onQuitGame(events::Event& e);
    void onPlayingAdBehaviourDisabled(events::Event& e);
    void onPlayingAdBehaviourEnabled(events::Event& e);

private:
    void configure();
    void listenToPlacements();
    void onStageTouch(events::Event& e);
    void setLayerVisible(bool visible);
    bool onStage() const;
    void hideBehindEndPopupMediumRect();

    std::shared_ptr<AdView> _view;
    bool _inGame = false;
    bool _bannerReceived = false;
    bool _hasBannerToShow = false;
    bool configured_ = false;
    runtime::Connection completeListener_;
    runtime::Connection touchListener_;
    // Declared last: its listeners go before any member they use.
    runtime::Connections placementListeners_;
};
