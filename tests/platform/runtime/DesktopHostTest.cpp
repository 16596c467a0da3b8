/*
 * Runs the desktop host headless for five frames and makes the program fail once at a chosen hook,
 * to check how an error is logged, whether the loop goes on and which exit code results. One
 * helper builds the hooks and returns the host's result; the tests differ in the error policy in
 * force. Frame count and stop flag are fixture members, so a test that runs several times clears
 * them between runs.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/runtime/DesktopHost.h"
#include "platform/runtime/ErrorPolicy.h"
#include "platform/runtime/Timeline.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

using runtime::ErrorPolicy;

/// Where the program raises its error: every entry from the host into it.
enum class Entry { START, KEY, ACTIVATION, FRAME, FRAME_RATE, EXIT_QUERY, STOP };

// The name is part of the thrown message as well as of the trace, so the tests can tell which
// entry's error was logged.
const char* nameOf(Entry entry) {
    switch (entry) {
        case Entry::START:
            return "start";
        case Entry::KEY:
            return "key";
        case Entry::ACTIVATION:
            return "activation";
        case Entry::FRAME:
            return "frame";
        case Entry::FRAME_RATE:
            return "frame rate";
        case Entry::EXIT_QUERY:
            return "exit query";
        case Entry::STOP:
            return "stop";
    }
    // Reached only by a value outside the enumerators, such as a cast number.
    return "?";
}

// Both error tests loop over this list; an entry added to the enum is tested only once it stands
// here too.
constexpr Entry kEntries[] = {Entry::START,      Entry::KEY,        Entry::ACTIVATION, Entry::FRAME,
                              Entry::FRAME_RATE, Entry::EXIT_QUERY, Entry::STOP};

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::PlatformState::resetTimeline(); }
    // The policy is shared state. UnderRethrowTheFirstErrorEndsTheRunAfterTheStop sets none itself
    // and relies on Rethrow being in force.
    void TearDown() override {
        testsupport::PlatformState::setErrorPolicy(ErrorPolicy::Mode::Rethrow);
        testsupport::PlatformState::resetTimeline();
    }

    /// A headless run of five frames whose program fails once, at `failing`. The start queues
    /// a key press and a minimise, as the player's would arrive.
    int run(Entry failing) {
        runtime::HostOptions options;
        options.headless = true;
        options.frames = 5;
        bool failed = false;
        // `failed` is set before the throw, so a hook that is called again passes the next time.
        // Otherwise FRAME would fail in each frame, not once.
        auto failOnce = [&](Entry here) {
            if (here != failing || failed) return;
            failed = true;
            throw std::runtime_error(std::string("broken ") + nameOf(here));
        };
        runtime::HostHooks hooks;
        // The events are queued before the possible throw: even a start that fails leaves them for
        // the loop.
        hooks.start = [&](SDL_Renderer*) {
            SDL_Event key{};
            key.type = SDL_KEYDOWN;
            key.key.keysym.sym = SDLK_ESCAPE;
            SDL_PushEvent(&key);
            SDL_Event minimise{};
            minimise.type = SDL_WINDOWEVENT;
            minimise.window.event = SDL_WINDOWEVENT_MINIMIZED;
            SDL_PushEvent(&minimise);
            failOnce(Entry::START);
        };
        hooks.onEvent = [&](const SDL_Event& event) {
            if (event.type == SDL_KEYDOWN) failOnce(Entry::KEY);
            if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                failOnce(Entry::ACTIVATION);
            return true;
        };
        // Counted before the throw, so a failing frame is included in the five.
        hooks.drawFrame = [&](SDL_Renderer*) {
            ++framesDrawn;
            failOnce(Entry::FRAME);
        };
        hooks.framesPerSecond = [&] {
            failOnce(Entry::FRAME_RATE);
            return 30;
        };
        // An empty answer asks for no exit; the run ends by its frame limit.
        hooks.exitCode = [&]() -> std::optional<int> {
            failOnce(Entry::EXIT_QUERY);
            return std::nullopt;
        };
        // The flag comes first, so it is set even when the stop itself is the entry that fails.
        hooks.stop = [&] {
            stopped = true;
            failOnce(Entry::STOP);
        };
        return runtime::runDesktopHost(options, hooks);
    }

    testsupport::ConsoleCapture console;
    int framesDrawn = 0;
    bool stopped = false;
};

// Under LogAndGoOn the error never reaches the caller; the exit code 1 is what still tells of it
// after a run that otherwise completed.
TEST_F(DesktopHostTest, AnErrorFromAnyEntryIsLoggedTheLoopGoesOnAndTheExitCodeFails) {
    for (Entry entry : kEntries) {
        SCOPED_TRACE(nameOf(entry));
        testsupport::PlatformState::setErrorPolicy(ErrorPolicy::Mode::LogAndGoOn);
        console.lines.clear();
        framesDrawn = 0;
        stopped = false;
        EXPECT_EQ(run(entry), 1);
        EXPECT_TRUE(console.contains(std::string("uncaught error: broken ") + nameOf(entry)));
        // The frame that failed counts as drawn: the run still reaches its five frames.
        EXPECT_EQ(framesDrawn, 5);
        EXPECT_TRUE(stopped);
    }
}

// The error leaves runDesktopHost only after it was logged and the stop hook ran, whichever entry
// raised it.
TEST_F(DesktopHostTest, UnderRethrowTheFirstErrorEndsTheRunAfterTheStop) {
    for (Entry entry : kEntries) {
        SCOPED_TRACE(nameOf(entry));
        console.lines.clear();
        stopped = false;
        try {
            run(entry);
            // Reached only if nothing was thrown. It does not throw itself, so the checks below
            // still run.
            ADD_FAILURE() << "the error did not reach the caller";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), std::string("broken ") + nameOf(entry));
        }
        EXPECT_TRUE(console.contains(std::string("uncaught error: broken ") + nameOf(entry)))
            << "logged before it is rethrown";
        EXPECT_TRUE(stopped) << "what the start made is still released";
    }
}

TEST_F(DesktopHostTest, ACleanHeadlessRunEndsWithZero) {
    testsupport::PlatformState::setErrorPolicy(ErrorPolicy::Mode::LogAndGoOn);
    // No entry has the value -1, so failOnce never throws and the same hooks make a clean run.
    EXPECT_EQ(run(static_cast<Entry>(-1)), 0);
    EXPECT_EQ(framesDrawn, 5);
    EXPECT_FALSE(console.contains("uncaught error"));
}

}  // namespace
