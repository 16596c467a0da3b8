/*
 * Drives the static ReviewBoxHelper first against a recording prompt, then against the desktop's
 * own prompt with captured native alerts. Control starts at init, which asks the installed prompt
 * for a dialog and keeps it; onLaunch and the further calls act on that dialog, and the player's
 * answers come back as dispatched events that end in a console line and a call on the observer.
 * The helper's state is static, so both fixtures reset it before and after each test. Log texts
 * are compared exactly, so a reworded line in the helper shows up here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mobile/review/ReviewBoxHelper.h"
#include "platform/runtime/Timeline.h"
#include "support/AlertRecorder.h"
#include "support/AppState.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/doubles/RecordingRatePrompt.h"

namespace {

using extensions::RateDialog;
using extensions::RecordingRateDialog;
using extensions::RecordingRatePrompt;

// Notes the observer calls as text in the order they arrive, so a test can see both the expected
// answer and that nothing else came with it. Tests pass its address to init, so it has to live
// until the last event they dispatch.
struct RecordingCallback : IReviewBoxCallback {
    std::vector<std::string> heard;
    void onReviewBoxInitialized(bool ok) override {
        heard.push_back(ok ? "initialized:true" : "initialized:false");
    }
    void onDidRate() override { heard.push_back("didRate"); }
    void onDeclinedToRate() override { heard.push_back("declined"); }
    void onWillNeverRate() override { heard.push_back("never"); }
};

/// The configuration start-up builds, with English texts.
ReviewBoxConfig startupConfig() {
    ReviewBoxConfig c;
    c.setTitle("Rate Mahjong Pelorika");
    c.setMessage("If you enjoy it, please rate it.");
    c.setRateNowLabel("Rate Now");
    c.setDeclineLabel("Ask Later");
    c.setNeverAgainLabel("Don't ask me again");
    // With two launches required and events and days at 0, the launch count alone decides when the
    // desktop prompt first opens: not at launch 1, but at launch 2.
    c.setMinLaunchAppToShowBox(2);
    c.setMinEventsCountToShowBox(0);
    c.setMinDaysToShowBox(0);
    c.setCoolDownInDaysToShowBox(1);
    return c;
}

// Puts a recording prompt in the place of the real one, so that init, launches and answers can be
// followed without any dialog on screen.
class ReviewBoxHelperTest : public ::testing::Test {
protected:
    // The helper is reset first, so no dialog kept from an earlier test is still in use when the
    // new prompt goes in.
    void SetUp() override {
        testsupport::AppState::resetReviewBoxHelper();
        testsupport::Services::install<extensions::RatePrompt>(prompt);
    }
    // Installing null takes the double out of the shared service slot again; otherwise the desktop
    // tests further down would reach it instead of the real prompt.
    void TearDown() override {
        testsupport::AppState::resetReviewBoxHelper();
        testsupport::Services::install<extensions::RatePrompt>(nullptr);
    }
    // The cast is unchecked, so this may be called only while next is set and holds a
    // RecordingRateDialog. It reads the prompt's next dialog and not the one the helper keeps; the
    // two are the same until a test replaces next.
    RecordingRateDialog& dialog() { return static_cast<RecordingRateDialog&>(*prompt->next); }

    // Owned by the fixture and the service slot together, so a test can still change supported or
    // next after SetUp has installed it.
    std::shared_ptr<RecordingRatePrompt> prompt = std::make_shared<RecordingRatePrompt>();
    // Captures from before SetUp runs. Tests that care only about lines written after init clear
    // the list themselves.
    testsupport::ConsoleCapture console;
};

TEST_F(ReviewBoxHelperTest, InitHandsTheTenSettingsOverInOrderAndReportsSuccess) {
    RecordingCallback callback;
    ReviewBoxConfig config = startupConfig();
    config.setIosAppId("store-id");
    ReviewBoxHelper::init(config, &callback);

    // ASSERT and not EXPECT: with an empty list the next line would read past its end.
    ASSERT_EQ(prompt->created.size(), 1u);
    const auto& s = prompt->created[0];
    EXPECT_EQ(s.iosAppId, "store-id");
    EXPECT_EQ(s.title, "Rate Mahjong Pelorika");
    EXPECT_EQ(s.rateNowLabel, "Rate Now");
    EXPECT_EQ(s.declineLabel, "Ask Later");
    EXPECT_EQ(s.neverAgainLabel, "Don't ask me again");
    EXPECT_EQ(s.minLaunchAppToShowBox, 2);
    EXPECT_EQ(s.minEventsCountToShowBox, 0);
    EXPECT_EQ(s.minDaysToShowBox, 0);
    EXPECT_EQ(s.coolDownInDaysToShowBox, 1);
    EXPECT_EQ(callback.heard, std::vector<std::string>{"initialized:true"});
    // The second line is the state read from the new dialog right after its creation: neither
    // rated nor with its conditions met.
    EXPECT_EQ(console.lines, (std::vector<std::string>{
                                 "[ReviewBoxHelper]  initialize ok",
                                 "[ReviewBoxHelper]  did rate this=false,Conditions met=false"}));
    // A pointer comparison: the helper must keep the very dialog the prompt handed out, since the
    // answers are dispatched on that object.
    EXPECT_EQ(ReviewBoxHelper::rateDialog(), prompt->next);
}

// Before init there is no dialog, and onLaunch then takes the same branch as for a rated version,
// which explains the wording of its line. The later init does not make up for the lost launch.
TEST_F(ReviewBoxHelperTest, ALaunchBeforeInitIsNotCounted) {
    ReviewBoxHelper::onLaunch();
    ReviewBoxHelper::init(startupConfig());
    EXPECT_TRUE(dialog().calls.empty());
    EXPECT_EQ(console.lines.front(),
              "[ReviewBoxHelper]  not registering launch since user already rated");
}

TEST_F(ReviewBoxHelperTest, WithoutTheExtensionInitFailsAndLaunchesOnlyLog) {
    // Support is asked before anything is created, so the list of created dialogs stays empty and
    // the observer hears false.
    prompt->supported = false;
    RecordingCallback callback;
    ReviewBoxHelper::init(startupConfig(), &callback);
    ReviewBoxHelper::onLaunch();
    ReviewBoxHelper::onLaunch();

    EXPECT_TRUE(prompt->created.empty());
    EXPECT_EQ(ReviewBoxHelper::rateDialog(), nullptr);
    EXPECT_EQ(callback.heard, std::vector<std::string>{"initialized:false"});
    EXPECT_EQ(console.lines,
              (std::vector<std::string>{
                  "[ReviewBoxHelper]  initialize fail",
                  "[ReviewBoxHelper]  not registering launch since user already rated",
                  "[ReviewBoxHelper]  not registering launch since user already rated"}));
}

TEST_F(ReviewBoxHelperTest, AnExtensionThatGivesNoPromptFailsLikeAMissingOne) {
    // The prompt still counts as supported here, so init gets past that check and has to test the
    // dialog it receives as well.
    prompt->next = nullptr;
    RecordingCallback callback;
    ReviewBoxHelper::init(startupConfig(), &callback);
    EXPECT_EQ(callback.heard, std::vector<std::string>{"initialized:false"});
    EXPECT_TRUE(console.contains("initialize fail"));
}

TEST_F(ReviewBoxHelperTest, LaunchesAreCountedUntilTheVersionIsRated) {
    ReviewBoxHelper::init(startupConfig());
    ReviewBoxHelper::onLaunch();
    // The rated state is read at each launch and not remembered from init: changed between two
    // launches, it lets the first one through and stops the second, leaving a single appLaunched
    // call.
    dialog().rated = true;
    ReviewBoxHelper::onLaunch();
    EXPECT_EQ(dialog().calls, std::vector<std::string>{"appLaunched"});
    EXPECT_TRUE(console.contains("rule app launch called"));
    EXPECT_EQ(console.lines.back(),
              "[ReviewBoxHelper]  not registering launch since user already rated");
}

TEST_F(ReviewBoxHelperTest, EachAnswerIsLoggedAndReachesTheObserver) {
    struct Case {
        const char* type;
        const char* line;
        const char* heard;
    };
    for (const Case& c : {Case{RateDialog::RATE_SELECTED, "user did rate", "didRate"},
                          Case{RateDialog::LATER_SELECTED, "user declined rate", "declined"},
                          Case{RateDialog::NEVER_SELECTED, "user will never rate", "never"}}) {
        // Each round needs its own helper state, dialog and observer, because the observer is a
        // local that ends with the round and must not be reached by the next one.
        testsupport::AppState::resetReviewBoxHelper();
        prompt->next = std::make_shared<RecordingRateDialog>();
        RecordingCallback callback;
        ReviewBoxHelper::init(startupConfig(), &callback);
        // Drops the lines written by init, so the comparison below proves that an answer writes
        // exactly one line.
        console.lines.clear();
        prompt->next->dispatchEventWith(c.type);
        EXPECT_EQ(console.lines,
                  std::vector<std::string>{std::string("[ReviewBoxHelper]  ") + c.line})
            << c.type;
        // The last entry is the one to check, as the list already begins with the result of init.
        EXPECT_EQ(callback.heard.back(), c.heard) << c.type;
    }
}

TEST_F(ReviewBoxHelperTest, AnAnswerWithoutAnObserverOnlyWritesItsLine) {
    // No observer is passed, so the answer has to be logged without a call through a null pointer.
    ReviewBoxHelper::init(startupConfig());
    console.lines.clear();
    prompt->next->dispatchEventWith(RateDialog::RATE_SELECTED);
    EXPECT_EQ(console.lines, std::vector<std::string>{"[ReviewBoxHelper]  user did rate"});
}

TEST_F(ReviewBoxHelperTest, ASecondInitReplacesThePromptAndItsObserver) {
    RecordingCallback first;
    RecordingCallback second;
    auto oldDialog = prompt->next;
    ReviewBoxHelper::init(startupConfig(), &first);
    prompt->next = std::make_shared<RecordingRateDialog>();
    ReviewBoxHelper::init(startupConfig(), &second);
    EXPECT_EQ(ReviewBoxHelper::rateDialog(), prompt->next);
    // Sent through the new dialog, the answer adds "declined" to the second observer only; the
    // first keeps just its own init result.
    prompt->next->dispatchEventWith(RateDialog::LATER_SELECTED);
    EXPECT_EQ(first.heard, std::vector<std::string>{"initialized:true"});
    EXPECT_EQ(second.heard, (std::vector<std::string>{"initialized:true", "declined"}));
}

TEST_F(ReviewBoxHelperTest, TheFurtherCallsWorkOnThePromptAndDoNothingWithoutOne) {
    ReviewBoxHelper::incrementEvent();
    ReviewBoxHelper::showDialog();
    ReviewBoxHelper::resetConditions();
    ReviewBoxHelper::useTestMode();
    // Unlike onLaunch, these four calls stay silent when there is no dialog.
    EXPECT_TRUE(console.lines.empty());

    ReviewBoxHelper::init(startupConfig());
    console.lines.clear();
    ReviewBoxHelper::incrementEvent();
    ReviewBoxHelper::showDialog();
    ReviewBoxHelper::resetConditions();
    ReviewBoxHelper::useTestMode();
    // The show entry joins title, message and the three labels with bars, which proves that the
    // texts given to init reach the dialog in that order. No launch was counted before it, so
    // showDialog does not wait for the conditions.
    EXPECT_EQ(dialog().calls,
              (std::vector<std::string>{
                  "incrementEvent",
                  "show:Rate Mahjong Pelorika|If you enjoy it, please rate it.|Rate Now|Ask "
                  "Later|Don't ask me again",
                  "resetConditions", "useTestMode"}));
    EXPECT_EQ(console.lines,
              (std::vector<std::string>{"[ReviewBoxHelper]  rule increment event called",
                                        "[ReviewBoxHelper]  force to show dialog called",
                                        "[ReviewBoxHelper]  reseted conditions",
                                        "[ReviewBoxHelper]  using test mode"}));
}

// The desktop's own prompt: a native dialog from the second counted launch on, and the
// answers persist.
class DesktopRatePromptTest : public ::testing::Test {
protected:
    // No prompt double is installed here, so init reaches the desktop prompt itself. The timeline
    // is reset too, because the dialog opens from a frame and a leftover task could run in the
    // wrong test.
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        testsupport::AppState::resetReviewBoxHelper();
    }
    void TearDown() override {
        testsupport::AppState::resetReviewBoxHelper();
        testsupport::PlatformState::resetTimeline();
    }
    // The dialog opens between frames.
    static void nextFrame() { runtime::Timeline::instance().frame(10); }
    // Holds the launch count and the kept answer in a directory of this test's own. It outlives a
    // reset of the helper within the test, which is what lets one test play two runs of the app.
    testsupport::TempStorage storage;
    testsupport::ConsoleCapture console;
};

// No AlertRecorder exists in this test, so native dialogs are unavailable and init ends without a
// dialog.
TEST_F(DesktopRatePromptTest, WithoutNativeDialogsThePromptIsUnsupported) {
    ReviewBoxHelper::init(startupConfig());
    EXPECT_EQ(ReviewBoxHelper::rateDialog(), nullptr);
}

TEST_F(DesktopRatePromptTest, AsksFromTheSecondLaunchAndNotAgainOnceRated) {
    // Has to exist before init, because init is where support for native dialogs is decided.
    testsupport::AlertRecorder alerts;
    RecordingCallback callback;
    ReviewBoxHelper::init(startupConfig(), &callback);
    ReviewBoxHelper::onLaunch();
    nextFrame();
    // One launch is below the minimum of 2, so even a full frame opens nothing.
    EXPECT_TRUE(alerts.shown.empty());
    ReviewBoxHelper::onLaunch();
    nextFrame();
    ASSERT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(alerts.shown[0].title, "Rate Mahjong Pelorika");
    EXPECT_EQ(alerts.shown[0].buttons,
              (std::vector<std::string>{"Rate Now", "Ask Later", "Don't ask me again"}));
    // The index follows the button order checked above: 0 is "Rate Now".
    alerts.press(0);
    EXPECT_EQ(callback.heard.back(), "didRate");

    // The next run: the rating was kept, so no launch is counted and nothing is asked.
    testsupport::AppState::resetReviewBoxHelper();
    // The reset dropped the helper's memory but not the storage, so this init finds the rating
    // from the first run.
    ReviewBoxHelper::init(startupConfig());
    ReviewBoxHelper::onLaunch();
    ReviewBoxHelper::onLaunch();
    nextFrame();
    // The recorder spans both runs, so a count of 1 means that the second run added no alert.
    EXPECT_EQ(alerts.shown.size(), 1u);
    EXPECT_EQ(console.lines.back(),
              "[ReviewBoxHelper]  not registering launch since user already rated");
}

}  // namespace
