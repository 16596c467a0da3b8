// The desktop's rate prompt keeps its counters in "rateprompt.json"; the file is read at every
// start, so whatever it holds must leave the start going.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "platform/codec/OutsideJson.h"
#include "platform/extensions/RatePrompt.h"
#include "platform/runtime/Clocks.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Timeline.h"
#include "support/AlertRecorder.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

// The tests write and read this file directly through the storage, so the name must match the one
// the prompt uses; otherwise the planted text would never reach it.
constexpr const char* kFile = "rateprompt.json";

class RatePromptStateFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        // Ties the wall clock to the timeline, so the date the prompt sees does not depend on the
        // machine running the test.
        testsupport::PlatformState::wallClockFollowsTimeline(1'700'000'000'000);
        settings.minLaunchAppToShowBox = 2;
        settings.coolDownInDaysToShowBox = 1;
    }
    // Clock and timeline are shared by the whole process, so both are put back for the tests that
    // follow.
    void TearDown() override {
        testsupport::PlatformState::wallClockUsesRealTime();
        testsupport::PlatformState::resetTimeline();
    }
    static void store(const std::string& text) {
        runtime::Storage::instance().writeAtomic(
            kFile, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    }
    // An absent file gives an empty result, which callers must rule out before they look at any
    // value.
    static std::optional<nlohmann::json> stored() {
        auto bytes = runtime::Storage::instance().read(kFile);
        if (!bytes) return std::nullopt;
        return codec::parseOutsideJson(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    }

    // Members are built in this order and destroyed in reverse, so the storage and the alert
    // recorder are in place before the prompt and outlive it.
    testsupport::TempStorage storage;
    testsupport::AlertRecorder alerts;  // the desktop prompt exists while dialogs do
    extensions::RatePrompt desktop;
    extensions::RatePromptSettings settings;
};

// Each value is judged by itself: a bad "never" does not discard a good "rated". Nothing is
// converted, so launches given as the text "5" count as missing and fall short of the minimum of
// 2, whereas the number 5 reaches it. A file that is no object, or is nested 10000 levels deep,
// acts like one without values.
TEST_F(RatePromptStateFileTest, AValueOfTheWrongTypeCountsAsMissing) {
    struct Case {
        const char* name;
        std::string file;
        bool rated;
        bool conditionsMet;
    } cases[] = {
        {"typed", R"({"launches":5,"rated":false,"never":false})", false, true},
        {"rated as a number", R"({"launches":5,"rated":1})", false, true},
        {"never as a text", R"({"launches":5,"never":"yes"})", false, true},
        {"rated, never as a list", R"({"launches":5,"rated":true,"never":[true]})", true, false},
        {"launches as a text", R"({"launches":"5"})", false, false},
        {"launches as an object", R"({"launches":{"n":5}})", false, false},
        {"first use as a text", R"({"launches":5,"firstUse":"now"})", false, true},
        {"not an object", R"([1,2,3])", false, false},
        {"deeply nested", std::string(10000, '[') + std::string(10000, ']'), false, false},
    };
    for (const auto& c : cases) {
        store(c.file);
        auto dialog = desktop.create(settings);
        ASSERT_NE(dialog, nullptr) << c.name;
        EXPECT_EQ(dialog->didRateCurrentVersion(), c.rated) << c.name;
        EXPECT_EQ(dialog->conditionsMet(), c.conditionsMet) << c.name;
        // What it writes back holds every value with its own type.
        dialog->incrementEvent();
        const auto back = stored();
        ASSERT_TRUE(back && back->is_object()) << c.name;
        // These lines ask whether a value of the right type is present, not what it is: in the
        // first case "rated" is false and the check still has to pass.
        EXPECT_TRUE(codec::jsonBool(*back, "rated")) << c.name;
        EXPECT_TRUE(codec::jsonBool(*back, "never")) << c.name;
        EXPECT_TRUE(codec::jsonNumber(*back, "launches")) << c.name;
    }
}

// 1e300 does not fit an int, so both counts are held at the largest int, 2147483647, and one more
// launch or event leaves them there. A double holds that number exactly, so it can be compared for
// equality.
TEST_F(RatePromptStateFileTest, HugeCountsAreClampedAndStillCount) {
    store(R"({"launches":1e300,"events":1e300,"firstUse":-1e300})");
    auto dialog = desktop.create(settings);
    ASSERT_NE(dialog, nullptr);
    dialog->appLaunched();  // counts at the top of the range without overflowing
    dialog->incrementEvent();
    const auto back = stored();
    ASSERT_TRUE(back);
    constexpr double max = std::numeric_limits<int>::max();
    EXPECT_EQ(codec::jsonNumber(*back, "launches"), std::optional<double>(max));
    EXPECT_EQ(codec::jsonNumber(*back, "events"), std::optional<double>(max));
    // Runs what is due now without moving the time on.
    runtime::Timeline::instance().advance(0);
    EXPECT_EQ(alerts.shown.size(), 1u) << "enough launches: the prompt asks";
}

}  // namespace
