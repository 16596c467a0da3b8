/*
 * Checks the static AnalyticsController against a recording double of the analytics service. The
 * fixture wipes the controller's state and installs the double, a test calls init and then the
 * screen and event trackers, and the double's hits show what went out. The init screen is itself a
 * hit, so a test either counts it or clears it first. Two switches on the double, failSends and
 * giveTracker, produce the failing sends and the missing tracker.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "mahjong/controller/AnalyticsController.h"
#include "support/AppState.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/doubles/RecordingAnalytics.h"

namespace {

using extensions::RecordingAnalytics;
using Hit = RecordingAnalytics::Hit;

class AnalyticsControllerTest : public ::testing::Test {
protected:
    // The controller works through static calls, so its state would otherwise carry over from one
    // test to the next. That is why the reset runs at both ends of a test.
    void SetUp() override {
        testsupport::AppState::resetAnalytics();
        testsupport::Services::install<extensions::AnalyticsExtension>(service);
    }
    void TearDown() override {
        testsupport::Services::install<extensions::AnalyticsExtension>(nullptr);
        testsupport::AppState::resetAnalytics();
    }
    void initWithId() { AnalyticsController::init("UA-test-1", "GAME_NAME", "1.0.3"); }

    std::shared_ptr<RecordingAnalytics> service = std::make_shared<RecordingAnalytics>();
    testsupport::ConsoleCapture console;
};

TEST_F(AnalyticsControllerTest, InitOpensTheTrackerAndSendsTheInitScreen) {
    initWithId();
    EXPECT_TRUE(AnalyticsController::supprted);
    EXPECT_EQ(service->trackingId, "UA-test-1");
    EXPECT_EQ(service->appName, "GAME_NAME");
    EXPECT_EQ(service->appVersion, "1.0.3");
    ASSERT_EQ(service->hits.size(), 1u);
    EXPECT_TRUE(service->hits[0].screenView);
    EXPECT_EQ(service->hits[0].screen, "init");
    EXPECT_FALSE(console.contains("UA-test-1")) << "the tracking id stays out of the log";
}

// Three cases spoil init and the last one skips it. An empty id counts the same as no id, and
// supprted stays false in the last case although the service itself is supported.
TEST_F(AnalyticsControllerTest, WithoutServiceOrTrackingIdEveryCallDoesNothing) {
    struct Case {
        const char* what;
        bool supported;
        std::optional<std::string> id;
        bool runInit;
    };
    const Case cases[] = {
        {"no tracking id", true, std::nullopt, true},
        {"empty tracking id", true, "", true},
        {"service unsupported", false, "UA-test-1", true},
        {"before init", true, "UA-test-1", false},
    };
    for (const auto& c : cases) {
        testsupport::AppState::resetAnalytics();
        service->hits.clear();
        // Emptied for each case, so that an id found at the end could only come from this case's
        // init.
        service->trackingId.reset();
        service->supported = c.supported;
        if (c.runInit) AnalyticsController::init(c.id, "GAME_NAME", "1.0");
        AnalyticsController::screenTracker("home");
        AnalyticsController::eventTracker("home", "");
        EXPECT_FALSE(AnalyticsController::supprted) << c.what;
        EXPECT_TRUE(service->hits.empty()) << c.what;
        EXPECT_FALSE(service->trackingId) << c.what;
    }
}

// A value of 0 is dropped while -3 is sent, so the rule is about zero and not about positive
// numbers. The label has no such rule: an empty string counts as given and arrives as an empty
// string.
TEST_F(AnalyticsControllerTest, EventsCarryAValueOnlyWhenNotZeroAndALabelOnlyWhenGiven) {
    struct Case {
        std::string action;
        std::string category;
        int value;
        std::optional<std::string> label;
        std::optional<int> sentValue;
    };
    const Case cases[] = {
        {"IMPRESSION", "MEDIUM_RECT", 0, "", std::nullopt},
        {"home", "", 0, std::nullopt, std::nullopt},
        {"x", "y", -3, std::nullopt, -3},
        {"end game", "EASY:4", 12, "won", 12},
    };
    initWithId();
    for (const auto& c : cases) {
        // Drops the init screen, or the hit of the case before, so that hits[0] belongs to this
        // call.
        service->hits.clear();
        AnalyticsController::eventTracker(c.action, c.category, c.value, c.label);
        ASSERT_EQ(service->hits.size(), 1u) << c.action;
        const Hit& hit = service->hits[0];
        EXPECT_FALSE(hit.screenView);
        EXPECT_EQ(hit.action, c.action);
        EXPECT_EQ(hit.category, c.category);
        EXPECT_EQ(hit.value, c.sentValue) << c.action;
        EXPECT_EQ(hit.label, c.label) << c.action;
    }
}

TEST_F(AnalyticsControllerTest, ScreenViewsIgnoreTheirParameters) {
    initWithId();
    AnalyticsController::screenTracker("EASY: level selection", std::string("ignored"));
    // Index 0 is the screen sent by init and index 1 is this call.
    ASSERT_EQ(service->hits.size(), 2u);
    EXPECT_EQ(service->hits[1].screen, "EASY: level selection");
}

TEST_F(AnalyticsControllerTest, ServiceErrorsAreLoggedAndNeverReachTheCaller) {
    initWithId();
    service->failSends = true;
    EXPECT_NO_THROW(AnalyticsController::screenTracker("home"));
    EXPECT_NO_THROW(AnalyticsController::eventTracker("home", ""));
    EXPECT_TRUE(console.contains("analytics service unavailable"));
    service->failSends = false;
    AnalyticsController::eventTracker("info", "");
    // One hit comes from init and one from the info event; the two calls that failed left no
    // record.
    EXPECT_EQ(service->hits.size(), 2u) << "a failure does not turn analytics off";
}

// Two different failures. First the send fails, which leaves supprted true. Then the service hands
// out no tracker, and a later screenTracker has nothing to send through although sends work again.
TEST_F(AnalyticsControllerTest, AnInitThatFailsKeepsTheSupportFlagAndSendsNothing) {
    service->failSends = true;
    EXPECT_NO_THROW(initWithId());
    EXPECT_TRUE(AnalyticsController::supprted);
    service->failSends = false;

    service->giveTracker = false;
    AnalyticsController::init("UA-test-2", "GAME_NAME", "1.0");
    AnalyticsController::screenTracker("home");
    EXPECT_TRUE(service->hits.empty()) << "no tracker, nothing sent";
}

TEST_F(AnalyticsControllerTest, TheDesktopHasNoAnalyticsService) {
    // Takes away the double that SetUp installed, before init runs.
    testsupport::Services::install<extensions::AnalyticsExtension>(nullptr);
    initWithId();
    EXPECT_FALSE(AnalyticsController::supprted);
}

}  // namespace
