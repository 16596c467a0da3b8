/*
 * Drives sendAlert with and without native dialogs. With no AlertRecorder in place the action runs
 * at once; a test that holds a recorder must step a frame with nextFrame() before the dialog
 * counts as open, and then presses a button by its index. The outcome is read from the confirmed
 * counter, which the shared confirm callback raises. Locale and timeline are global state, so the
 * fixture resets both before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlertHelper.h"
#include "mahjong/util/LocaleManager.h"
#include "platform/runtime/Timeline.h"
#include "support/AlertRecorder.h"
#include "support/PlatformState.h"

namespace {

using Buttons = std::vector<std::string>;

class AlertHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        LocaleManager::initLocaleManager();
        LocaleManager::setBundleName("resources");
    }
    void TearDown() override {
        LocaleManager::initLocaleManager();
        testsupport::PlatformState::resetTimeline();
    }
    static void loadLanguage(const std::string& language) {
        LocaleManager::addBundle(language);
        LocaleManager::setLanguage(language);
        // Timeline work that the two locale calls leave due within this step runs here, before the
        // caller asks for localised labels.
        runtime::Timeline::instance().advance(1);
    }
    // The dialog opens between frames, never inside sendAlert.
    static void nextFrame() { runtime::Timeline::instance().frame(1); }

    int confirmed = 0;
    // Captures the fixture, so it must not run once the test is over. gtest builds a new fixture
    // for each test, so the counter starts at 0.
    std::function<void()> confirm = [this] { ++confirmed; };
};

TEST_F(AlertHelperTest, WithoutNativeDialogsTheActionRunsBeforeSendAlertReturns) {
    ASSERT_FALSE(runtime::NativeAlert::isSupported());
    AlertHelper::sendAlert("title", "message", confirm);
    EXPECT_EQ(confirmed, 1);
    AlertHelper::sendAlert("title", "message");  // nothing to run, nothing shown
    nextFrame();
    EXPECT_EQ(confirmed, 1);
}

TEST_F(AlertHelperTest, OnlyTheFirstButtonRunsTheAction) {
    struct Case {
        int pressed;
        int runs;
    };
    // Index 0 is the first button and runs the action once; 1 and -1, which is no button's index,
    // must leave the counter at 0.
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{-1, 0}}) {
        testsupport::AlertRecorder alerts;
        confirmed = 0;
        AlertHelper::sendAlert("Are you sure?", "Leave?", confirm);
        EXPECT_EQ(alerts.open(), 0u) << "shown between frames";
        nextFrame();
        ASSERT_EQ(alerts.open(), 1u);
        EXPECT_EQ(alerts.shown[0].title, "Are you sure?");
        EXPECT_EQ(alerts.shown[0].message, "Leave?");
        EXPECT_EQ(confirmed, 0) << "nothing runs before a button is pressed";
        alerts.press(c.pressed);
        EXPECT_EQ(confirmed, c.runs) << "button " << c.pressed;
    }
}

TEST_F(AlertHelperTest, YesAndNoAreLocalisedAndOkIsNot) {
    struct Case {
        const char* language;
        Buttons withAction;
    };
    const Case cases[] = {{"en", {"Yes", "No"}}, {"pl", {"Tak", "Nie"}}};
    for (const auto& c : cases) {
        // Starts each language from a fresh locale manager, so the Polish labels cannot depend on
        // the English bundle loaded in the round before.
        LocaleManager::initLocaleManager();
        LocaleManager::setBundleName("resources");
        loadLanguage(c.language);
        testsupport::AlertRecorder alerts;
        AlertHelper::sendAlert("t", "m", confirm);
        nextFrame();
        // Pressing "No" closes the first dialog so that the second can open, and leaves confirmed
        // at 0 for the check at the end.
        alerts.press(1);
        AlertHelper::sendAlert("t", "m");
        nextFrame();
        ASSERT_EQ(alerts.shown.size(), 2u) << c.language;
        EXPECT_EQ(alerts.shown[0].buttons, c.withAction) << c.language;
        EXPECT_EQ(alerts.shown[1].buttons, Buttons{"OK"}) << c.language;
        alerts.press(0);  // the OK dialog: closes, runs nothing
        EXPECT_EQ(confirmed, 0);
    }
}

// The second request reaches the native dialogs, which show one dialog at a time.
TEST_F(AlertHelperTest, ASecondAlertWhileOneIsOpenIsNotStacked) {
    testsupport::AlertRecorder alerts;
    AlertHelper::sendAlert("a", "first", confirm);
    nextFrame();
    AlertHelper::sendAlert("b", "second", confirm);
    nextFrame();
    EXPECT_EQ(alerts.open(), 1u);
    alerts.press(0);
    // This extra frame gives a queued second dialog its chance to open. Nothing open and a single
    // run show that the second request was dropped, not postponed.
    nextFrame();
    EXPECT_EQ(alerts.open(), 0u);
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
