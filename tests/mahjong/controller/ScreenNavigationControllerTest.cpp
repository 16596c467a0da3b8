/*
 * Sends navigation events to the controller through a harness, moves time forward in milliseconds
 * and compares the views, their poses, the flags, the keys and the analytics with what is
 * expected. Most events are described as rows of one table, which a single test walks through,
 * first stepping inside the transition and then pressing the back and menu keys. The pose helpers
 * hold the start and end position of each moving transition kind, and both the table test and the
 * later transition tests use them. The remaining tests take up cases a row can't express, such as
 * alerts, stopped clocks, nested events and interrupted slides.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "NavigationHarness.h"
#include "mahjong/controller/ScreenNavigationController.h"
#include "platform/display/DesktopInput.h"
#include "platform/display/DisplayEngine.h"
#include "support/AlertRecorder.h"

namespace {

using namespace navtest;
using Nav = ScreenNavigationEvent;
using Kind = ViewTransitionType;

// The defaults describe a view at rest: at the origin, full size and opaque. A single scale stands
// for both axes, so a pose can't express a stretched view.
struct Pose {
    double x = 0;
    double y = 0;
    double scale = 1;
    double alpha = 1;
};

// Unequal axes are reported but don't stop the test; the pose then carries the x scale.
Pose poseOf(const display::DisplayObject& view) {
    EXPECT_DOUBLE_EQ(view.scaleX(), view.scaleY()) << "scale means both axes";
    return {view.x(), view.y(), view.scaleX(), view.alpha()};
}

// Arriving views must end here, and leaving views are taken to start here, so both halfway checks
// use it as one of their two ends.
const Pose kRest{};

/// Where a view starts when it comes with `kind`.
Pose enterFrom(ViewTransitionType kind) {
    // The directional kinds name the way the views move: LEFT_TO_RIGHT starts at -W and travels up
    // to 0. The zoom offsets keep the midpoint still while the size changes: at scale 0.5 the
    // point W/2 lands on 0.25 * W + 0.5 * W/2 = W/2, and at scale 2 on -0.5 * W + 2 * W/2 = W/2.
    const std::map<ViewTransitionType, Pose> table{
        {Kind::LEFT_TO_RIGHT, {-W, 0, 1, 1}},
        {Kind::RIGHT_TO_LEFT, {W, 0, 1, 1}},
        {Kind::TOP_TO_BOTTOM, {0, -H, 1, 1}},
        {Kind::BOTTOM_TO_TOP, {0, H, 1, 1}},
        {Kind::ZOOM_IN_FADE, {0.25 * W, 0.25 * H, 0.5, 0.5}},
        {Kind::ZOOM_OUT_FADE, {-0.5 * W, -0.5 * H, 2, 0.01}},
    };
    // at() throws std::out_of_range for a kind without an entry, FADE_IN_OUT among them, so
    // callers must pass one of the six kinds that move.
    return table.at(kind);
}

/// Where a view that leaves with `kind` is taken to.
Pose leaveTo(ViewTransitionType kind) {
    // A leaving view goes on in the direction the new one comes from: with LEFT_TO_RIGHT one runs
    // from -W to 0 while the other runs from 0 to W. The zooms are not plain mirror images of the
    // entry table: ZOOM_IN_FADE enters from alpha 0.5, but ZOOM_OUT_FADE leaves down to 0.01 at
    // the same scale of 0.5.
    const std::map<ViewTransitionType, Pose> table{
        {Kind::LEFT_TO_RIGHT, {W, 0, 1, 1}},
        {Kind::RIGHT_TO_LEFT, {-W, 0, 1, 1}},
        {Kind::TOP_TO_BOTTOM, {0, H, 1, 1}},
        {Kind::BOTTOM_TO_TOP, {0, -H, 1, 1}},
        {Kind::ZOOM_IN_FADE, {-0.5 * W, -0.5 * H, 2, 0.01}},
        {Kind::ZOOM_OUT_FADE, {0.25 * W, 0.25 * H, 0.5, 0.01}},
    };
    return table.at(kind);
}

// The tolerance takes up rounding in computed positions. All four checks are non-fatal, so one
// wrong property doesn't hide the others, and the label tells which view and moment failed.
void expectPose(const display::DisplayObject& view, const Pose& want, const std::string& what) {
    const Pose got = poseOf(view);
    EXPECT_NEAR(got.x, want.x, 1e-9) << what << " x";
    EXPECT_NEAR(got.y, want.y, 1e-9) << what << " y";
    EXPECT_NEAR(got.scale, want.scale, 1e-9) << what << " scale";
    EXPECT_NEAR(got.alpha, want.alpha, 1e-9) << what << " alpha";
}

/// Every property that moves from `from` to `to` stands strictly between them; the others stay.
void expectOnTheWay(const Pose& got, const Pose& from, const Pose& to, const std::string& what) {
    // The bounds are strict, so a view that has not started or has already jumped to its end
    // fails. For LEFT_TO_RIGHT coming in, x must lie between -W and 0 without touching either,
    // while y, with 0 at both ends, must still be 0. The min and max let the same check serve
    // rising and falling values.
    auto check = [&](double g, double f, double t, const char* prop) {
        if (f == t) {
            EXPECT_DOUBLE_EQ(g, f) << what << " " << prop << " does not move";
        } else {
            EXPECT_GT(g, std::min(f, t)) << what << " " << prop;
            EXPECT_LT(g, std::max(f, t)) << what << " " << prop;
        }
    };
    check(got.x, from.x, to.x, "x");
    check(got.y, from.y, to.y, "y");
    check(got.scale, from.scale, to.scale, "scale");
    check(got.alpha, from.alpha, to.alpha, "alpha");
}

bool contains(const Views& views, const View& view) {
    return std::find(views.begin(), views.end(), view) != views.end();
}

// The fixture holds nothing. Each test builds its own Harness, and the looping tests build a fresh
// one per case, so that one case doesn't start from the screens of another.
class ScreenNavigationControllerTest : public ::testing::Test {};

// ---- one row per navigation event ----

struct Row {
    // A field left out of a row is still checked, with its default as the expectation: no .menu
    // means the menu key must send nothing, and no .analytics means there must be no hits.
    const char* event;
    // Sends the event with the value true instead of an empty std::any. The first row alone uses
    // it, for the home screen shown with nothing before it.
    bool dataTrue = false;
    std::vector<const char*> before = {};   // sent first, each left to finish
    // Compared after the first recorded event, which is the row's own, has been dropped.
    Names sends = {};                       // what the handler itself sends
    // The whole set is compared, so a flag not named here must be off.
    Flags flags = {};                       // right after the handler
    // With no kind, a new view has to stand at x 0 before any time has passed.
    TransitionKind coming = std::nullopt;   // the kind the new views come with; none: put in place
    // May be set without a coming kind, as when a popup slides off and uncovers the match. Such a
    // row must bring in no new view.
    TransitionKind leaving = std::nullopt;  // the kind the leaving views go with; none: at once
    // Names run from the bottom up. Brackets mark a view that is still in the layer but not
    // visible, like the board under the pause popup.
    Names layer = {};                       // the content layer once everything finished
    // Tried on the harness that went through the transition step by step, after all other checks,
    // because the key may change the screen.
    Names back = {};  // what the back key does then ("alert": the leave alert)
    // Tried on a second harness that has taken the same path, since the first one has already had
    // its back key pressed.
    Names menu = {};  // what the menu key does then
    // Everything recorded from the row's event on, in order; hits from the steps before it are
    // dropped.
    Names analytics = {};
    // For such a row the flags field describes the time before the swap. Once the delay is over,
    // all flags must be off.
    bool delayed = false;  // the swap starts 0.1 s after the handler
};

// The word outcomeOf() writes for an opened alert; it is not an event name.
const Names kLeaveAlert{"alert"};
// The order counts: the match is told to pause before the popup is asked for.
const Names kPause{GameEvent::GAME_PAUSE, Nav::NAVIGATE_TO_POPUP_MENU};
// The time bar comes second because it lies above the board.
const Names kGameTimer{"GameView", "GameTimerView"};

// Built on the first call and then shared, so the loops can hold references into it. Designated
// initialisers must follow the order of the fields in Row, so moving a field there means
// reordering it in the rows as well. A new navigation event needs a row here, or the coverage
// check in the table test fails.
const std::vector<Row>& rows() {
    // As an example, take BACK_TO_LEVEL_SELECTION from the pause popup. Right after the handler,
    // the pause flag is still on and LEVEL_INFO_UPDATE has been sent; 100 ms later the flags are
    // off and the level list stands at -W; 500 ms after that it rests at 0 and is alone in the
    // layer.
    static const std::vector<Row> table{
        {.event = Nav::NAVIGATE_TO_HOME,
         .dataTrue = true,
         .layer = {"HomeView"},
         .back = kLeaveAlert,
         .menu = {Nav::NAVIGATE_TO_INFO},
         .analytics = {"screen home", "event home | "}},
        {.event = Nav::NAVIGATE_TO_HOME,
         .before = {Nav::NAVIGATE_TO_INFO},
         .coming = Kind::LEFT_TO_RIGHT,
         .leaving = Kind::LEFT_TO_RIGHT,
         .layer = {"HomeView"},
         .back = kLeaveAlert,
         .menu = {Nav::NAVIGATE_TO_INFO},
         .analytics = {"screen home", "event home | "}},
        {.event = Nav::NAVIGATE_TO_HOME,  // Home on the pause popup takes the match away
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_MENU},
         .coming = Kind::LEFT_TO_RIGHT,
         .leaving = Kind::LEFT_TO_RIGHT,
         .layer = {"HomeView"},
         .back = kLeaveAlert,
         .menu = {Nav::NAVIGATE_TO_INFO},
         .analytics = {"screen home", "event home | "}},
        {.event = Nav::NAVIGATE_TO_INFO,
         .before = {Nav::NAVIGATE_TO_HOME},
         .coming = Kind::RIGHT_TO_LEFT,
         .leaving = Kind::RIGHT_TO_LEFT,
         .layer = {"InfoView"},
         .back = {Nav::NAVIGATE_TO_HOME},
         .analytics = {"screen info", "event info | "}},
        {.event = Nav::BACK_TO_INFO,
         .before = {Nav::NAVIGATE_TO_INFO, Nav::NAVIGATE_TO_HELP},
         .coming = Kind::LEFT_TO_RIGHT,
         .leaving = Kind::LEFT_TO_RIGHT,
         .layer = {"InfoView"},
         .back = {Nav::NAVIGATE_TO_HOME},
         .analytics = {"screen info", "event info | "}},
        {.event = Nav::NAVIGATE_TO_HELP,
         .before = {Nav::NAVIGATE_TO_INFO},
         .coming = Kind::RIGHT_TO_LEFT,
         .leaving = Kind::RIGHT_TO_LEFT,
         .layer = {"HelpView"},
         .back = {Nav::BACK_TO_INFO},
         .analytics = {"screen help", "event help | "}},
        {.event = Nav::NAVIGATE_TO_GAME,
         .before = {Nav::NAVIGATE_TO_LEVEL_SELECTION},
         .flags = {.game = true},
         .layer = kGameTimer,
         .back = kLeaveAlert,
         .menu = kPause},
        {.event = Nav::NAVIGATE_TO_DIFFICULTY_SELECTION,
         .before = {Nav::NAVIGATE_TO_HOME},
         .coming = Kind::RIGHT_TO_LEFT,
         .leaving = Kind::RIGHT_TO_LEFT,
         .layer = {"DifficultySelectionView"},
         .back = {Nav::NAVIGATE_TO_HOME},
         .analytics = {"screen difficulty selection", "event difficulty selection | selection"}},
        {.event = Nav::BACK_TO_DIFFICULTY_SELECTION,
         .before = {Nav::NAVIGATE_TO_LEVEL_SELECTION},
         .coming = Kind::LEFT_TO_RIGHT,
         .leaving = Kind::LEFT_TO_RIGHT,
         .layer = {"DifficultySelectionView"},
         .back = {Nav::NAVIGATE_TO_HOME},
         .analytics = {"screen difficulty selection", "event difficulty selection | selection"}},
        {.event = Nav::NAVIGATE_TO_LEVEL_SELECTION,
         .before = {Nav::NAVIGATE_TO_DIFFICULTY_SELECTION},
         .coming = Kind::RIGHT_TO_LEFT,
         .leaving = Kind::RIGHT_TO_LEFT,
         .layer = {"LevelListItensContainerView"},
         .back = {Nav::BACK_TO_DIFFICULTY_SELECTION},
         .analytics = {"screen MEDIUM: level selection", "event level selection | MEDIUM"}},
        {.event = Nav::NAVIGATE_TO_LEVEL_SELECTION,  // clears the match flags at once
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_WIN},
         .coming = Kind::RIGHT_TO_LEFT,
         .leaving = Kind::RIGHT_TO_LEFT,
         .layer = {"LevelListItensContainerView"},
         .back = {Nav::BACK_TO_DIFFICULTY_SELECTION},
         .analytics = {"screen MEDIUM: level selection", "event level selection | MEDIUM"}},
        {.event = Nav::BACK_TO_LEVEL_SELECTION,
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_WIN},
         .sends = {PlayerInfoEvent::LEVEL_INFO_UPDATE},
         .coming = Kind::LEFT_TO_RIGHT,
         .leaving = Kind::LEFT_TO_RIGHT,
         .layer = {"LevelListItensContainerView"},
         .back = {Nav::BACK_TO_DIFFICULTY_SELECTION},
         .analytics = {"screen MEDIUM: level selection", "event level selection | MEDIUM"},
         .delayed = true},
        {.event = Nav::BACK_TO_LEVEL_SELECTION,  // from the pause popup's Levels
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_MENU},
         .sends = {PlayerInfoEvent::LEVEL_INFO_UPDATE},
         .flags = {.pause = true},  // cleared only when the delayed swap starts
         .coming = Kind::LEFT_TO_RIGHT,
         .leaving = Kind::LEFT_TO_RIGHT,
         .layer = {"LevelListItensContainerView"},
         .back = {Nav::BACK_TO_DIFFICULTY_SELECTION},
         .analytics = {"screen MEDIUM: level selection", "event level selection | MEDIUM"},
         .delayed = true},
        {.event = Nav::NAVIGATE_TO_POPUP_MENU,
         .before = {Nav::NAVIGATE_TO_GAME},
         .flags = {.game = true, .pause = true},
         .coming = Kind::RIGHT_TO_LEFT,
         .layer = {"(GameView)", "GameTimerView", "MenuView"},
         .back = {Nav::REMOVE_POPUP_MENU, GameEvent::GAME_RESUME},
         .analytics = {"event game pause | MEDIUM:7"}},
        {.event = Nav::REMOVE_POPUP_MENU,
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_MENU},
         .flags = {.game = true},
         .leaving = Kind::LEFT_TO_RIGHT,
         .layer = kGameTimer,
         .back = kLeaveAlert,
         .menu = kPause},
        {.event = Nav::NAVIGATE_TO_ZOOM_TUTORIAL,
         .before = {Nav::NAVIGATE_TO_GAME},
         .flags = {.game = true},
         .coming = Kind::RIGHT_TO_LEFT,
         .layer = {"GameView", "GameTimerView", "ZoomTutorialView"},
         .back = {GameEvent::QUIT_ZOOM_TUTORIAL}},
        {.event = Nav::REMOVE_ZOOM_TUTORIAL,
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_ZOOM_TUTORIAL},
         .flags = {.game = true},
         .leaving = Kind::RIGHT_TO_LEFT,
         .layer = kGameTimer,
         .back = kLeaveAlert,
         .menu = kPause},
        {.event = Nav::NAVIGATE_TO_POPUP_WIN,
         .before = {Nav::NAVIGATE_TO_GAME},
         .flags = {.game = true, .endgame = true},
         .layer = {"(GameView)", "GameTimerView", "WinGameView"},
         .analytics = {"screen end game - MEDIUM - level: 7", "event end game | MEDIUM:7"}},
        {.event = Nav::REMOVE_POPUP_WIN,
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_WIN},
         .flags = {.game = true},
         .leaving = Kind::ZOOM_OUT_FADE,
         .layer = kGameTimer,
         .back = kLeaveAlert,
         .menu = kPause},
        {.event = Nav::NAVIGATE_TO_POPUP_SHUFFLE,
         .before = {Nav::NAVIGATE_TO_GAME},
         .flags = {.game = true},
         .coming = Kind::ZOOM_IN_FADE,
         .layer = {"GameView", "GameTimerView", "ShufflePopupView"}},
        {.event = Nav::REMOVE_POPUP_SHUFFLE,
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_SHUFFLE},
         .flags = {.game = true},
         .leaving = Kind::ZOOM_OUT_FADE,
         .layer = kGameTimer,
         .back = kLeaveAlert,
         .menu = kPause},
        {.event = Nav::NAVIGATE_TO_POPUP_AGE,
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_WIN},
         .flags = {.game = true, .endgame = true},
         .coming = Kind::ZOOM_IN_FADE,
         .layer = {"(GameView)", "GameTimerView", "WinGameView", "AgePopupView"}},
        {.event = Nav::REMOVE_POPUP_AGE,  // the keys stay as the end-of-match popup set them
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_WIN, Nav::NAVIGATE_TO_POPUP_AGE},
         .flags = {.game = true, .endgame = true},
         .layer = {"(GameView)", "GameTimerView", "WinGameView"}},
        {.event = Nav::NAVIGATE_TO_POPUP_GENDER,
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_WIN},
         .flags = {.game = true, .endgame = true},
         .coming = Kind::ZOOM_IN_FADE,
         .layer = {"(GameView)", "GameTimerView", "WinGameView", "GenderPopupView"}},
        {.event = Nav::REMOVE_POPUP_GENDER,
         .before = {Nav::NAVIGATE_TO_GAME, Nav::NAVIGATE_TO_POPUP_WIN,
                    Nav::NAVIGATE_TO_POPUP_GENDER},
         .flags = {.game = true, .endgame = true},
         .layer = {"(GameView)", "GameTimerView", "WinGameView"}},
        {.event = Nav::NAVIGATE_TO_FEEDBACK,
         .before = {Nav::NAVIGATE_TO_INFO},
         .layer = {"InfoView", "FeedbackView"},
         .back = {Nav::REMOVE_FEEDBACK_SCREEN}},
        {.event = Nav::REMOVE_FEEDBACK_SCREEN,  // the page stays, hidden, until the next swap
         .before = {Nav::NAVIGATE_TO_INFO, Nav::NAVIGATE_TO_FEEDBACK},
         .layer = {"InfoView", "(FeedbackView)"},
         .back = {Nav::NAVIGATE_TO_HOME}},
    };
    return table;
}

/// Sets the row's screens up, sends its event and lets everything finish.
void arrive(Harness& h, const Row& row) {
    // Uses go(), which lets each step finish, so that no transition is still running and blocking
    // the keys when the next step or the key press comes.
    for (const char* step : row.before) h.go(step);
    h.sent.clear();
    h.analytics->hits.clear();
    h.go(row.event, row.dataTrue ? std::any(true) : std::any());
}

/// What a key does: the events it sends, and "alert" for each alert that opens.
Names outcomeOf(Harness& h, const testsupport::AlertRecorder& alerts, bool backKey) {
    // Drops whatever led up to the key press, so only its own effects are reported.
    h.sent.clear();
    // The recorder keeps answered alerts in its list, so new ones are told apart by counting from
    // here.
    const std::size_t shownBefore = alerts.shown.size();
    backKey ? h.back() : h.menu();
    Harness::frame(1);  // an alert opens between frames
    // Events come first and alerts are appended after them, whatever their real order was. A row
    // that expects both must name "alert" last.
    Names out = h.sent;
    for (std::size_t i = shownBefore; i < alerts.shown.size(); ++i) out.push_back("alert");
    return out;
}

TEST_F(ScreenNavigationControllerTest, EveryNavigationEventAsTheTableSaysIt) {
    // Every handler is in the table; the two context events have none.
    std::vector<std::string> covered;
    // Stored as std::string so that the search below compares the text of the names and not the
    // addresses of the literals.
    for (const auto& row : rows()) covered.emplace_back(row.event);
    for (const auto& [name, type] : Nav::constants()) {
        const bool handled = std::find(covered.begin(), covered.end(), type) != covered.end();
        const bool context = type == std::string(Nav::HANDLE_LOST_CONTEXT) ||
                             type == std::string(Nav::HANDLE_RECREATED_CONTEXT);
        // Exactly one of the two must hold. An event with neither a row nor a place among the
        // context events gives false and false, and a context event that gets a row gives true and
        // true; both fail.
        EXPECT_NE(handled, context) << name;
    }

    for (const auto& row : rows()) {
        // The number of steps tells rows of the same event apart: NAVIGATE_TO_HOME appears after
        // 0, 1 and 2 steps.
        const std::string what =
            std::string(row.event) + " after " + std::to_string(row.before.size()) + " steps";
        SCOPED_TRACE(what);
        {
            Harness h;
            // While a recorder exists, alerts are kept in it and wait for an answer. Without one,
            // the controller takes Yes at once, and the back key on the home screen would end the
            // application.
            testsupport::AlertRecorder alerts;
            for (const char* step : row.before) h.go(step);
            h.sent.clear();
            h.analytics->hits.clear();
            // Later compared with what is held after the event, to find out which views came and
            // which left.
            const Views heldBefore = h.held();

            // send() rather than go(), because the transition must not run to its end before its
            // start and middle have been looked at.
            h.send(row.event, row.dataTrue ? std::any(true) : std::any());
            EXPECT_EQ(h.flags(), row.flags);
            // The first entry is the event just sent. For BACK_TO_LEVEL_SELECTION the record holds
            // that event and LEVEL_INFO_UPDATE, and only the second remains. The min keeps the
            // range valid if nothing was recorded.
            Names sends(h.sent.begin() + std::min<std::size_t>(1, h.sent.size()), h.sent.end());
            EXPECT_EQ(sends, row.sends);
            EXPECT_EQ(h.hits(), row.analytics);

            if (row.delayed) {
                // The screens being left stay for 0.1 s of the frame clock.
                Harness::frame(99);
                // At 99 ms nothing may have changed yet. A delay that is too short fails here; one
                // that is too long fails below, where no view has come.
                EXPECT_EQ(h.held(), heldBefore);
                EXPECT_FALSE(h.keys->animationInProgress);
                Harness::frame(1);
                EXPECT_EQ(h.flags(), Flags{}) << "the delayed swap took the popup away";
            }

            // Has to be collected after the delay, since until then a delayed swap has added
            // nothing.
            Views coming;
            for (const auto& view : h.held()) {
                if (!contains(heldBefore, view)) coming.push_back(view);
            }
            for (const auto& view : coming) {
                if (row.coming) {
                    // No time has passed since the transition began, so the view must be exactly
                    // at its starting pose. It must not take touches until it has arrived.
                    expectPose(*view, enterFrom(*row.coming), "coming " + nameOf(*view));
                    EXPECT_FALSE(view->touchable()) << nameOf(*view);
                } else {
                    EXPECT_EQ(view->x(), 0) << nameOf(*view);
                }
            }
            // Without this, a swap that brings no view would pass, as the loops over the new views
            // would have nothing to check.
            if (row.coming) {
                EXPECT_FALSE(coming.empty()) << "a view comes";
            }

            std::map<View, Pose> halfway;
            if (row.coming || row.leaving) {
                EXPECT_TRUE(h.keys->animationInProgress);
                Harness::frame(250);
                // Which views leave is known only after the end, as they are held until then, so
                // the poses of all earlier views are noted now.
                for (const auto& view : heldBefore) halfway[view] = poseOf(*view);
                for (const auto& view : coming) {
                    // Rows with a leaving kind alone bring in no view, so row.coming holds a kind
                    // whenever this body runs.
                    expectOnTheWay(poseOf(*view), enterFrom(*row.coming), kRest,
                                   "halfway in " + nameOf(*view));
                }
                // The keys do nothing while the views move.
                h.sent.clear();
                h.back();
                h.menu();
                EXPECT_TRUE(h.sent.empty()) << "keys during the transition";
                // 250 + 249 = 499 ms, then one more makes 500. The two checks pin the length of
                // the transition from both sides.
                Harness::frame(249);
                EXPECT_TRUE(h.keys->animationInProgress) << "still running at 499 ms";
                Harness::frame(1);
                // An alert opens between frames, so one caused by the blocked back key would show
                // up only now that the clock has moved on.
                EXPECT_TRUE(alerts.shown.empty()) << "keys during the transition";
            }
            // Rows without any transition get here with no time passed, so for them this says that
            // none was started.
            EXPECT_FALSE(h.keys->animationInProgress) << "all done after 0.5 s";

            for (const auto& view : coming) {
                expectPose(*view, kRest, "arrived " + nameOf(*view));
                EXPECT_TRUE(view->touchable()) << nameOf(*view);
            }
            Views left;
            for (const auto& view : heldBefore) {
                if (!h.holds(view)) left.push_back(view);
            }
            if (row.leaving) {
                // Guards the loop below against passing with nothing to check.
                EXPECT_FALSE(left.empty()) << "a view leaves";
                for (const auto& view : left) {
                    const Pose end = leaveTo(*row.leaving);
                    // Each view in left was also held before the event, so its halfway pose was
                    // noted. A missing entry would silently read as a pose at rest.
                    expectOnTheWay(halfway[view], kRest, end, "halfway out " + nameOf(*view));
                    // Alpha and scale are set back once a view has gone; it stays where it went.
                    expectPose(*view, {end.x, end.y, 1, 1}, "gone " + nameOf(*view));
                    // Unlike the age and gender popups, which are hidden when they are removed.
                    EXPECT_TRUE(view->visible()) << nameOf(*view);
                }
            }
            EXPECT_EQ(h.layerNames(), row.layer);
            EXPECT_EQ(outcomeOf(h, alerts, true), row.back) << "back";
        }
        {
            // The back key has already led the first harness elsewhere, so the menu key gets a new
            // one at the same point.
            Harness h;
            testsupport::AlertRecorder alerts;
            arrive(h, row);
            EXPECT_EQ(outcomeOf(h, alerts, false), row.menu) << "menu";
        }
    }
}

// ---- leaving by the back key ----

TEST_F(ScreenNavigationControllerTest, TheLeaveAlertAsksInTheLocalLanguage) {
    for (const char* screen : {"home", "game"}) {
        Harness h;
        testsupport::AlertRecorder alerts;
        h.startAtHome();
        // Wrapped in a std::string to compare the text, not two pointers.
        if (screen == std::string("game")) h.go(Nav::NAVIGATE_TO_GAME);
        h.back();
        EXPECT_TRUE(alerts.shown.empty()) << screen << ": the dialog opens between frames";
        Harness::frame(1);
        // Fatal, because the lines below index the first alert.
        ASSERT_EQ(alerts.shown.size(), 1u) << screen;
        EXPECT_EQ(alerts.shown[0].title, "Are you sure?") << screen;
        EXPECT_EQ(alerts.shown[0].message, "Do you really want to leave the game?") << screen;
        EXPECT_EQ(alerts.shown[0].buttons, (Names{"Yes", "No"})) << screen;
    }
}

// Presses the key three times, twice before the dialog opens and once while it is open, and
// expects one dialog. The answer must also reset the guard, or the last press could not ask again.
TEST_F(ScreenNavigationControllerTest, RepeatedBackPressesAskOnlyOnce) {
    for (const char* screen : {"home", "game"}) {
        Harness h;
        testsupport::AlertRecorder alerts;
        h.startAtHome();
        if (screen == std::string("game")) h.go(Nav::NAVIGATE_TO_GAME);
        h.back();
        h.back();  // before the first dialog opened
        Harness::frame(1);
        h.back();  // while it is open
        Harness::frame(1);
        // shown counts answered alerts too, so it stays at 1 after No and reaches 2 only with the
        // new press.
        ASSERT_EQ(alerts.shown.size(), 1u) << screen;
        alerts.press(1);  // No
        Harness::frame(1);
        EXPECT_EQ(alerts.shown.size(), 1u) << screen << ": no second dialog after the first";
        EXPECT_FALSE(runtime::AppExit::exitRequested()) << screen;
        h.back();
        Harness::frame(1);
        EXPECT_EQ(alerts.shown.size(), 2u) << screen << ": a later press asks again";
    }
}

// Yes ends the application on the home screen, but in a match it only leads back to the level
// list. Closing the alert without a choice counts as No.
TEST_F(ScreenNavigationControllerTest, YesOnTheLeaveAlertLeavesAndNoStays) {
    struct Case {
        const char* what;
        bool inGame;
        // An index into the buttons, 0 for Yes and 1 for No; -1 stands for an alert closed without
        // either.
        std::optional<int> pressed;  // none: no native dialogs, Yes is taken at once
        bool exits;
        Names sends;
    };
    // The key accounts for the first two; the last one is sent by the handler of
    // BACK_TO_LEVEL_SELECTION itself, as its table row says. The order is part of the check.
    const Names leaveGame{SoundEvent::STOP_MUSIC, Nav::BACK_TO_LEVEL_SELECTION,
                          PlayerInfoEvent::LEVEL_INFO_UPDATE};
    const Case cases[] = {
        {"home, Yes", false, 0, true, {}},
        {"home, No", false, 1, false, {}},
        {"home, dismissed", false, -1, false, {}},
        {"home, no native dialogs", false, std::nullopt, true, {}},
        {"game, Yes", true, 0, false, leaveGame},
        {"game, No", true, 1, false, {}},
        {"game, no native dialogs", true, std::nullopt, false, leaveGame},
    };
    for (const auto& c : cases) {
        Harness h;
        std::optional<testsupport::AlertRecorder> alerts;
        // The recorder's presence is what makes the controller ask, so the cases without native
        // dialogs must not create one.
        if (c.pressed) alerts.emplace();
        h.startAtHome();
        if (c.inGame) h.go(Nav::NAVIGATE_TO_GAME);
        h.sent.clear();
        h.analytics->hits.clear();
        h.back();
        if (alerts) {
            EXPECT_TRUE(h.sent.empty()) << c.what << ": nothing before the answer";
            EXPECT_FALSE(runtime::AppExit::exitRequested()) << c.what;
            Harness::frame(1);
            // Fatal, since press() below needs an open alert to answer.
            ASSERT_EQ(alerts->open(), 1u) << c.what;
            alerts->press(*c.pressed);
        }
        // Leaving the match by the key is no quit: no "quitGame", no analytics of its own.
        EXPECT_EQ(h.sent, c.sends) << c.what;
        EXPECT_EQ(runtime::AppExit::exitRequested(), c.exits) << c.what;
        if (c.exits) {
            EXPECT_EQ(runtime::AppExit::exitCode(), 0) << c.what;
        }
        if (c.inGame && !c.sends.empty()) {
            EXPECT_TRUE(h.hits() ==
                        (Names{"screen MEDIUM: level selection", "event level selection | MEDIUM"}))
                << c.what;
            // 100 ms of delay before the swap and 500 ms of slide.
            Harness::frame(600);
            EXPECT_EQ(h.layerNames(), Names{"LevelListItensContainerView"}) << c.what;
        }
    }
}

// Replaces the harness's keys with a real KeyboardController, so that the press takes the whole
// way from an SDL event over the engine's stage to the controller.
TEST_F(ScreenNavigationControllerTest, EscapeOnTheDesktopHomeScreenAsksToLeave) {
    for (const int answer : {1, 0}) {  // No, then Yes
        Harness h;
        display::DisplayEngine engine{W, H};
        auto keys = std::make_shared<KeyboardController>(&engine.nativeStage());
        keys->postConstruct();
        // Must happen before startAtHome(), so that the home screen's key actions are set on this
        // controller and not on the harness's.
        h.nav->keyboardController = keys;
        display::DesktopInput input(engine, 2.0, 960, 600);
        testsupport::AlertRecorder alerts;
        h.startAtHome();

        // Zeroed first, so that only the type and the key symbol carry meaning.
        SDL_Event escape{};
        escape.type = SDL_KEYDOWN;
        escape.key.keysym.sym = SDLK_ESCAPE;
        input.handle(escape);
        Harness::frame(1);
        ASSERT_EQ(alerts.open(), 1u);
        EXPECT_EQ(alerts.shown[0].buttons, (Names{"Yes", "No"}));
        alerts.press(answer);
        EXPECT_EQ(runtime::AppExit::exitRequested(), answer == 0) << answer;
        if (answer == 0) {
            EXPECT_EQ(runtime::AppExit::exitCode(), 0);
        } else {
            EXPECT_EQ(h.layerNames(), Names{"HomeView"}) << "No stays";
            // The alert from the first press has been answered, so exactly one open alert here is
            // a new one.
            input.handle(escape);
            Harness::frame(1);
            EXPECT_EQ(alerts.open(), 1u) << "and asks again";
        }
        h.nav->keyboardController = h.keys;  // this one listens on the engine, which goes first
    }
}

// No time is advanced after the event, so a start that used a transition would leave the view off
// its place or the animation flag on.
TEST_F(ScreenNavigationControllerTest, AtStartTheHomeScreenIsInPlaceAtOnce) {
    Harness h;
    h.send(Nav::NAVIGATE_TO_HOME, true);
    auto home = h.first<HomeView>();
    ASSERT_NE(home, nullptr);
    expectPose(*home, kRest, "home");
    EXPECT_FALSE(h.keys->animationInProgress);
    h.back();  // no native dialogs here: Yes at once
    EXPECT_TRUE(runtime::AppExit::exitRequested());
}

// ---- the pause popup ----

TEST_F(ScreenNavigationControllerTest, ContinueClearsThePauseFlagBeforeTheMatchResumes) {
    Harness h;
    h.go(Nav::NAVIGATE_TO_GAME);
    auto game = h.first<GameView>();
    ASSERT_NE(game, nullptr);

    h.send(Nav::NAVIGATE_TO_POPUP_MENU);
    EXPECT_FALSE(game->visible()) << "the board hides at once";
    EXPECT_FALSE(game->touchable());
    EXPECT_TRUE(h.nav->screenState->IN_PAUSE_SCREENS);
    Harness::frame(500);

    // Empty until the resume event arrives, which keeps "never resumed" apart from "resumed with
    // the flag off".
    std::optional<bool> pausedAtResume;
    h.bus
        ->addEventListener(
            GameEvent::GAME_RESUME,
            [&](events::Event&) { pausedAtResume = h.nav->screenState->IN_PAUSE_SCREENS; })
        .release();
    // Sends REMOVE_POPUP_MENU and then GAME_RESUME. The first must clear the flag while it is
    // being handled, or listeners to the second would still find the match paused.
    h.back();  // the popup's back key is Continue
    ASSERT_TRUE(pausedAtResume.has_value());
    EXPECT_FALSE(*pausedAtResume);
    // The slide has only begun, so the popup is still the last entry in the list. The cast gives
    // null if some other view is there, and the next line stops the test.
    auto menu = std::dynamic_pointer_cast<MenuView>(h.nav->viewsAdded().back());
    ASSERT_NE(menu, nullptr);
    Harness::frame(250);
    EXPECT_GT(menu->x(), 0) << "the popup goes out to the right";
    EXPECT_FALSE(game->visible()) << "the board shows only when the popup has gone";
    Harness::frame(250);
    EXPECT_FALSE(h.holds(menu));
    EXPECT_TRUE(game->visible());
    EXPECT_TRUE(game->touchable());
}

TEST_F(ScreenNavigationControllerTest, PausingTwiceListsThePopupTwiceAndOneContinueShowsTheBoard) {
    Harness h;
    h.go(Nav::NAVIGATE_TO_GAME);
    h.go(Nav::NAVIGATE_TO_POPUP_MENU);
    h.go(Nav::REMOVE_POPUP_MENU);
    h.go(Nav::NAVIGATE_TO_POPUP_MENU);
    EXPECT_EQ(h.listedNames(), (Names{"(GameView)", "GameTimerView", "MenuView", "MenuView"}));
    // One removal must clear the popup from the layer in spite of the two entries. If the board
    // were still treated as covered, its name would come back in brackets.
    h.go(Nav::REMOVE_POPUP_MENU);
    EXPECT_EQ(h.layerNames(), kGameTimer);
    EXPECT_FALSE(h.nav->screenState->IN_PAUSE_SCREENS);
}

// ---- the level list after a match ----

TEST_F(ScreenNavigationControllerTest, TheLevelListWaitsOnTheFrameClockAndSlidesOnTheTweenClock) {
    Harness h;
    h.go(Nav::NAVIGATE_TO_GAME);
    h.sent.clear();
    // Reached through instance() and not owned by the harness, so both clocks are set running
    // again before the test ends.
    auto& timeline = runtime::Timeline::instance();

    timeline.frameClock().setRunning(false);
    h.send(Nav::BACK_TO_LEVEL_SELECTION, false);
    // The event was sent with data, which the record marks in brackets after its name.
    EXPECT_EQ(h.sent, (Names{"back_to_level_selection(data)", "level_info_update"}));
    Harness::frame(1000);
    EXPECT_EQ(h.layerNames(), kGameTimer) << "no frames drawn: the old screens stay";

    timeline.frameClock().setRunning(true);
    timeline.tweenClock().setRunning(false);
    // The 1000 ms that passed while the frame clock stood don't count: the full 100 ms are needed
    // from here, and after them the swap starts.
    Harness::frame(100);
    auto list = h.first<LevelListItensContainerView>();
    ASSERT_NE(list, nullptr);
    Harness::frame(1000);
    EXPECT_TRUE(h.keys->animationInProgress) << "the tween clock stands: so do the views";
    // Still exactly at the starting pose after 1000 ms, and the full 500 ms of slide remain to
    // run.
    expectPose(*list, enterFrom(Kind::LEFT_TO_RIGHT), "level list");

    timeline.tweenClock().setRunning(true);
    Harness::frame(500);
    EXPECT_FALSE(h.keys->animationInProgress);
    EXPECT_EQ(h.layerNames(), Names{"LevelListItensContainerView"});
}

// ---- the zoom tutorial at the start of a match ----

TEST_F(ScreenNavigationControllerTest, ATutorialAskedForAsTheBoardComesIsListedBeforeTheTimeBar) {
    Harness h;
    h.startAtHome();
    // The game screen's mediator asks for the tutorial as soon as the board is added.
    auto board = h.screens->gameScreens().front();
    board
        ->addEventListener(events::Event::ADDED,
                           [&](events::Event& e) {
                               // An ADDED event with another target is ignored, so only the
                               // board's own arrival asks for the tutorial.
                               if (e.target() == board.get())
                                   h.send(Nav::NAVIGATE_TO_ZOOM_TUTORIAL);
                           })
        .release();
    // The tutorial's event is handled inside this one, while the game screen is still being put
    // up.
    h.go(Nav::NAVIGATE_TO_GAME);
    // The tutorial is in before the board has been listed, and under the time bar.
    EXPECT_EQ(h.listedNames(), (Names{"ZoomTutorialView", "GameView", "GameTimerView"}));
    // The layer tells a different order than the list: the board was already in it when its ADDED
    // event fired, and the time bar was added afterwards, on top.
    EXPECT_EQ(h.layerNames(), (Names{"GameView", "ZoomTutorialView", "GameTimerView"}));
    h.sent.clear();
    h.back();
    // On its own, the game screen answers the back key with the leave alert. Its handler finishes
    // after the tutorial's and must not put that back in force.
    EXPECT_EQ(h.sent, Names{GameEvent::QUIT_ZOOM_TUTORIAL}) << "the tutorial's keys are in force";
}

// ---- the feedback page ----

TEST_F(ScreenNavigationControllerTest, FeedbackPagesStayHiddenUntilTheNextSwapTakesThemAll) {
    Harness h;
    h.go(Nav::NAVIGATE_TO_INFO);
    h.go(Nav::NAVIGATE_TO_FEEDBACK);
    h.go(Nav::REMOVE_FEEDBACK_SCREEN);
    // Opening the page again adds a second view instead of showing the hidden one, so both appear
    // in the layer.
    h.go(Nav::NAVIGATE_TO_FEEDBACK);
    EXPECT_EQ(h.layerNames(), (Names{"InfoView", "(FeedbackView)", "FeedbackView"}));
    h.back();  // closes the second page
    // Works without waiting in between, because closing a feedback page runs no transition that
    // would block the keys.
    h.back();  // the info screen's back: home
    Harness::frame(500);
    EXPECT_EQ(h.layerNames(), Names{"HomeView"});
    // The controller's own list must be emptied as well, with no entry left over from the two
    // pages.
    EXPECT_TRUE(h.nav->viewsAdded().size() == 1u);
}

// ---- popups of the end of the match ----

TEST_F(ScreenNavigationControllerTest, TheAgeAndGenderPopupsAreDisposedWhenTheyLeave) {
    struct Case {
        const char* show;
        const char* remove;
    };
    for (const Case c : {Case{Nav::NAVIGATE_TO_POPUP_AGE, Nav::REMOVE_POPUP_AGE},
                         Case{Nav::NAVIGATE_TO_POPUP_GENDER, Nav::REMOVE_POPUP_GENDER}}) {
        Harness h;
        h.go(Nav::NAVIGATE_TO_GAME);
        h.go(Nav::NAVIGATE_TO_POPUP_WIN);
        h.go(c.show);
        // The newest view is last. Holding on to it here allows its state to be read after the
        // controller has let it go.
        View popup = h.held().back();
        // send() with no time advanced, so the checks below see the state right after the handler.
        h.send(c.remove);
        EXPECT_FALSE(h.holds(popup)) << c.remove << ": gone at once";
        EXPECT_TRUE(popup->disposed()) << c.remove;
        EXPECT_FALSE(popup->visible()) << c.remove;
        EXPECT_FALSE(h.keys->animationInProgress) << c.remove;
        auto win = h.first<WinGameView>();
        ASSERT_NE(win, nullptr);
        EXPECT_FALSE(win->disposed()) << "only the question goes";
        // Waits until the zoom out has finished, so that a disposal at its end would be noticed
        // too.
        h.go(Nav::REMOVE_POPUP_WIN);
        EXPECT_FALSE(win->disposed()) << "views other than the questions are never disposed";
    }
}

TEST_F(ScreenNavigationControllerTest, ARemovalWhoseViewIsNotListedSetsOnlyKeysAndFlags) {
    Harness h;
    h.go(Nav::NAVIGATE_TO_GAME);
    // Set by hand, as no popup has been opened. This shows that the flags are cleared by the
    // removal events themselves and not by a view that leaves.
    h.nav->screenState->IN_PAUSE_SCREENS = true;
    h.nav->screenState->IN_ENDGAME_SCREENS = true;
    const Views before = h.held();
    for (const char* removal :
         {Nav::REMOVE_POPUP_MENU, Nav::REMOVE_POPUP_WIN, Nav::REMOVE_POPUP_SHUFFLE,
          Nav::REMOVE_ZOOM_TUTORIAL, Nav::REMOVE_POPUP_AGE, Nav::REMOVE_POPUP_GENDER}) {
        h.send(removal);
        EXPECT_FALSE(h.keys->animationInProgress) << removal;
        EXPECT_EQ(h.held(), before) << removal;
        EXPECT_EQ(h.layerNames(), kGameTimer) << removal << ": the board stays in sight";
    }
    // REMOVE_POPUP_MENU clears the pause flag and REMOVE_POPUP_WIN the end-of-match flag; the age
    // and gender removals leave both alone.
    EXPECT_EQ(h.flags(), (Flags{.game = true}));
    h.sent.clear();
    h.menu();
    // The match's own keys are in force again, and the age and gender removals, which came last,
    // have not changed them.
    EXPECT_EQ(h.sent, kPause);
}

// ---- transitions ----

TEST_F(ScreenNavigationControllerTest, EveryKindMovesTheViewsAsItsTableSays) {
    for (const ViewTransitionType kind :
         {Kind::LEFT_TO_RIGHT, Kind::RIGHT_TO_LEFT, Kind::TOP_TO_BOTTOM, Kind::BOTTOM_TO_TOP,
          Kind::ZOOM_IN_FADE, Kind::ZOOM_OUT_FADE}) {
        Harness h;
        // Without a kind, the home screen is in place at once and can serve as the view that
        // leaves.
        h.nav->navigateToView(h.screens->homeScreens());
        View home = h.held().front();
        View info = h.screens->infoScreens().front();
        h.nav->navigateToView(h.screens->infoScreens(), kind);
        expectPose(*info, enterFrom(kind), std::string(toString(kind)) + " info at start");
        EXPECT_FALSE(home->touchable()) << toString(kind);
        Harness::frame(250);
        expectOnTheWay(poseOf(*info), enterFrom(kind), kRest,
                       std::string(toString(kind)) + " info");
        expectOnTheWay(poseOf(*home), kRest, leaveTo(kind), std::string(toString(kind)) + " home");
        Harness::frame(250);
        expectPose(*info, kRest, std::string(toString(kind)) + " info at end");
        const Pose end = leaveTo(kind);
        // With ZOOM_IN_FADE, for example, home shrinks in no way but grows towards scale 2 and
        // alpha 0.01; once gone it stays at -0.5 * W, -0.5 * H with both set back to 1.
        expectPose(*home, {end.x, end.y, 1, 1}, std::string(toString(kind)) + " home at end");
        EXPECT_FALSE(h.holds(home)) << toString(kind);
        EXPECT_FALSE(home->touchable()) << toString(kind) << ": a view that left stays untouchable";
        EXPECT_TRUE(info->touchable()) << toString(kind);
    }
}

TEST_F(ScreenNavigationControllerTest, AKindWithoutMotionOnlyWaitsAndCannotTakeViewsAway) {
    Harness h;
    View home = h.screens->homeScreens().front();
    // Nothing is held yet, so no view has to leave and the kind is accepted. It still costs the
    // usual 500 ms, with touches and keys blocked.
    h.nav->navigateToView(h.screens->homeScreens(), Kind::FADE_IN_OUT);
    expectPose(*home, kRest, "home");
    EXPECT_FALSE(home->touchable());
    EXPECT_TRUE(h.keys->animationInProgress);
    Harness::frame(500);
    EXPECT_TRUE(home->touchable());
    EXPECT_FALSE(h.keys->animationInProgress);

    try {
        // Now the home screen would have to leave, and this kind has no way to take it out.
        h.nav->navigateToView(h.screens->infoScreens(), Kind::FADE_IN_OUT);
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Invalid animation type");
    }
    // The refusal must come before the keys are blocked and before any view is swapped. Otherwise
    // no transition would be running to release the keys again.
    EXPECT_FALSE(h.keys->animationInProgress) << "a refused swap blocks no keys";
    EXPECT_EQ(h.layerNames(), Names{"HomeView"});
}

// Going back to a view in the middle of its slide out must cancel that slide, including the
// removal at its end.
TEST_F(ScreenNavigationControllerTest, AViewCalledBackWhileItLeavesStays) {
    Harness h;
    h.startAtHome();
    h.go(Nav::NAVIGATE_TO_INFO);
    View info = h.first<InfoView>();
    h.send(Nav::NAVIGATE_TO_HOME);
    Harness::frame(200);
    // Not by a key (they are blocked): a button of the home screen, say.
    h.send(Nav::NAVIGATE_TO_INFO);
    // The old leave had run 200 of its 500 ms, so it would have ended 300 ms from here. If it were
    // still alive, it would take the info screen away before the new slide is done.
    Harness::frame(500);
    EXPECT_TRUE(h.holds(info)) << "its cancelled leave never completes";
    expectPose(*info, kRest, "info");
    EXPECT_TRUE(info->touchable());
    EXPECT_FALSE(h.keys->animationInProgress);
    EXPECT_EQ(h.layerNames(), Names{"InfoView"});
}

}  // namespace
