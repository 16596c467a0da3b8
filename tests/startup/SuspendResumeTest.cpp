// Suspend and resume: the runtime's "deactivate" pauses the game, drops the graphics context
// and the music and stops the engine; "activate" brings them back 300 ms later, on the runtime
// clock (the frame clock stands still while the engine is stopped).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "startup/StartupHarness.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/doubles/RecordingKeepAwake.h"
#include "support/doubles/RecordingSessionTracker.h"

namespace startuptest {
namespace {

using Nav = ScreenNavigationEvent;

// Compared with the whole log, so a missing, extra or reordered event fails the case.
const std::vector<std::string> kSuspend{GameEvent::GAME_PAUSE, Nav::HANDLE_LOST_CONTEXT,
                                        SoundEvent::MUSIC_SWITCHED_OFF};
const std::vector<std::string> kResume{GameEvent::GAME_RESUME, Nav::HANDLE_RECREATED_CONTEXT,
                                       SoundEvent::MUSIC_SWITCHED_ON};

class SuspendResumeTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // Settings and doubles go in before boot(), so the app starts with them already in place.
        // The call replaces the whole settings map, not just this key.
        testsupport::PlatformState::setSettings({{"flurryAppKey", {"ABCDEFGHIJ0123456789"}}});
        testsupport::Services::install<extensions::SessionTracker>(sessions);
        testsupport::Services::install<extensions::KeepAwake>(keepAwake);
        boot();
        ASSERT_NE(root(), nullptr);
        ASSERT_EQ(log->count(ScreenNavigationEvent::NAVIGATE_TO_HOME), 1);
        // Drops what the start itself recorded; the exact comparisons in the cases then see only
        // what suspending and resuming add.
        log->heard.clear();
        sessions->calls.clear();
        keepAwake->modes.clear();
    }

    // Dispatches on the native stage directly, so a case decides when the app leaves and returns
    // without any system event.
    void deactivate() { app->engine()->nativeStage().dispatchEventWith(events::Event::DEACTIVATE); }
    void activate() { app->engine()->nativeStage().dispatchEventWith(events::Event::ACTIVATE); }
    // Moves the process-wide timeline by hand; pending calls come due without real waiting.
    static void advance(double ms) { runtime::Timeline::instance().advance(ms); }
    static double now() { return runtime::Timeline::instance().nowMs(); }

    std::shared_ptr<extensions::RecordingSessionTracker> sessions =
        std::make_shared<extensions::RecordingSessionTracker>();
    std::shared_ptr<extensions::RecordingKeepAwake> keepAwake =
        std::make_shared<extensions::RecordingKeepAwake>();
};

TEST_F(SuspendResumeTest, SuspendSendsItsEventsInOrderThenStopsTheEngine) {
    deactivate();
    EXPECT_EQ(log->types(), kSuspend);
    EXPECT_FALSE(app->engine()->isStarted());
    // With the frame clock stopped as well, a resume timed on it would never come due.
    EXPECT_FALSE(runtime::Timeline::instance().frameClock().running());
    EXPECT_EQ(sessions->calls, (std::vector<std::string>{"endSession"}));
    EXPECT_EQ(keepAwake->modes, (std::vector<bool>{false}));
    EXPECT_TRUE(console.contains("SUSPEND"));
}

TEST_F(SuspendResumeTest, ResumeWaits300MillisecondsOnTheRuntimeClock) {
    deactivate();
    // The suspend events must go, or the check for an empty log at 299 ms would find them.
    log->heard.clear();
    activate();
    const double activatedAt = now();
    EXPECT_TRUE(console.contains("RESUME"));
    // The screen is kept awake again at the activation itself, ahead of the delayed events.
    EXPECT_EQ(keepAwake->modes, (std::vector<bool>{false, true}));

    // 299 ms and then 1 ms more pin the boundary exactly: a delay of 299 ms would fail the first
    // check, one of 301 ms the second.
    advance(299);
    EXPECT_TRUE(log->heard.empty()) << "nothing before 300 ms";
    EXPECT_FALSE(app->engine()->isStarted());

    advance(1);
    EXPECT_EQ(log->types(), kResume);
    // All the resume events carry the same time, so none of them is put off to a later tick.
    for (const auto& h : log->heard) EXPECT_DOUBLE_EQ(h.atMs - activatedAt, 300);
    EXPECT_TRUE(app->engine()->isStarted());
    EXPECT_EQ(sessions->calls, (std::vector<std::string>{"endSession", "startSession <set>"}));
}

TEST_F(SuspendResumeTest, AResumeStillPendingIsCancelledBySuspendingAgain) {
    deactivate();
    activate();
    // Stops 200 ms short of the pending resume; the 1000 ms after the second suspend would run it
    // if it were still waiting.
    advance(100);
    deactivate();
    log->heard.clear();
    advance(1000);
    EXPECT_EQ(log->count(GameEvent::GAME_RESUME), 0) << "no resume while the app is away";
    EXPECT_EQ(log->count(SoundEvent::MUSIC_SWITCHED_ON), 0);
    EXPECT_FALSE(app->engine()->isStarted());

    // Cancelling must not leave the app stuck: a new activation gets its own full 300 ms wait.
    activate();
    advance(300);
    EXPECT_EQ(log->types(), kResume) << "the next activation resumes as usual";
    EXPECT_TRUE(app->engine()->isStarted());
}

TEST_F(SuspendResumeTest, EachActivationRunsItsOwnResume) {
    deactivate();
    log->heard.clear();
    activate();
    const double firstAt = now();
    // The first resume is due 300 ms after the first activation and the second 400 ms after it, so
    // their events follow each other in the log without mixing.
    advance(100);
    activate();
    const double secondAt = now();
    advance(1000);
    std::vector<std::string> twice = kResume;
    twice.insert(twice.end(), kResume.begin(), kResume.end());
    EXPECT_EQ(log->types(), twice);
    // Guards front() and back() below, which need a log that is not empty.
    ASSERT_EQ(log->heard.size(), twice.size());
    // The first entry belongs to the first activation and the last to the second, each measured
    // from its own start.
    EXPECT_DOUBLE_EQ(log->heard.front().atMs - firstAt, 300);
    EXPECT_DOUBLE_EQ(log->heard.back().atMs - secondAt, 300);
    EXPECT_EQ(std::count(sessions->calls.begin(), sessions->calls.end(), "startSession <set>"), 2);
    EXPECT_TRUE(app->engine()->isStarted());
}

// Two resumes are waiting here, due at 300 and 400 ms, when the suspend comes at 200 ms.
// Cancelling only the newer one would let the older run within the next 1000 ms.
TEST_F(SuspendResumeTest, ASuspendCancelsEveryResumeStillWaiting) {
    deactivate();
    activate();
    advance(100);
    activate();
    advance(100);
    deactivate();
    log->heard.clear();
    advance(1000);
    EXPECT_EQ(log->count(GameEvent::GAME_RESUME), 0);
    EXPECT_FALSE(app->engine()->isStarted());
}

TEST_F(SuspendResumeTest, SuspendAndResumeRunAgainAfterACompleteCycle) {
    for (int cycle = 0; cycle < 2; ++cycle) {
        deactivate();
        activate();
        advance(300);
    }
    // The log is not cleared between cycles, so it must hold twelve events: three for each suspend
    // and three for each resume, in turn.
    std::vector<std::string> twice = kSuspend;
    twice.insert(twice.end(), kResume.begin(), kResume.end());
    twice.insert(twice.end(), kSuspend.begin(), kSuspend.end());
    twice.insert(twice.end(), kResume.begin(), kResume.end());
    EXPECT_EQ(log->types(), twice);
}

}  // namespace
}  // namespace startuptest
