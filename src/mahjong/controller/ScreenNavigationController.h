#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/model/ScreenState.h"
#include "mahjong/model/ViewTransitionType.h"
#include "mahjong/screen/MahjongScreens.h"
#include "platform/di/Handler.h"
#include "platform/di/ViewManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"

class KeyboardController;
class MatchConfig;
class PlayerInfo;

/// Puts the screens on and takes them off. Each navigation request decides which views leave
/// and which come, moves them with a 0.5 s transition on the tweening library's clock, sets
/// what the back and menu keys do, and reports the screen to analytics. The flags of the screen
/// state tell which screens are up; the time bar and the ad mediator read them.
class ScreenNavigationController {
public:
    using ScreenList = MahjongScreens::ScreenList;

    static constexpr double transitionDurationInSeconds = 0.5;

    std::shared_ptr<events::EventDispatcher> dispatcher;
    std::shared_ptr<di::ViewManager> viewManager;
    std::shared_ptr<MatchConfig> matchConfig;
    std::shared_ptr<KeyboardController> keyboardController;
    std::shared_ptr<MahjongScreens> mahjongScreens;
    std::shared_ptr<PlayerInfo> playerInfo;
    /// Where the flags of the screens up are kept (IN_GAME_SCREENS, IN_PAUSE_SCREENS,
    /// IN_ENDGAME_SCREENS); a controller built alone keeps its own.
    std::shared_ptr<ScreenState> screenState = std::make_shared<ScreenState>();

    static const di::Handlers<ScreenNavigationController>& eventHandlers();

    ScreenNavigationController() = default;
    ScreenNavigationController(const ScreenNavigationController&) = delete;
    ScreenNavigationController& operator=(const ScreenNavigationController&) = delete;

    /// A full swap: every listed view leaves with `kind`, then `views` come with `kind`.
    void navigateToView(const ScreenList& views, const TransitionKind& kind = std::nullopt);

    /// The views navigation added since the last full swap, in order.
    const ScreenList& viewsAdded() const { return _viewsAdded; }

    void navigateToHome(events::Event& event);
    void navigateToInfo(events::Event& event);
    void backToInfo(events::Event& event);
    void navigateToHelp(events::Event& event);
    void navigateToGame(events::Event& event);
    void navigateToDifficultySelection(events::Event& event);
    void backToDifficultySelection(events::Event& event);
    void navigateToLevelSelection(events::Event& event);
    void backToLevelSelection(events::Event& event);
    void navigateToPopupMenu(events::Event& event);
    void removePopupMenu(events::Event& event);
    void navigateToZoomTutorial(events::Event& event);
    void removeZoomTutorial(events::Event& event);
    void navigateToPopupWin(events::Event& event);
    void removePopupWin(events::Event& event);
    void navigateToPopupShuffle(events::Event& event);
    void removePopupShuffle(events::Event& event);
    void navigateToPopupAge(events::Event& event);
    void removePopupAge(events::Event& event);
    void navigateToPopupGender(events::Event& event);
    void removePopupGender(events::Event& event);
    void navigateToFeedback(events::Event& event);
    void removeFeedbackScreen(events::Event& event);

private:
    using View = std::shared_ptr<display::DisplayObject>;

    void addViews(const ScreenList& views, const TransitionKind& kind);
    void removeViews(const TransitionKind& kind);
    void removeView(const TransitionKind& kind, const View& view);
    void transitionIn(const View& view, ViewTransitionType kind);
    void transitionOut(const View& view, ViewTransitionType kind);
    void endSingleRemoval(const View& view);
    void setAnimationInProgress(bool running);
    /// Runs `fn` on this controller unless it is gone by then.
    std::function<void()> guarded(std::function<void(ScreenNavigationController&)> fn);

    template <class V>
    ScreenList listed() const;
    void hideListedGameViews();
    void disposeListed(const ScreenList& popups);

    void setGameMapping();
    void setHomeMapping();
    void setBackKeySends(const char* type);
    void setNoKeys();
    void send(events::Event&& event);
    void sendNavigation(const char* type);

    void trackScreen(const std::string& name, const std::string& category);
    void trackLevelSelection();
    std::string difficultyName() const;
    std::string difficultyAndLevel() const;

    ScreenList _viewsAdded;
    // Tween completions, delayed swaps and key actions outlive no controller.
    runtime::Lifetime lifetime_;
};
