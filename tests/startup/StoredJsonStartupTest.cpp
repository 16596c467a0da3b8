// A start with damaged JSON files in the saved-data folder still reaches the home screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>

#include "mahjong/event/ScreenNavigationEvent.h"
#include "mobile/review/ReviewBoxHelper.h"
#include "platform/runtime/Storage.h"
#include "startup/StartupHarness.h"
#include "support/AlertRecorder.h"
#include "support/AppState.h"

namespace startuptest {
namespace {

struct StoredFile {
    const char* name;
    std::string text;
    // GoogleTest finds this by argument-dependent lookup and prints the short name, so a failure
    // report does not carry the 200,000 brackets of the nested case.
    friend void PrintTo(const StoredFile& file, std::ostream* out) { *out << file.name; }
};

class StoredJsonStartupTest : public StartupTest, public ::testing::WithParamInterface<StoredFile> {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        // The review helper's state is static and outlives a test, so it is cleared before the
        // start and again in TearDown.
        testsupport::AppState::resetReviewBoxHelper();
    }
    void TearDown() override {
        StartupTest::TearDown();
        testsupport::AppState::resetReviewBoxHelper();
    }
    static void store(const char* name, const std::string& text) {
        runtime::Storage::instance().writeAtomic(
            name, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    testsupport::AlertRecorder alerts;  // with native dialogs, the rate prompt reads its file
};

TEST_P(StoredJsonStartupTest, ADamagedRatePromptFileStillStartsTheGame) {
    // The file has to be in place before boot(), so that this start is the one that meets the
    // damaged text.
    store("rateprompt.json", GetParam().text);
    boot();
    EXPECT_EQ(log->count(ScreenNavigationEvent::NAVIGATE_TO_HOME), 1);
    // An assertion rather than an expectation, because the next line dereferences the dialog.
    ASSERT_NE(ReviewBoxHelper::rateDialog(), nullptr);
    EXPECT_FALSE(ReviewBoxHelper::rateDialog()->didRateCurrentVersion());
}

// One case holds valid JSON whose members have unexpected types, the other balanced arrays 100,000
// levels deep, which a parser recursing once per level would pay for in stack.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredJsonStartupTest,
    ::testing::Values(
        StoredFile{"WrongTypes",
                   R"({"launches":"3","events":[],"rated":1,"never":"no","firstUse":{}})"},
        StoredFile{"DeeplyNested", std::string(100000, '[') + std::string(100000, ']')}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startuptest
