/*
 * Answers navigation events by swapping screens or laying popups over them. A handler typically
 * sets the key actions, reports to analytics and then calls navigateToView, which replaces all the
 * listed views, or addViews, which keeps them underneath. _viewsAdded lists the views put up and
 * is what the removal code searches by type. Animated moves make the view untouchable and block
 * the keys until their completion callback runs. The flags in screenState follow the game, pause
 * and end-game screens and are set partly by the handlers and partly by the transitions.
 */
#include "mahjong/controller/ScreenNavigationController.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "AlertHelper.h"
#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/controller/KeyboardController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/util/LocaleManager.h"
#include "mahjong/view/AgePopupView.h"
#include "mahjong/view/BaseView.h"
#include "mahjong/view/FeedbackView.h"
#include "mahjong/view/GenderPopupView.h"
#include "mahjong/view/MenuView.h"
#include "mahjong/view/ShufflePopupView.h"
#include "mahjong/view/WinGameView.h"
#include "mahjong/view/ZoomTutorialView.h"
#include "mahjong/view/game/GameView.h"
#include "platform/runtime/AppExit.h"
#include "platform/runtime/Timeline.h"
#include "platform/tween/TweenManager.h"

namespace {

using Type = ViewTransitionType;

constexpr double kLevelListDelaySeconds = 0.1;

enum class Prop { X, Y, SCALE, ALPHA };
struct Setting {
    Prop prop;
    double value;
};
using Settings = std::vector<Setting>;

/// Where a view starts when it comes and where it ends when it leaves.
struct Motion {
    Settings enterFrom;
    Settings leaveTo;
};

// Distances come from the stage size at the moment of the call, so a changed stage is taken into
// account by the next transition. An empty result means a kind without movement: transitionIn
// accepts it, while the leaving paths throw.
std::optional<Motion> motionOf(ViewTransitionType kind) {
    const double w = BaseView::currentStageWidth();
    const double h = BaseView::currentStageHeight();
    // Both zoom settings keep the view centred. On a stage 400 wide, `small` puts a half-size view
    // at x = 100, covering 100 to 300, and `large` puts a double-size view at x = -200, covering
    // -200 to 600; both have their middle at 200.
    const Settings small{{Prop::X, 0.25 * w}, {Prop::Y, 0.25 * h}, {Prop::SCALE, 0.5}};
    const Settings large{{Prop::X, -0.5 * w}, {Prop::Y, -0.5 * h}, {Prop::SCALE, 2}};
    // Takes the settings by value, so `small` and `large` stay unchanged and can be used for
    // either direction.
    auto with = [](Settings s, double alpha) {
        s.push_back({Prop::ALPHA, alpha});
        return s;
    };
    switch (kind) {
        case Type::LEFT_TO_RIGHT:
            // The new view comes from one stage width to the left while the old one leaves by the
            // same width to the right, so the two travel side by side.
            return Motion{{{Prop::X, -w}}, {{Prop::X, w}}};
        case Type::RIGHT_TO_LEFT:
            return Motion{{{Prop::X, w}}, {{Prop::X, -w}}};
        case Type::TOP_TO_BOTTOM:
            return Motion{{{Prop::Y, -h}}, {{Prop::Y, h}}};
        case Type::BOTTOM_TO_TOP:
            return Motion{{{Prop::Y, h}}, {{Prop::Y, -h}}};
        case Type::ZOOM_IN_FADE:
            // The arriving view grows from half size while the leaving one grows on to double size
            // and nearly vanishes. ZOOM_OUT_FADE runs the other way round.
            return Motion{with(small, 0.5), with(large, 0.01)};
        case Type::ZOOM_OUT_FADE:
            return Motion{with(large, 0.01), with(small, 0.01)};
        case Type::FADE_IN_OUT:
            return std::nullopt;
    }
    // Reached only by a value outside the enumerators above.
    return std::nullopt;
}

/// The values a view has when it is in place, for the same properties.
Settings restingFor(const Settings& settings) {
    Settings rest;
    for (const auto& s : settings) {
        // Scale and alpha rest at 1, positions at 0: a start of x = -400 with scale 0.5 gives a
        // target of x = 0 with scale 1.
        const bool unit = s.prop == Prop::SCALE || s.prop == Prop::ALPHA;
        rest.push_back({s.prop, unit ? 1.0 : 0.0});
    }
    return rest;
}

void apply(display::DisplayObject& view, const Settings& settings) {
    for (const auto& s : settings) {
        switch (s.prop) {
            case Prop::X:
                view.setX(s.value);
                break;
            case Prop::Y:
                view.setY(s.value);
                break;
            case Prop::SCALE:
                view.setScale(s.value);
                break;
            case Prop::ALPHA:
                view.setAlpha(s.value);
                break;
        }
    }
}

// Packs a getter and a setter into a named property the tween can read and write. The closures
// hold a plain pointer and do not keep the view alive.
tween::Property property(display::DisplayObject* v, const char* name,
                         double (display::DisplayObject::*get)() const,
                         void (display::DisplayObject::*set)(double)) {
    return {name, [v, get] { return (v->*get)(); }, [v, set](double d) { (v->*set)(d); }};
}

std::vector<tween::PropertyValue> tweenValues(display::DisplayObject* v, const Settings& to) {
    using D = display::DisplayObject;
    std::vector<tween::PropertyValue> values;
    for (const auto& s : to) {
        switch (s.prop) {
            case Prop::X:
                values.push_back({property(v, "x", &D::x, &D::setX), s.value});
                break;
            case Prop::Y:
                values.push_back({property(v, "y", &D::y, &D::setY), s.value});
                break;
            case Prop::SCALE:
                // One scale setting becomes two tween values, because the axes are separate
                // properties. The four settings of a zoom therefore give five values.
                values.push_back({property(v, "scaleX", &D::scaleX, &D::setScaleX), s.value});
                values.push_back({property(v, "scaleY", &D::scaleY, &D::setScaleY), s.value});
                break;
            case Prop::ALPHA:
                values.push_back({property(v, "alpha", &D::alpha, &D::setAlpha), s.value});
                break;
        }
    }
    return values;
}

[[noreturn]] void invalidKind() {
    throw std::invalid_argument("Invalid animation type");
}

template <class V>
bool is(const std::shared_ptr<display::DisplayObject>& view) {
    // Also true for classes derived from V, and false for a null view.
    return dynamic_cast<V*>(view.get()) != nullptr;
}

}  // namespace

const di::Handlers<ScreenNavigationController>& ScreenNavigationController::eventHandlers() {
    using S = ScreenNavigationController;
    static const di::Handlers<S> handlers{
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_HOME), &S::navigateToHome},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_INFO), &S::navigateToInfo},
        {DI_EVENT(ScreenNavigationEvent, BACK_TO_INFO), &S::backToInfo},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_HELP), &S::navigateToHelp},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_GAME), &S::navigateToGame},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_DIFFICULTY_SELECTION),
         &S::navigateToDifficultySelection},
        {DI_EVENT(ScreenNavigationEvent, BACK_TO_DIFFICULTY_SELECTION),
         &S::backToDifficultySelection},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_LEVEL_SELECTION),
         &S::navigateToLevelSelection},
        {DI_EVENT(ScreenNavigationEvent, BACK_TO_LEVEL_SELECTION), &S::backToLevelSelection},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_POPUP_MENU), &S::navigateToPopupMenu},
        {DI_EVENT(ScreenNavigationEvent, REMOVE_POPUP_MENU), &S::removePopupMenu},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_ZOOM_TUTORIAL), &S::navigateToZoomTutorial},
        {DI_EVENT(ScreenNavigationEvent, REMOVE_ZOOM_TUTORIAL), &S::removeZoomTutorial},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_POPUP_WIN), &S::navigateToPopupWin},
        {DI_EVENT(ScreenNavigationEvent, REMOVE_POPUP_WIN), &S::removePopupWin},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_POPUP_SHUFFLE), &S::navigateToPopupShuffle},
        {DI_EVENT(ScreenNavigationEvent, REMOVE_POPUP_SHUFFLE), &S::removePopupShuffle},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_POPUP_AGE), &S::navigateToPopupAge},
        {DI_EVENT(ScreenNavigationEvent, REMOVE_POPUP_AGE), &S::removePopupAge},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_POPUP_GENDER), &S::navigateToPopupGender},
        {DI_EVENT(ScreenNavigationEvent, REMOVE_POPUP_GENDER), &S::removePopupGender},
        {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_FEEDBACK), &S::navigateToFeedback},
        {DI_EVENT(ScreenNavigationEvent, REMOVE_FEEDBACK_SCREEN), &S::removeFeedbackScreen},
    };
    return handlers;
}

// ---- moving views ----

void ScreenNavigationController::navigateToView(const ScreenList& views,
                                                const TransitionKind& kind) {
    // The order matters: removeViews takes everything in the list, so views added before it would
    // be sent away with the old ones.
    removeViews(kind);
    addViews(views, kind);
}

void ScreenNavigationController::addViews(const ScreenList& views, const TransitionKind& kind) {
    for (const auto& view : views) {
        if (kind) {
            // Runs before the view is handed to the view manager, so the view is already at its
            // starting place when it is added and does not first appear at its final one.
            transitionIn(view, *kind);
        } else {
            // A view used again may still stand where an earlier transitionOut left it, since that
            // restores alpha, visibility and scale but not x.
            view->setX(0);
        }
        if (is<GameView>(view)) {
            screenState->IN_GAME_SCREENS = true;
        } else if (is<MenuView>(view)) {
            screenState->IN_PAUSE_SCREENS = true;
        }
        viewManager->addView(view);
        _viewsAdded.push_back(view);
    }
}

void ScreenNavigationController::removeViews(const TransitionKind& kind) {
    if (_viewsAdded.empty()) return;
    // Checked before the list is emptied, so the exception leaves the listed views as they were.
    if (kind && !motionOf(*kind)) invalidKind();
    ScreenList leaving;
    // The whole list is taken out first, so a change to _viewsAdded during the removals cannot
    // disturb the loop.
    leaving.swap(_viewsAdded);
    for (const auto& view : leaving) {
        if (kind) {
            transitionOut(view, *kind);
        } else {
            viewManager->removeView(view);
        }
    }
}

void ScreenNavigationController::transitionIn(const View& view, ViewTransitionType kind) {
    const std::optional<Motion> motion = motionOf(kind);
    // Untouchable while moving, so a touch cannot trigger something on a screen that is still
    // arriving. The completion callback gives touch back.
    view->setTouchable(false);
    setAnimationInProgress(true);
    // Ends earlier tweens of this view; otherwise two of them could write the same properties.
    tween::library().killTweensOf(view);
    std::vector<tween::PropertyValue> values;
    if (motion) {
        // Jumps to the starting values, then tweens the same properties to rest. Properties the
        // kind does not name are left alone.
        apply(*view, motion->enterFrom);
        values = tweenValues(view.get(), restingFor(motion->enterFrom));
    }
    // A kind without a motion moves nothing; the view only waits out the transition untouchable.
    tween::TweenOptions options;
    options.onComplete = guarded([raw = view.get()](ScreenNavigationController& self) {
        raw->setTouchable(true);
        self.setAnimationInProgress(false);
    });
    tween::library().to(view, transitionDurationInSeconds, std::move(values), std::move(options));
}

void ScreenNavigationController::transitionOut(const View& view, ViewTransitionType kind) {
    const std::optional<Motion> motion = motionOf(kind);
    // Thrown before the view is touched, so a refused kind leaves no half-started transition.
    if (!motion) invalidKind();
    view->setTouchable(false);
    setAnimationInProgress(true);
    // The flags drop when the view starts to leave, not when it has gone.
    if (is<GameView>(view)) {
        screenState->IN_GAME_SCREENS = false;
    } else if (is<MenuView>(view)) {
        screenState->IN_PAUSE_SCREENS = false;
    }
    tween::library().killTweensOf(view);
    tween::TweenOptions options;
    // Captures the shared pointer, because removeViews has already dropped the view from the list
    // and the callback still needs it.
    options.onComplete = guarded([view](ScreenNavigationController& self) {
        self.viewManager->removeView(view);
        // Restored after the removal, so the reset is not seen and the next use starts from full
        // size and opacity.
        view->setAlpha(1);
        view->setVisible(true);
        view->setScale(1);
        self.setAnimationInProgress(false);
    });
    tween::library().to(view, transitionDurationInSeconds, tweenValues(view.get(), motion->leaveTo),
                        std::move(options));
}

// Takes a single view away and leaves the others in place, as popups need. The kind is checked
// before the keys or the view are changed.
void ScreenNavigationController::removeView(const TransitionKind& kind, const View& view) {
    std::optional<Motion> motion;
    if (kind) {
        motion = motionOf(*kind);
        if (!motion) invalidKind();
    }
    setAnimationInProgress(true);
    view->setTouchable(false);
    tween::library().killTweensOf(view);
    if (!motion) {
        // Without a kind the removal ends at once, through the same final step as the animated
        // one, so the remaining views and the keys are restored either way.
        endSingleRemoval(view);
        return;
    }
    tween::TweenOptions options;
    options.onComplete =
        guarded([view](ScreenNavigationController& self) { self.endSingleRemoval(view); });
    tween::library().to(view, transitionDurationInSeconds, tweenValues(view.get(), motion->leaveTo),
                        std::move(options));
}

void ScreenNavigationController::endSingleRemoval(const View& view) {
    viewManager->removeView(view);
    view->setAlpha(1);
    view->setScale(1);
    // Brings back the views that a popup handler hid or made untouchable, the board above all. It
    // loops over a copy, so a change to the list meanwhile does no harm.
    for (const auto& listed : ScreenList(_viewsAdded)) {
        listed->setTouchable(true);
        listed->setVisible(true);
    }
    setAnimationInProgress(false);
}

void ScreenNavigationController::setAnimationInProgress(bool running) {
    if (keyboardController) keyboardController->animationInProgress = running;
}

// Wraps callbacks that run later and need the controller, tying them to lifetime_. The controller
// is passed in as an argument, so the lambdas do not capture `this` themselves.
std::function<void()> ScreenNavigationController::guarded(
    std::function<void(ScreenNavigationController&)> fn) {
    return lifetime_.guard([this, fn = std::move(fn)] { fn(*this); });
}

// Returns a new list, so callers can remove views while they loop over it.
template <class V>
ScreenNavigationController::ScreenList ScreenNavigationController::listed() const {
    ScreenList views;
    for (const auto& view : _viewsAdded) {
        if (is<V>(view)) views.push_back(view);
    }
    return views;
}

void ScreenNavigationController::hideListedGameViews() {
    // The boards stay in _viewsAdded and are only hidden; endSingleRemoval shows them again once
    // the popup has gone.
    for (const auto& view : listed<GameView>()) {
        view->setVisible(false);
        view->setTouchable(false);
    }
}

// Takes popups away at once, without a transition and without touching the other listed views or
// the keys.
void ScreenNavigationController::disposeListed(const ScreenList& popups) {
    for (const auto& popup : popups) {
        popup->setVisible(false);
        popup->setTouchable(false);
        viewManager->removeView(popup, true);
    }
}

// ---- keys ----

void ScreenNavigationController::setGameMapping() {
    // Back first asks for confirmation. The answer comes at some later time, so the inner callback
    // is guarded separately from the key action.
    auto leave = guarded([](ScreenNavigationController& self) {
        AlertHelper::sendAlert(
            LocaleManager::getString("alert.title"),
            LocaleManager::getString("alert.do_you_really_want_to_leave_the_game"),
            self.guarded([](ScreenNavigationController& s) {
                s.send(SoundEvent(SoundEvent::STOP_MUSIC));
                s.sendNavigation(ScreenNavigationEvent::BACK_TO_LEVEL_SELECTION);
            }));
    });
    auto pause = guarded([](ScreenNavigationController& self) {
        // The game is told to pause before the popup is requested; the popup's back action sends
        // the matching resume.
        self.send(GameEvent(GameEvent::GAME_PAUSE));
        self.sendNavigation(ScreenNavigationEvent::NAVIGATE_TO_POPUP_MENU);
    });
    if (keyboardController) keyboardController->setKeyboardMapping(leave, pause);
}

void ScreenNavigationController::setHomeMapping() {
    // Uses nothing of the controller, so it needs no guard, unlike the menu action below.
    auto leave = [] {
        AlertHelper::sendAlert(
            LocaleManager::getString("alert.title"),
            LocaleManager::getString("alert.do_you_really_want_to_leave_the_game"),
            [] { runtime::AppExit::requestExit(0); });
    };
    auto info = guarded([](ScreenNavigationController& self) {
        self.sendNavigation(ScreenNavigationEvent::NAVIGATE_TO_INFO);
    });
    if (keyboardController) keyboardController->setKeyboardMapping(leave, info);
}

// The closure keeps the pointer, not a copy of the text, so `type` must stay valid as long as the
// mapping. The callers pass event name constants.
void ScreenNavigationController::setBackKeySends(const char* type) {
    auto back = guarded([type](ScreenNavigationController& self) { self.sendNavigation(type); });
    if (keyboardController) keyboardController->setKeyboardMapping(back, {});
}

void ScreenNavigationController::setNoKeys() {
    // Empty actions make the keys do nothing; KeyboardController still suppresses the runtime's
    // own handling of them.
    if (keyboardController) keyboardController->setKeyboardMapping({}, {});
}

// Takes an rvalue so that callers can pass a temporary event directly; inside, the named parameter
// is an lvalue for dispatchEvent.
void ScreenNavigationController::send(events::Event&& event) {
    if (dispatcher) dispatcher->dispatchEvent(event);
}

void ScreenNavigationController::sendNavigation(const char* type) {
    send(ScreenNavigationEvent(type));
}

// ---- analytics ----

void ScreenNavigationController::trackScreen(const std::string& name, const std::string& category) {
    AnalyticsController::screenTracker(name);
    AnalyticsController::eventTracker(name, category);
}

void ScreenNavigationController::trackLevelSelection() {
    AnalyticsController::screenTracker(difficultyName() + ": level selection");
    AnalyticsController::eventTracker("level selection", difficultyName());
}

std::string ScreenNavigationController::difficultyName() const {
    // Without a match configuration -1 is passed as the difficulty, so tracking still works.
    return MahjongDifficulty::stringValue(matchConfig ? matchConfig->difficulty : -1);
}

std::string ScreenNavigationController::difficultyAndLevel() const {
    // For level 12 this is the difficulty name followed by ":12"; without a configuration the
    // level reads -1.
    return difficultyName() + ":" + std::to_string(matchConfig ? matchConfig->level : -1);
}

// ---- the screens ----

void ScreenNavigationController::navigateToHome(events::Event& event) {
    // Data that is missing or cannot be read counts as false. At the start there is no earlier
    // screen to slide away, so the home views are put in place at once.
    const bool atStart = ScreenNavigationEvent::NavigateToHome::read(event).value_or(false);
    trackScreen("home", "");
    navigateToView(mahjongScreens->homeScreens(),
                   atStart ? TransitionKind{} : TransitionKind{Type::LEFT_TO_RIGHT});
    setHomeMapping();
}

void ScreenNavigationController::navigateToInfo(events::Event&) {
    setBackKeySends(ScreenNavigationEvent::NAVIGATE_TO_HOME);
    trackScreen("info", "");
    navigateToView(mahjongScreens->infoScreens(), Type::RIGHT_TO_LEFT);
}

void ScreenNavigationController::backToInfo(events::Event&) {
    // Differs from navigateToInfo in direction only: going back slides left to right, going
    // forward right to left.
    setBackKeySends(ScreenNavigationEvent::NAVIGATE_TO_HOME);
    trackScreen("info", "");
    navigateToView(mahjongScreens->infoScreens(), Type::LEFT_TO_RIGHT);
}

void ScreenNavigationController::navigateToHelp(events::Event&) {
    // Back from help leads to BACK_TO_INFO, not to NAVIGATE_TO_INFO, so the info screen returns
    // with the backward slide.
    setBackKeySends(ScreenNavigationEvent::BACK_TO_INFO);
    trackScreen("help", "");
    navigateToView(mahjongScreens->helpScreens(), Type::RIGHT_TO_LEFT);
}

void ScreenNavigationController::navigateToGame(events::Event&) {
    // From here on back asks whether to leave and menu pauses. The handlers that close a popup
    // over the game set this mapping again.
    setGameMapping();
    navigateToView(mahjongScreens->gameScreens());
}

void ScreenNavigationController::navigateToDifficultySelection(events::Event&) {
    setBackKeySends(ScreenNavigationEvent::NAVIGATE_TO_HOME);
    trackScreen("difficulty selection", "selection");
    navigateToView(mahjongScreens->difficultySelectionScreen(), Type::RIGHT_TO_LEFT);
}

void ScreenNavigationController::backToDifficultySelection(events::Event&) {
    setBackKeySends(ScreenNavigationEvent::NAVIGATE_TO_HOME);
    trackScreen("difficulty selection", "selection");
    navigateToView(mahjongScreens->difficultySelectionScreen(), Type::LEFT_TO_RIGHT);
}

void ScreenNavigationController::navigateToLevelSelection(events::Event&) {
    setBackKeySends(ScreenNavigationEvent::BACK_TO_DIFFICULTY_SELECTION);
    trackLevelSelection();
    // Cleared here as well, because transitionOut resets the game and pause flags by view type but
    // never the end-game flag.
    screenState->IN_GAME_SCREENS = false;
    screenState->IN_ENDGAME_SCREENS = false;
    navigateToView(mahjongScreens->levelSelectionScreen(), Type::RIGHT_TO_LEFT);
}

void ScreenNavigationController::backToLevelSelection(events::Event&) {
    setBackKeySends(ScreenNavigationEvent::BACK_TO_DIFFICULTY_SELECTION);
    trackLevelSelection();
    screenState->IN_GAME_SCREENS = false;
    screenState->IN_ENDGAME_SCREENS = false;
    // Goes out before the delayed navigation below, so listeners get the update before the level
    // list slides in.
    send(PlayerInfoEvent(PlayerInfoEvent::LEVEL_INFO_UPDATE));
    // The screens being left stay a moment longer, on the display engine's clock.
    runtime::Timeline::instance().frameClock().delayedCall(
        kLevelListDelaySeconds, guarded([](ScreenNavigationController& self) {
            // The screens are asked for when the delay has passed, not when the event arrives.
            self.navigateToView(self.mahjongScreens->levelSelectionScreen(), Type::LEFT_TO_RIGHT);
        }));
}

void ScreenNavigationController::navigateToPopupMenu(events::Event&) {
    auto back = guarded([](ScreenNavigationController& self) {
        // The popup is told to leave first and the game resumes afterwards.
        self.sendNavigation(ScreenNavigationEvent::REMOVE_POPUP_MENU);
        self.send(GameEvent(GameEvent::GAME_RESUME));
    });
    if (keyboardController) keyboardController->setKeyboardMapping(back, {});
    AnalyticsController::eventTracker("game pause", difficultyAndLevel());
    // addViews and not navigateToView: the game has to stay listed so that it can be shown again
    // when the popup closes.
    addViews(mahjongScreens->menuScreens(), Type::RIGHT_TO_LEFT);
    hideListedGameViews();
    // addViews sets this flag too when it meets a MenuView; set here, it does not depend on the
    // type of the views.
    screenState->IN_PAUSE_SCREENS = true;
}

void ScreenNavigationController::removePopupMenu(events::Event&) {
    setGameMapping();
    // Only a leaving popup shows the board again when it has gone: without one the board
    // would stay hidden for good.
    if (listed<MenuView>().empty()) {
        screenState->IN_PAUSE_SCREENS = false;
        return;
    }
    // The board stays hidden while the menu slides out, and endSingleRemoval makes it visible and
    // touchable at the end. The copy keeps the loop valid if the list changes.
    for (const auto& view : ScreenList(_viewsAdded)) {
        if (is<GameView>(view)) {
            view->setVisible(false);
            view->setTouchable(false);
        } else if (is<MenuView>(view)) {
            removeView(Type::LEFT_TO_RIGHT, view);
        }
    }
    screenState->IN_PAUSE_SCREENS = false;
}

void ScreenNavigationController::navigateToZoomTutorial(events::Event&) {
    auto back = guarded([](ScreenNavigationController& self) {
        // Back only reports the wish to quit the tutorial; the view itself is taken away by
        // removeZoomTutorial when its own event arrives.
        self.send(GameEvent(GameEvent::QUIT_ZOOM_TUTORIAL));
    });
    if (keyboardController) keyboardController->setKeyboardMapping(back, {});
    addViews(mahjongScreens->zoomTutorialScreens(), Type::RIGHT_TO_LEFT);
}

void ScreenNavigationController::removeZoomTutorial(events::Event&) {
    setGameMapping();
    // The board was not hidden for the tutorial, so there is nothing to hide here; the shared
    // final step makes the board touchable again.
    for (const auto& view : listed<ZoomTutorialView>()) removeView(Type::RIGHT_TO_LEFT, view);
}

void ScreenNavigationController::navigateToPopupWin(events::Event&) {
    // Neither key does anything over the win popup, so back cannot skip the result.
    setNoKeys();
    const std::string level = std::to_string(matchConfig ? matchConfig->level : -1);
    AnalyticsController::screenTracker("end game - " + difficultyName() + " - level: " + level);
    AnalyticsController::eventTracker("end game", difficultyAndLevel());
    // Shown at once, without a transition, so the keys are not blocked by an animation and the
    // board can be hidden straight away.
    addViews(mahjongScreens->winScreens(), std::nullopt);
    hideListedGameViews();
    screenState->IN_ENDGAME_SCREENS = true;
}

void ScreenNavigationController::removePopupWin(events::Event&) {
    setGameMapping();
    // As for the pause popup: the board is hidden only while a popup is on its way out.
    if (listed<WinGameView>().empty()) {
        screenState->IN_ENDGAME_SCREENS = false;
        return;
    }
    // Works as in removePopupMenu, except that the popup shrinks and fades: the board waits hidden
    // until endSingleRemoval shows it.
    for (const auto& view : ScreenList(_viewsAdded)) {
        if (is<GameView>(view)) {
            view->setVisible(false);
            view->setTouchable(false);
        } else if (is<WinGameView>(view)) {
            removeView(Type::ZOOM_OUT_FADE, view);
        }
    }
    screenState->IN_ENDGAME_SCREENS = false;
}

void ScreenNavigationController::navigateToPopupShuffle(events::Event&) {
    setNoKeys();
    // The listed game views are not hidden, so the board stays visible behind the popup while it
    // zooms in.
    addViews(mahjongScreens->shufflePopupScreens(), Type::ZOOM_IN_FADE);
}

void ScreenNavigationController::removePopupShuffle(events::Event&) {
    setGameMapping();
    // With no such popup listed the loop does nothing, and the game mapping set above still
    // applies.
    for (const auto& view : listed<ShufflePopupView>()) removeView(Type::ZOOM_OUT_FADE, view);
}

void ScreenNavigationController::navigateToPopupAge(events::Event&) {
    setNoKeys();
    addViews(mahjongScreens->agePopup(), Type::ZOOM_IN_FADE);
}

void ScreenNavigationController::removePopupAge(events::Event&) {
    // Closes without an animation, so no completion callback is involved.
    disposeListed(listed<AgePopupView>());
}

void ScreenNavigationController::navigateToPopupGender(events::Event&) {
    setNoKeys();
    addViews(mahjongScreens->genderPopup(), Type::ZOOM_IN_FADE);
}

void ScreenNavigationController::removePopupGender(events::Event&) {
    disposeListed(listed<GenderPopupView>());
}

void ScreenNavigationController::navigateToFeedback(events::Event&) {
    // Back closes the feedback view first; once it is closed, removeFeedbackScreen makes back lead
    // home.
    setBackKeySends(ScreenNavigationEvent::REMOVE_FEEDBACK_SCREEN);
    addViews(mahjongScreens->feedbackScreens(), std::nullopt);
}

void ScreenNavigationController::removeFeedbackScreen(events::Event&) {
    setBackKeySends(ScreenNavigationEvent::NAVIGATE_TO_HOME);
    // The views are only hidden and stay in _viewsAdded; the next navigateToView takes them away
    // with the rest.
    for (const auto& view : listed<FeedbackView>()) {
        view->setVisible(false);
        view->setTouchable(false);
    }
}
