/*
 * Checks how NativeAlert turns a request into SDL's message box, passes the answer back and keeps
 * to one dialog at a time. The fixture puts a recording function where the blocking SDL call would
 * be, so each box is answered at once with a chosen button. Showing only schedules the dialog: it
 * opens when the shared timeline runs its next frame, so the tests step a frame after each
 * request. The last test uses AlertRecorder instead, because it needs a dialog that stays open.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/runtime/NativeAlert.h"
#include "platform/runtime/Timeline.h"
#include "support/AlertRecorder.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

using runtime::NativeAlert;

// The defaulted comparison lets a test compare a whole row of buttons, ids and key roles included,
// in one check.
struct ShownButton {
    int id;
    std::string text;
    bool enter;
    bool escape;
    bool operator==(const ShownButton&) const = default;
};

/// What SDL's message box was asked to show.
struct ShownBox {
    SDL_Window* parent = nullptr;
    std::string title;
    std::string text;
    std::vector<ShownButton> buttons;
};

/// SDL's message box over a hidden window of the offscreen driver, with a stand-in for the
/// blocking SDL call: it notes what it was asked, lets the player press keys meanwhile and
/// answers with a chosen button.
class NativeAlertTest : public ::testing::Test {
protected:
    // The driver hint has to be set before the video subsystem starts, and the window has to exist
    // before the presenter that captures it.
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        window = SDL_CreateWindow("Mahjong", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        NativeAlert::setPresenter(NativeAlert::sdlMessageBox(
            window, [this](const SDL_MessageBoxData& data, int& pressed) {
                ShownBox box{data.window, data.title, data.message, {}};
                for (int i = 0; i < data.numbuttons; ++i) {
                    const auto& b = data.buttons[i];
                    // `b` points into data that belongs to the call, so its text is copied and its
                    // flags are reduced to the two that decide the Enter and Escape keys.
                    box.buttons.push_back(
                        {b.buttonid, b.text,
                         (b.flags & SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT) != 0,
                         (b.flags & SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT) != 0});
                }
                shown.push_back(box);
                for (SDL_Keycode key : keysMeanwhile) pushKey(key);
                // The pressed button's id goes out through the reference; the 0 returned means
                // success, as with SDL's own call.
                pressed = answer;
                return 0;
            }));
    }
    // The presenter goes first, as it refers to the window and the fixture. The queue is flushed
    // so that no event reaches the next test. The window may be null, because TearDown also runs
    // after a failed SetUp.
    void TearDown() override {
        NativeAlert::setPresenter({});
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        testsupport::PlatformState::resetTimeline();
    }
    static void pushKey(SDL_Keycode key) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        // The same event is reused for the release, so one key leaves two events in the queue.
        e.type = SDL_KEYUP;
        SDL_PushEvent(&e);
    }
    void ask(NativeAlert::Request request) {
        request.onClose = [this](int pressed) { answers.push_back(pressed); };
        NativeAlert::show(std::move(request));
        runtime::Timeline::instance().frame(1);
    }
    // Polling takes the events out, so the queue is empty afterwards.
    static std::vector<Uint32> queuedTypes() {
        std::vector<Uint32> types;
        SDL_Event e;
        while (SDL_PollEvent(&e)) types.push_back(e.type);
        return types;
    }

    SDL_Window* window = nullptr;
    std::vector<ShownBox> shown;
    std::vector<int> answers;
    std::vector<SDL_Keycode> keysMeanwhile;
    int answer = 1;
};

// The request's title does not become the box's title, which is the game's name; it leads the
// text, set off from the message by an empty line.
TEST_F(NativeAlertTest, TheBoxLiesOverTheWindowTitledWithTheGamesName) {
    ask({"Are you sure?", "Do you really want to leave the game?", {"Yes", "No"}, {}});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].parent, window);
    EXPECT_EQ(shown[0].title, "Mahjong");
    EXPECT_EQ(shown[0].text, "Are you sure?\n\nDo you really want to leave the game?");
    EXPECT_EQ(answers, std::vector<int>{1});
}

// A button's id is its index, and Enter belongs to button 0. Escape belongs to cancelButton if
// that is a valid index, else to the last button: -1 and 7 both give button 1 of two. A single
// button gets both keys.
TEST_F(NativeAlertTest, EnterAnswersWithTheFirstButtonAndEscapeWithTheCancellingOne) {
    struct Case {
        std::vector<std::string> buttons;
        int cancelButton;
        std::vector<ShownButton> expected;
    };
    const Case cases[] = {
        {{"Yes", "No"}, -1, {{0, "Yes", true, false}, {1, "No", false, true}}},
        {{"OK"}, -1, {{0, "OK", true, true}}},
        {{"Rate", "Later", "Never"},
         1,
         {{0, "Rate", true, false}, {1, "Later", false, true}, {2, "Never", false, false}}},
        {{"Yes", "No"}, 7, {{0, "Yes", true, false}, {1, "No", false, true}}},
    };
    for (const Case& c : cases) {
        shown.clear();
        NativeAlert::Request request{"t", "m", c.buttons, {}};
        request.cancelButton = c.cancelButton;
        ask(request);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].buttons, c.expected) << c.buttons.size() << " buttons";
    }
}

// Without this, the Escape that closed the box could be read by the game as a key press of its
// own. Only key events are removed; an event of another type must survive.
TEST_F(NativeAlertTest, KeysPressedWhileTheBoxStoodOpenNeverReachTheGame) {
    keysMeanwhile = {SDLK_ESCAPE, SDLK_ESCAPE, SDLK_RETURN};
    SDL_Event other{};
    other.type = SDL_USEREVENT;
    SDL_PushEvent(&other);  // waiting before the dialog: not a key, it stays
    ask({"t", "m", {"Yes", "No"}, {}});
    ASSERT_EQ(answers, std::vector<int>{1});
    const auto types = queuedTypes();
    for (Uint32 type : types) {
        EXPECT_NE(type, static_cast<Uint32>(SDL_KEYDOWN));
        EXPECT_NE(type, static_cast<Uint32>(SDL_KEYUP));
    }
    // Searched for rather than compared with the whole list, since SDL may have queued events of
    // its own.
    EXPECT_NE(std::find(types.begin(), types.end(), static_cast<Uint32>(SDL_USEREVENT)),
              types.end());
}

// The place is taken from the moment of the request, not from the opening: "waiting" is dropped
// before any frame has run, "open" while the box stands. Dropped requests are not queued for
// later.
TEST(NativeAlertOneAtATimeTest, ARequestWhileADialogIsWaitingOrOpenIsDropped) {
    testsupport::PlatformState::resetTimeline();
    testsupport::ConsoleCapture console;
    testsupport::AlertRecorder alerts;
    std::vector<int> closed;
    auto request = [&](const char* title) {
        return NativeAlert::Request{
            title, "m", {"Yes", "No"}, [&closed](int pressed) { closed.push_back(pressed); }};
    };
    NativeAlert::show(request("first"));
    NativeAlert::show(request("waiting"));  // the first has not opened yet
    EXPECT_TRUE(NativeAlert::isOpen());
    runtime::Timeline::instance().frame(1);
    NativeAlert::show(request("open"));
    // Gives "open" the frame it would need to appear, so that the count of one below proves it was
    // dropped.
    runtime::Timeline::instance().frame(1);
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].title, "first");
    EXPECT_TRUE(console.contains("\"waiting\" is not shown"));
    // The press closes the box and runs its onClose, which frees the place for the next request.
    alerts.press(1);
    EXPECT_FALSE(NativeAlert::isOpen());
    EXPECT_EQ(closed, std::vector<int>{1}) << "dropped requests never answer";
    NativeAlert::show(request("after"));
    runtime::Timeline::instance().frame(1);
    ASSERT_EQ(alerts.shown.size(), 2u);
    EXPECT_EQ(alerts.shown[1].title, "after");
    testsupport::PlatformState::resetTimeline();
}

}  // namespace
