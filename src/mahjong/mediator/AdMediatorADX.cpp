/*
 * Connects the ad controller, the ad view and the game's event bus. Once a view has been added and
 * the controller is initialized, configure() reads the remote attributes, settles which placements
 * stay in use and attaches the ad listeners. From then on a loaded banner or a presented ad
 * becomes a bus event, and the handlers in the table turn bus events into visibility changes. Two
 * flags steer most of this: _inGame says whether a match is being played, and _bannerReceived
 * whether there is a banner to act on. Several handlers set a flag before they dispatch, because
 * the handlers of the dispatched event read it.
 */
#include "mahjong/mediator/AdMediatorADX.h"

#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/view/AdView.h"
#include "mobile/ads/LeadingInt.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/ads/events/AdEvent.h"
#include "mobile/review/ReviewBoxHelper.h"
#include "mobile/util/DeviceInfo.h"
#include "mobile/util/Logger.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"
#include "platform/runtime/Device.h"

namespace {

using ads::leadingInt;

const SmartAdEvent* status(const events::Event& e) {
    // Gives null for an event of another class, and the callers then skip their report.
    return dynamic_cast<const SmartAdEvent*>(&e);
}

}  // namespace

const di::Handlers<AdMediatorADX>& AdMediatorADX::eventHandlers() {
    static const di::Handlers<AdMediatorADX> handlers{
        {DI_EVENT(GameEvent, GAME_STARTED), &AdMediatorADX::onGameStarted},
        {DI_EVENT(GameEvent, GAME_PAUSE), &AdMediatorADX::onGamePause},
        {DI_EVENT(GameEvent, GAME_RESUME), &AdMediatorADX::onGameResume},
        {DI_EVENT(ScreenNavigationEvent, HANDLE_RECREATED_CONTEXT),
         &AdMediatorADX::onRecreatedContext},
        {DI_EVENT(GameEvent, GAME_FINISHED), &AdMediatorADX::onGameFinished},
        {DI_EVENT(AdEvent, BANNER_HIDDEN), &AdMediatorADX::onBannerHidden},
        {DI_EVENT(AdEvent, SHOW_ALL), &AdMediatorADX::onShowAll},
        {DI_EVENT(AdEvent, HIDE_ALL), &AdMediatorADX::onHideAll},
        {DI_EVENT(AdEvent, BANNER_VISIBLE), &AdMediatorADX::onBannerVisible},
        {DI_EVENT(GameEvent, QUIT_GAME), &AdMediatorADX::onQuitGame},
        {DI_EVENT(AdEvent, PLAYING_AD_BEHAVIOUR_DISABLED),
         &AdMediatorADX::onPlayingAdBehaviourDisabled},
        {DI_EVENT(AdEvent, PLAYING_AD_BEHAVIOUR_ENABLED),
         &AdMediatorADX::onPlayingAdBehaviourEnabled},
    };
    return handlers;
}

int AdMediatorADX::levelSum() const {
    // Without player info the sum is 0, so a positive threshold keeps fullscreen ads disabled.
    if (!playerInfo) return 0;
    return playerInfo->getLastUnlockedLevel(1) + playerInfo->getLastUnlockedLevel(2) +
           playerInfo->getLastUnlockedLevel(3);
}

bool AdMediatorADX::fullscreenIsDisabled() const {
    // Reaching the threshold is enough: with a threshold of 10, open levels of 4, 3 and 2 sum to 9
    // and disable the ads, while one more level enables them. The default threshold of 0 disables
    // nothing.
    return levelSum() < levelsToEnableFullscreen;
}

bool AdMediatorADX::startAndEndAndMediumIsEnabled() const {
    // False only when the sum is below the threshold and the remote flag is on. With a threshold
    // of 10 and a sum of 9, the flag alone decides; from 10 upwards the flag no longer matters.
    return levelSum() >= levelsToEnableFullscreen || !enableFullscreenAndDisableMediumRect;
}

void AdMediatorADX::registerEventAndTryToShow() {
    if (ruderAriController) ruderAriController->registerEventAndTryToShow();
}

void AdMediatorADX::viewAdded(const std::shared_ptr<AdView>& view) {
    _view = view;
    if (!ruderAriController || !ruderAriController->isSupported()) return;
    // An initialized controller is configured at once; otherwise configuration waits for COMPLETE.
    // The check on completeListener_ keeps a second view added during the wait from adding a
    // second listener.
    if (ruderAriController->initialized()) {
        configure();
    } else if (!completeListener_) {
        completeListener_ = ruderAriController->addEventListener(
            events::Event::COMPLETE, [this](events::Event&) { configure(); });
    }
    if (runtime::Device::facts().debugger) RuderAri::getInstance().setLogEnabled(true);
}

void AdMediatorADX::viewRemoved(const std::shared_ptr<AdView>&) {
    _view.reset();
    if (ruderAriController) ruderAriController->destroy();
}

void AdMediatorADX::configure() {
    // Runs its body once per mediator, so the placement listeners cannot be attached twice and an
    // impression is not reported double.
    if (configured_ || !ruderAriController) return;
    configured_ = true;
    completeListener_.disconnect();
    // The attributes have to be read before fullscreenIsDisabled() is asked below, since that
    // compares against the threshold set here. An attribute that is absent leaves its member at
    // the default, 0 or false.
    if (const auto& model = ruderAriController->adModel();
        model && model->parameters.bannerAttributeConfig) {
        for (const auto& entry : *model->parameters.bannerAttributeConfig) {
            if (entry.attribute == "levels_to_enable_fullscreen") {
                levelsToEnableFullscreen = leadingInt(entry.value);
            } else if (entry.attribute == "enable_fullscreen_and_disable_medium_rect") {
                enableFullscreenAndDisableMediumRect = leadingInt(entry.value) == 1;
            }
        }
    }
    Logger::d("Admediator",
              "Minimum levels to show fullscreen: " + std::to_string(levelsToEnableFullscreen));

    // Either the fullscreen banner or the medium rectangle is given up: below the threshold the
    // fullscreen banner is switched off, otherwise the rectangle is destroyed.
    if (fullscreenIsDisabled()) {
        Logger::d("AdMediatorADX", "**** disabling ingame fullscreen");
        ruderAriController->setFullbannerEnabled(false);
    } else if (const auto& rect = ruderAriController->mediumRect()) {
        rect->destroy();
    }

    listenToPlacements();

    if (_view) {
        // The touch listener goes on the stage, so touches anywhere on it can count as player
        // events, not just those on the ad view.
        if (auto* stage = _view->stage()) {
            touchListener_ = stage->addEventListener(display::TouchEvent::TOUCH,
                                                     [this](events::Event& e) { onStageTouch(e); });
        }
    }

    ReviewBoxHelper::onLaunch();
}

void AdMediatorADX::listenToPlacements() {
    auto& c = *ruderAriController;
    if (const auto& banner = c.banner()) {
        placementListeners_ +=
            banner->addEventListener(SmartAdEvent::RECEIVED_AD, [this](events::Event&) {
                // Set before the dispatches, because the handlers for both PLAYING_AD_BEHAVIOUR
                // events return early while it is false. The first event matches the banner to the
                // current play state, so one that loads during a match is treated as in play.
                _bannerReceived = true;
                dispatch(AdEvent(_inGame ? AdEvent::PLAYING_AD_BEHAVIOUR_ENABLED
                                         : AdEvent::PLAYING_AD_BEHAVIOUR_DISABLED));
                dispatch(AdEvent(AdEvent::BANNER_VISIBLE));
            });
        placementListeners_ +=
            banner->addEventListener(SmartAdEvent::LEAVE_APPLICATION, [](events::Event&) {});
    }
    auto impression = [](events::Event& e) {
        if (const auto* s = status(e))
            AnalyticsController::eventTracker("IMPRESSION", s->identifier.value_or(""), 0, "");
    };
    auto click = [](events::Event& e) {
        if (const auto* s = status(e))
            AnalyticsController::eventTracker("CLICK", s->identifier.value_or(""), 0, "");
    };
    if (const auto& rect = c.mediumRect()) {
        placementListeners_ += rect->addEventListener(SmartAdEvent::RECEIVED_AD, impression);
        placementListeners_ += rect->addEventListener(SmartAdEvent::LEAVE_APPLICATION, click);
    }
    // The three fullscreen slots share the same wiring. The loop holds pointers to the
    // controller's own slots, and an empty slot is skipped.
    for (const auto* slot : {&c.fullbanner(), &c.matchStartFullbanner(), &c.matchEndFullbanner()}) {
        if (!*slot) continue;
        const auto& ad = *slot;
        // Decided once here and captured by value, so the listeners below need not inspect the ad
        // again when they fire.
        const bool interstitial = dynamic_cast<SmartInterstitial*>(&ad->handle()) != nullptr;
        // A 300 x 250 ad counts its impression when it has loaded, an interstitial when it
        // is presented.
        if (!interstitial)
            placementListeners_ +=
                ad->handle().addEventListener(SmartAdEvent::RECEIVED_AD, impression);
        placementListeners_ += ad->handle().addEventListener(
            SmartAdEvent::PRESENT_SCREEN, [this, interstitial, impression](events::Event& e) {
                // This mediator handles GAME_PAUSE too, so presenting an ad also clears _inGame.
                // The matching GAME_RESUME on dismissal goes through onGameResume, which decides
                // whether play really continues.
                dispatch(GameEvent(GameEvent::GAME_PAUSE));
                if (interstitial) impression(e);
            });
        placementListeners_ += ad->handle().addEventListener(
            SmartAdEvent::DISMISS_SCREEN,
            [this](events::Event&) { dispatch(GameEvent(GameEvent::GAME_RESUME)); });
        placementListeners_ +=
            ad->handle().addEventListener(SmartAdEvent::LEAVE_APPLICATION, click);
    }
}

void AdMediatorADX::onStageTouch(events::Event& e) {
    // Stage touches count only outside play.
    if (_inGame) return;
    auto* touch = dynamic_cast<display::TouchEvent*>(&e);
    if (!touch) return;
    for (const auto& t : touch->touches()) {
        // Only the start of a touch counts, not its movement or end, and the return makes several
        // fingers landing in one event a single player event.
        if (t && t->phase() == display::TouchPhase::BEGAN) {
            if (ruderAriController) ruderAriController->registerEventAndTryToShow();
            return;
        }
    }
}

bool AdMediatorADX::onStage() const {
    return _view && _view->stage() != nullptr;
}

void AdMediatorADX::setLayerVisible(bool visible) {
    // Does nothing while the view is absent or off the stage; the request is not remembered for
    // later.
    if (onStage()) _view->setVisible(visible);
}

void AdMediatorADX::hideBehindEndPopupMediumRect() {
    // Hides the ad layer only when an end-of-match screen is up and its medium rectangle is
    // showing.
    if (onStage() && screenState->IN_ENDGAME_SCREENS && screenState->showingMediumRect) {
        setLayerVisible(false);
    }
}

void AdMediatorADX::onGameStarted(events::Event&) {
    Logger::d("AdMediator", "gameStarted");
    // The play flag follows the match even before a banner arrives: otherwise a tap during play
    // would count twice as a player event, as a stage touch and as the board's selection.
    _inGame = true;
    if (!_bannerReceived) return;
    setLayerVisible(true);
    dispatch(AdEvent(AdEvent::PLAYING_AD_BEHAVIOUR_ENABLED));
}

void AdMediatorADX::onGamePause(events::Event&) {
    Logger::d("AdMediator", "gamePause");
    // Cleared before the banner check, so stage touches count as player events during a pause even
    // if no banner has loaded.
    _inGame = false;
    if (!_bannerReceived) return;
    setLayerVisible(true);
    dispatch(AdEvent(AdEvent::PLAYING_AD_BEHAVIOUR_DISABLED));
}

void AdMediatorADX::onGameResume(events::Event&) {
    Logger::d("AdMediator", "gameResume");
    // A resume can also come from a fullscreen ad closing over the pause menu or the end-of-match
    // popup. Play is taken up again only when the game screen is up with neither of those over it.
    if (screenState->IN_GAME_SCREENS && !screenState->IN_PAUSE_SCREENS &&
        !screenState->IN_ENDGAME_SCREENS) {
        _inGame = true;
        dispatch(AdEvent(AdEvent::PLAYING_AD_BEHAVIOUR_ENABLED));
    } else {
        dispatch(AdEvent(AdEvent::PLAYING_AD_BEHAVIOUR_DISABLED));
    }
    // Done last, after the banner behaviour has been announced, so that the layer ends up hidden
    // behind the popup's rectangle.
    hideBehindEndPopupMediumRect();
}

void AdMediatorADX::onRecreatedContext(events::Event&) {
    hideBehindEndPopupMediumRect();
}

void AdMediatorADX::onGameFinished(events::Event&) {
    Logger::d("AdMediator", "game finished");
    dispatch(AdEvent(AdEvent::PLAYING_AD_BEHAVIOUR_DISABLED));
    // The handler of the event above clears the flag only on Android with a banner received; this
    // line covers the other cases.
    _inGame = false;
}

void AdMediatorADX::onBannerHidden(events::Event&) {
    Logger::d("AdMediator", "bannerHidden");
    // Until a banner loads or is announced visible again, the handlers that check this flag leave
    // the ad layer and the banner alone.
    _bannerReceived = false;
    setLayerVisible(false);
}

void AdMediatorADX::onShowAll(events::Event&) {
    Logger::d("AdMediator", "showAll");
    if (!ruderAriController || !ruderAriController->banner()) return;
    ruderAriController->setVisibility(true);
    // The controller is made visible in either case, but the layer waits for the first
    // BANNER_VISIBLE, which sets this flag for good.
    if (_hasBannerToShow) setLayerVisible(true);
}

void AdMediatorADX::onHideAll(events::Event&) {
    Logger::d("AdMediator", "onHideAll");
    setLayerVisible(false);
    if (ruderAriController) ruderAriController->setVisibility(false);
}

void AdMediatorADX::onBannerVisible(events::Event&) {
    Logger::d("AdMediator", "bannerVisible");
    _bannerReceived = true;
    setLayerVisible(true);
    _hasBannerToShow = true;
}

void AdMediatorADX::onQuitGame(events::Event&) {
    _inGame = false;
    if (!_bannerReceived) return;
    setLayerVisible(true);
    dispatch(AdEvent(AdEvent::PLAYING_AD_BEHAVIOUR_DISABLED));
}

void AdMediatorADX::onPlayingAdBehaviourDisabled(events::Event&) {
    Logger::d("AdMediator", "PLAYING_AD_BEHAVIOUR_DISABLED");
    // Acts only on Android and only with a banner received; elsewhere the event changes neither
    // the banner nor _inGame.
    if (!DeviceInfo::isAndroid() || !_bannerReceived) return;
    _inGame = false;
    if (_view && _view->bannerBackground) _view->bannerBackground->setVisible(true);
    if (ruderAriController) {
        // Undoes the three changes made by onPlayingAdBehaviourEnabled: the background, the
        // controller's visibility and the banner's enabled state. A step added to one handler
        // needs its counterpart in the other.
        ruderAriController->setVisibility(true);
        if (const auto& banner = ruderAriController->banner()) banner->setEnabled(true);
    }
}

void AdMediatorADX::onPlayingAdBehaviourEnabled(events::Event&) {
    Logger::d("AdMediator", "PLAYING_AD_BEHAVIOUR_ENABLED");
    if (!DeviceInfo::isAndroid() || !_bannerReceived) return;
    // Set here as well as in onGameStarted, so the flag agrees with the hidden banner whoever sent
    // the event.
    _inGame = true;
    if (_view && _view->bannerBackground) _view->bannerBackground->setVisible(false);
    if (ruderAriController) {
        ruderAriController->setVisibility(false);
        if (const auto& banner = ruderAriController->banner()) banner->setEnabled(false);
    }
}
