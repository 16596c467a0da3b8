/*
 * Drives a real navigation controller without a running app: a test sends events on the bus or key
 * codes on the key source, then reads back what happened. The constructor resets process-wide
 * state (timeline, exit, stage size, locale, analytics), attaches its recording listeners, and
 * only then wires the controllers to the same bus. Results can be read from four sides: the views
 * on the layer, the controller's own list of views, its screen flags, and the recorded events and
 * analytics hits. Time moves only when a test asks for a frame, so a state in mid-transition can
 * be inspected too.
 */
#pragma once

// The navigation controller with everything it talks to, for the navigation tests: a bus, the
// key source of the native stage, a content layer behind the view manager, the screen
// registry, the chosen match and a recording analytics service. No mediators: views come and
// go only through navigation.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/controller/AnalyticsController.h"
#include "mahjong/controller/KeyboardController.h"
#include "mahjong/controller/ScreenNavigationController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/screen/MahjongScreens.h"
#include "mahjong/util/LocaleManager.h"
#include "mahjong/view/AgePopupView.h"
#include "mahjong/view/BaseView.h"
#include "mahjong/view/DifficultySelectionView.h"
#include "mahjong/view/FeedbackView.h"
#include "mahjong/view/GenderPopupView.h"
#include "mahjong/view/HelpView.h"
#include "mahjong/view/HomeView.h"
#include "mahjong/view/InfoView.h"
#include "mahjong/view/MenuView.h"
#include "mahjong/view/ShufflePopupView.h"
#include "mahjong/view/WinGameView.h"
#include "mahjong/view/ZoomTutorialView.h"
#include "mahjong/view/game/GameTimerView.h"
#include "mahjong/view/game/GameView.h"
#include "mahjong/view/levelSelector/LevelListItensContainerView.h"
#include "platform/di/ContentLayer.h"
#include "platform/di/ViewManager.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/StageSize.h"
#include "platform/extensions/ExtensionSlot.h"
#include "platform/runtime/AppExit.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/Wiring.h"
#include "support/doubles/RecordingAnalytics.h"

namespace navtest {

using View = std::shared_ptr<display::DisplayObject>;
using Views = std::vector<View>;
using Names = std::vector<std::string>;

// A stage that is not the default one, so that every position really comes from it.
constexpr double W = 480;
constexpr double H = 300;

// Matches classes derived from T as well, because dynamic_cast succeeds for them.
template <class T>
bool isA(const display::DisplayObject& view) {
    return dynamic_cast<const T*>(&view) != nullptr;
}

/// The view's class; in brackets when it is hidden.
inline std::string nameOf(const display::DisplayObject& view) {
    // The checks below do not exclude each other: if a view matches several, the last match gives
    // the name, so a derived class has to stand after its base. A class that is not listed stays
    // "?", or "(?)" when hidden.
    std::string name = "?";
    if (isA<GameView>(view)) name = "GameView";
    if (isA<GameTimerView>(view)) name = "GameTimerView";
    if (isA<HomeView>(view)) name = "HomeView";
    if (isA<DifficultySelectionView>(view)) name = "DifficultySelectionView";
    if (isA<LevelListItensContainerView>(view)) name = "LevelListItensContainerView";
    if (isA<MenuView>(view)) name = "MenuView";
    if (isA<WinGameView>(view)) name = "WinGameView";
    if (isA<ShufflePopupView>(view)) name = "ShufflePopupView";
    if (isA<InfoView>(view)) name = "InfoView";
    if (isA<FeedbackView>(view)) name = "FeedbackView";
    if (isA<HelpView>(view)) name = "HelpView";
    if (isA<ZoomTutorialView>(view)) name = "ZoomTutorialView";
    if (isA<AgePopupView>(view)) name = "AgePopupView";
    if (isA<GenderPopupView>(view)) name = "GenderPopupView";
    return view.visible() ? name : "(" + name + ")";
}

// A snapshot of the controller's screen flags that can be compared as a whole with one ==.
struct Flags {
    bool game = false;
    bool pause = false;
    bool endgame = false;
    bool operator==(const Flags&) const = default;
};

// With default stream settings the flags print as digits, for example {game 1, pause 0, endgame
// 0}.
inline std::ostream& operator<<(std::ostream& out, const Flags& f) {
    return out << "{game " << f.game << ", pause " << f.pause << ", endgame " << f.endgame << "}";
}

// One harness should be alive at a time, since construction and destruction both reset state that
// the whole process shares.
class Harness {
public:
    Harness() {
        testsupport::PlatformState::resetTimeline();
        testsupport::PlatformState::resetAppExit();
        testsupport::PlatformState::resetStageSize();
        display::StageSize::set(W, H);
        LocaleManager::initLocaleManager();
        LocaleManager::setBundleName("resources");
        LocaleManager::addBundle("en");
        LocaleManager::setLanguage("en");
        runtime::Timeline::instance().advance(1);

        testsupport::AppState::resetAnalytics();
        // The recording double is installed before init, and the hits are cleared after it, so
        // that hits() starts without anything recorded during setup.
        testsupport::Services::install<extensions::AnalyticsExtension>(analytics);
        AnalyticsController::init("UA-test-1", "GAME_NAME", "1.0");
        analytics->hits.clear();

        // Listening before the controller does, each event is noted before what it causes.
        std::vector<std::string> types;
        // Taken from the event class itself, so a newly added navigation constant is recorded
        // without a change here. The types in the next loop are listed by hand; an event in
        // neither group never appears in `sent`.
        for (const auto& [name, type] : ScreenNavigationEvent::constants()) {
            types.emplace_back(type);
        }
        for (const char* type : {GameEvent::GAME_PAUSE, GameEvent::GAME_RESUME,
                                 GameEvent::QUIT_GAME, GameEvent::QUIT_ZOOM_TUTORIAL,
                                 SoundEvent::STOP_MUSIC, PlayerInfoEvent::LEVEL_INFO_UPDATE}) {
            types.emplace_back(type);
        }
        for (const auto& type : types) {
            // The listener writes through `this`, so a test that keeps the bus must not dispatch
            // on it once the harness is gone.
            bus->addEventListener(type,
                                  [this](events::Event& e) {
                                      sent.push_back(e.hasData() ? e.type() + "(data)" : e.type());
                                  })
                .release();
        }

        // The fields are filled by hand, each before the call that follows it: the dispatcher
        // before the post-construct method, and every field of the navigation controller before
        // its handlers are attached to the bus.
        keys->dispatcher = bus;
        keys->postConstruct();
        screens->dispatcher = bus;
        screens->postContruct();
        match->difficulty = MahjongDifficulty::MEDIUM;
        match->level = 7;
        nav->dispatcher = bus;
        nav->viewManager = viewManager;
        nav->matchConfig = match;
        nav->keyboardController = keys;
        nav->mahjongScreens = screens;
        testsupport::wireHandlers(nav, *bus);
    }

    // Undoes the setup in the reverse order of the constructor. The body runs before the members
    // are destroyed, so the analytics service is uninstalled while the double still exists.
    ~Harness() {
        testsupport::Services::install<extensions::AnalyticsExtension>(nullptr);
        testsupport::AppState::resetAnalytics();
        LocaleManager::initLocaleManager();
        testsupport::PlatformState::resetStageSize();
        testsupport::PlatformState::resetAppExit();
        testsupport::PlatformState::resetTimeline();
    }

    // The listeners on the bus hold the address of this object; a copy would share the bus, yet
    // its events would be noted in the original.
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // Returned by value, so flags taken before an action can be compared with those after it. The
    // order of the initializers must follow the order of the fields in Flags.
    Flags flags() const {
        const ScreenState& state = *nav->screenState;
        return {state.IN_GAME_SCREENS, state.IN_PAUSE_SCREENS, state.IN_ENDGAME_SCREENS};
    }

    /// Moves every clock by `ms` and runs one frame.
    static void frame(double ms) { runtime::Timeline::instance().frame(ms); }

    // Runs no frame, so a test can look at the state before any clock moves.
    void send(const std::string& type, std::any data = {}) {
        ScreenNavigationEvent event(type, false, std::move(data));
        bus->dispatchEvent(event);
    }
    /// Sends the event and lets every transition (and the level list's delay) finish.
    void go(const std::string& type, std::any data = {}) {
        // The 600 ms pass as one single frame, not as a series of small ones.
        send(type, std::move(data));
        frame(600);
    }
    // The data must stay a bool: std::any keeps the exact type, and an int 1 would not be read
    // back as true.
    void startAtHome() { go(ScreenNavigationEvent::NAVIGATE_TO_HOME, true); }

    // Goes to the key source rather than the bus, so a key reaches navigation only by way of the
    // keyboard controller.
    void press(std::uint32_t code) {
        display::KeyboardEvent event(code);
        keySource.dispatchEvent(event);
    }
    void back() { press(display::KeyboardEvent::BACK); }
    void menu() { press(display::KeyboardEvent::MENU); }

    /// The content layer's views, bottom first.
    Views held() const {
        // The vector shares ownership, so views in it stay valid after they leave the layer.
        Views views;
        for (int i = 0; i < layer->numChildren(); ++i) views.push_back(layer->getChildAt(i));
        return views;
    }
    Names layerNames() const {
        Names names;
        for (const auto& view : held()) names.push_back(nameOf(*view));
        return names;
    }
    // Reads the controller's own list, where layerNames() reads the layer; comparing the two shows
    // a view that is in only one of them.
    Names listedNames() const {
        Names names;
        for (const auto& view : nav->viewsAdded()) names.push_back(nameOf(*view));
        return names;
    }
    // The view must not be null, so check the result of first() before passing it on.
    bool holds(const View& view) const { return viewManager->holdsView(*view); }

    /// "screen NAME" and "event ACTION | CATEGORY", in the order sent.
    Names hits() const {
        Names out;
        for (const auto& hit : analytics->hits) {
            // A hit with action "A" and category "C" becomes "event A | C"; for a screen view only
            // the screen name is shown.
            out.push_back(hit.screenView ? "screen " + hit.screen
                                         : "event " + hit.action + " | " + hit.category);
        }
        return out;
    }

    // Searches from the bottom up, hidden views included, and returns null when none is of type T.
    template <class T>
    std::shared_ptr<T> first() const {
        for (const auto& view : held()) {
            if (auto typed = std::dynamic_pointer_cast<T>(view)) return typed;
        }
        return nullptr;
    }

    // Members are built in the order of declaration and destroyed in reverse, so this one exists
    // before all the others and outlasts them.
    testsupport::ConsoleCapture console;
    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    // Must stay declared before `keys`, which is constructed with its address.
    events::EventDispatcher keySource;
    std::shared_ptr<display::Sprite> layer = std::make_shared<display::Sprite>();
    // Built around the same layer that the harness keeps, which is how held() can see the views
    // the manager adds.
    std::shared_ptr<di::ViewManager> viewManager =
        std::make_shared<di::ViewManager>(std::make_shared<di::ContentLayer>(layer));
    std::shared_ptr<KeyboardController> keys = std::make_shared<KeyboardController>(&keySource);
    std::shared_ptr<MahjongScreens> screens = std::make_shared<MahjongScreens>();
    std::shared_ptr<MatchConfig> match = std::make_shared<MatchConfig>();
    std::shared_ptr<ScreenNavigationController> nav =
        std::make_shared<ScreenNavigationController>();
    std::shared_ptr<extensions::RecordingAnalytics> analytics =
        std::make_shared<extensions::RecordingAnalytics>();
    /// Every event noted on the bus; "(data)" marks one that carries data.
    Names sent;
};

}  // namespace navtest
