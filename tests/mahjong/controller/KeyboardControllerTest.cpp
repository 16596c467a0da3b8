/*
 * Exercises KeyboardController with key events sent to a plain dispatcher that plays the native
 * stage, and in one test with SDL events passed through DesktopInput. The controller keeps a stack
 * of back actions and a stack of menu actions; a key runs the top entry of its stack, and add,
 * remove and set change both stacks together. A key that reaches the controller has its default
 * suppressed whether or not an action runs. The actions note themselves in ran, which the tests
 * compare in order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/controller/KeyboardController.h"
#include "platform/display/DesktopInput.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/runtime/Timeline.h"
#include "support/PlatformState.h"

namespace {

using display::KeyboardEvent;

class KeyboardControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        // postConstruct attaches the key listener. The mapping set after it gives each stack its
        // one entry.
        keys->postConstruct();
        keys->setKeyboardMapping([this] { ran.push_back("back"); },
                                 [this] { ran.push_back("menu"); });
    }
    void TearDown() override { testsupport::PlatformState::resetTimeline(); }

    /// Sends one key press on the native stage; returns whether its default was suppressed.
    bool press(std::uint32_t code) {
        KeyboardEvent event(code);
        keySource.dispatchEvent(event);
        return event.isDefaultPrevented();
    }

    events::EventDispatcher keySource;
    // Held by pointer so that a test can destroy the controller early. It is given the address of
    // keySource, which is declared first and is therefore destroyed after it.
    std::shared_ptr<KeyboardController> keys = std::make_shared<KeyboardController>(&keySource);
    std::vector<std::string> ran;
};

// SDLK_ESCAPE sent as it stands runs nothing. The controller reacts to the BACK and MENU codes,
// and turning Escape into BACK is the work of DesktopInput.
TEST_F(KeyboardControllerTest, BackAndMenuRunTheirActionsAndEveryKeyIsSuppressed) {
    struct Case {
        const char* what;
        std::uint32_t code;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"back", KeyboardEvent::BACK, {"back"}},
        {"menu", KeyboardEvent::MENU, {"menu"}},
        {"a letter", static_cast<std::uint32_t>(SDLK_a), {}},
        {"return", static_cast<std::uint32_t>(SDLK_RETURN), {}},
        {"the raw escape code", static_cast<std::uint32_t>(SDLK_ESCAPE), {}},
    };
    for (const auto& c : cases) {
        ran.clear();
        EXPECT_TRUE(press(c.code)) << c.what << ": the runtime's own handling is suppressed";
        EXPECT_EQ(ran, c.runs) << c.what;
    }
    EXPECT_EQ(KeyboardEvent::BACK, 16777238u);
    EXPECT_EQ(KeyboardEvent::MENU, 16777234u);
}

// The flag holds back the actions but not the suppression. A key pressed in a transition is
// dropped and not kept for later: once the flag clears, one press gives exactly one entry.
TEST_F(KeyboardControllerTest, NothingRunsWhileATransitionRunsButTheKeyIsStillSuppressed) {
    keys->animationInProgress = true;
    EXPECT_TRUE(press(KeyboardEvent::BACK));
    EXPECT_TRUE(press(KeyboardEvent::MENU));
    EXPECT_TRUE(ran.empty());
    keys->animationInProgress = false;
    press(KeyboardEvent::BACK);
    EXPECT_EQ(ran, std::vector<std::string>{"back"});
}

TEST_F(KeyboardControllerTest, UnmappedKeysDoNothing) {
    struct Case {
        const char* what;
        bool withBack;
        bool withMenu;
        std::vector<std::string> runs;  // after back, then menu
    };
    const Case cases[] = {
        {"both none", false, false, {}},
        {"back only", true, false, {"back"}},
        {"menu only", false, true, {"menu"}},
    };
    for (const auto& c : cases) {
        ran.clear();
        // A default-constructed Action is empty, and calling an empty std::function throws. The
        // controller therefore has to test the top entry before it runs it.
        KeyboardController::Action back, menu;
        if (c.withBack) back = [this] { ran.push_back("back"); };
        if (c.withMenu) menu = [this] { ran.push_back("menu"); };
        keys->setKeyboardMapping(back, menu);
        EXPECT_TRUE(press(KeyboardEvent::BACK)) << c.what;
        EXPECT_TRUE(press(KeyboardEvent::MENU)) << c.what;
        EXPECT_EQ(ran, c.runs) << c.what;
    }
    // A controller that was never given a mapping has empty stacks: safe as well.
    events::EventDispatcher otherSource;
    KeyboardController fresh(&otherSource);
    fresh.postConstruct();
    KeyboardEvent back(KeyboardEvent::BACK);
    otherSource.dispatchEvent(back);
    EXPECT_TRUE(back.isDefaultPrevented());
    EXPECT_TRUE(fresh.backFunction.empty());
}

TEST_F(KeyboardControllerTest, SetReplacesTheStacksAndAddPutsAMappingOnTop) {
    keys->addKeyboardMapping([this] { ran.push_back("top back"); }, {});
    press(KeyboardEvent::BACK);
    press(KeyboardEvent::MENU);  // the top menu action is none: nothing, not the one below
    EXPECT_EQ(ran, (std::vector<std::string>{"top back"}));
    // The add put an entry on top of the one from SetUp, so the stack is two deep.
    EXPECT_EQ(keys->backFunction.size(), 2u);

    ran.clear();
    // Takes the top entry off both stacks, which brings the mapping of SetUp back for both keys.
    keys->removeKeyboardMapping();
    press(KeyboardEvent::BACK);
    press(KeyboardEvent::MENU);
    EXPECT_EQ(ran, (std::vector<std::string>{"back", "menu"}));

    keys->removeKeyboardMapping();
    keys->removeKeyboardMapping();  // on empty stacks: nothing
    EXPECT_TRUE(keys->backFunction.empty());
    EXPECT_TRUE(keys->menuFunction.empty());

    keys->addKeyboardMapping([this] { ran.push_back("a"); }, {});
    keys->addKeyboardMapping([this] { ran.push_back("b"); }, {});
    // Two entries lie on each stack at this point. Set drops them and leaves only its own, so the
    // size is 1 and not 3.
    keys->setKeyboardMapping([this] { ran.push_back("set"); }, {});
    EXPECT_EQ(keys->backFunction.size(), 1u);
    ran.clear();
    press(KeyboardEvent::BACK);
    EXPECT_EQ(ran, std::vector<std::string>{"set"});
}

TEST_F(KeyboardControllerTest, AnActionMayReplaceTheMappingThatRunsIt) {
    int calls = 0;
    // The first press runs an action that overwrites its own place on the stack. Run in place, the
    // stored function object would lose its captures while they are still in use, since this and
    // calls are read after the replacement. The second press finds the new action, so calls stays
    // at 1.
    keys->setKeyboardMapping(
        [this, &calls] {
            // Captured state must survive the replacement of this very action.
            auto note = std::make_shared<std::string>("first");
            keys->setKeyboardMapping([this] { ran.push_back("second"); }, {});
            ran.push_back(*note);
            ++calls;
        },
        {});
    press(KeyboardEvent::BACK);
    press(KeyboardEvent::BACK);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(KeyboardControllerTest, OtherListenersOnTheNativeStageStillHearTheKey) {
    int heard = 0;
    // Added after the controller's own listener: suppressing the default does not keep the event
    // from going on to this one. Both presses are heard, while ran gets only the press made before
    // the transition flag was set.
    keySource.addEventListener(KeyboardEvent::KEY_DOWN, [&](events::Event&) { ++heard; }).release();
    press(KeyboardEvent::BACK);
    keys->animationInProgress = true;
    press(KeyboardEvent::BACK);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(ran, std::vector<std::string>{"back"});
}

TEST_F(KeyboardControllerTest, ListensOnlyOnceAndStopsWithTheController) {
    keys->postConstruct();  // a second call adds no second listener
    press(KeyboardEvent::BACK);
    EXPECT_EQ(ran.size(), 1u);
    // Destroying the controller takes its listener away, so the last press reaches nobody and
    // comes back with its default intact.
    keys.reset();
    EXPECT_FALSE(keySource.hasEventListener(KeyboardEvent::KEY_DOWN));
    EXPECT_FALSE(press(KeyboardEvent::BACK));
}

TEST_F(KeyboardControllerTest, DesktopKeysArriveAsTheRuntimesBackAndMenuKeys) {
    display::DisplayEngine engine{568, 320};
    KeyboardController onStage(&engine.nativeStage());
    onStage.postConstruct();
    onStage.setKeyboardMapping([this] { ran.push_back("back"); },
                               [this] { ran.push_back("menu"); });
    // A stage of 568 x 320 at a scale of 2.0 gives the 1136 x 640 passed here.
    display::DesktopInput input(engine, 2.0, 1136, 640);
    struct Case {
        const char* what;
        SDL_Keycode key;
        bool repeat;
        std::vector<std::string> runs;
    };
    const Case cases[] = {
        {"Escape", SDLK_ESCAPE, false, {"back"}},
        {"Backspace", SDLK_BACKSPACE, false, {"back"}},
        {"the phone's back key", SDLK_AC_BACK, false, {"back"}},
        {"F1", SDLK_F1, false, {"menu"}},
        {"the Menu key", SDLK_MENU, false, {"menu"}},
        {"Escape held down (repeats)", SDLK_ESCAPE, true, {}},
        {"Space", SDLK_SPACE, false, {}},
    };
    for (const auto& c : cases) {
        ran.clear();
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = c.key;
        event.key.repeat = c.repeat ? 1 : 0;
        // handle() returns true for Space and for the held Escape as well, so its result does not
        // tell whether an action ran; only ran does.
        EXPECT_TRUE(input.handle(event)) << c.what;
        EXPECT_EQ(ran, c.runs) << c.what;
    }
}

}  // namespace
