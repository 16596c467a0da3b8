// The rate prompt's settings as start-up builds them when the loading screen goes.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "mobile/review/ReviewBoxHelper.h"
#include "startup/StartupHarness.h"
#include "support/AppState.h"
#include "support/Services.h"
#include "support/doubles/RecordingRatePrompt.h"

namespace startuptest {
namespace {

// Puts a recording rate prompt in place of the real service and reads back what start-up asked of
// it. The review helper keeps its configuration beyond a single test, so it is reset on both
// sides. The base fixture is set up first and torn down last, which means the app is destroyed
// only after the prompt has been taken out of its slot.
class RatePromptStartupTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        testsupport::AppState::resetReviewBoxHelper();
        testsupport::Services::install<extensions::RatePrompt>(prompt);
    }
    void TearDown() override {
        testsupport::AppState::resetReviewBoxHelper();
        testsupport::Services::install<extensions::RatePrompt>(nullptr);
        StartupTest::TearDown();
    }

    std::shared_ptr<extensions::RecordingRatePrompt> prompt =
        std::make_shared<extensions::RecordingRatePrompt>();
};

TEST_F(RatePromptStartupTest, TheSettingsAreTheStartUpValuesInTheDeviceLanguage) {
    boot();
    ASSERT_NE(root(), nullptr);
    // An assertion that ends the test, since the next line takes element 0 of the list.
    ASSERT_EQ(prompt->created.size(), 1u) << "one prompt, made when the loading screen goes";
    const extensions::RatePromptSettings& s = prompt->created[0];
    EXPECT_EQ(s.iosAppId, std::nullopt) << "the store id goes to iOS only";
    EXPECT_EQ(s.title, "Rate Mahjong Pelorika");
    EXPECT_EQ(s.message,
              "Are you enjoying Mahjong Pelorika? Rate 5 stars and help us improve it. Thank you!");
    EXPECT_EQ(s.rateNowLabel, "Rate Now");
    EXPECT_EQ(s.declineLabel, "Ask Later");
    EXPECT_EQ(s.neverAgainLabel, "Don't ask me again");
    EXPECT_EQ(s.minLaunchAppToShowBox, 2);
    EXPECT_EQ(s.minEventsCountToShowBox, 0);
    EXPECT_EQ(s.minDaysToShowBox, 0);
    EXPECT_EQ(s.coolDownInDaysToShowBox, 1);
    // The configuration is optional and is dereferenced below, so the test stops here when
    // start-up has made none.
    ASSERT_TRUE(ReviewBoxHelper::config().has_value());
    EXPECT_EQ(ReviewBoxHelper::config()->coolDownInDaysToShowBox(), 1);
}

}  // namespace
}  // namespace startuptest
