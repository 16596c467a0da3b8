/*
 * Checks three helpers that keep state for the whole process. Logger writes to the console and,
 * once given an extension context, to the native log too; DeviceInfo classifies the device from
 * its facts and remembers the result; Cloner copies object graphs and registers their classes for
 * AMF on the way. Tests that change the context or the device facts put them back at the end,
 * because a remembered value would otherwise reach the next test.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "mobile/util/Cloner.h"
#include "mobile/util/DeviceInfo.h"
#include "mobile/util/Logger.h"
#include "platform/runtime/Device.h"
#include "support/AppState.h"
#include "support/TestNames.h"
#include "support/TestSupport.h"

namespace {

// Stands in for the native side and unpacks the three arguments of a log call: a flag, the tag and
// the message. A missing or wrongly typed argument throws before anything is recorded, so it shows
// up as a missing call.
struct RecordingChannel : extensions::ExtensionContext {
    struct Call {
        std::string function;
        bool flagged;
        std::string tag;
        std::string msg;
    };
    std::vector<Call> calls;
    bool fail = false;
    std::any call(const std::string& function, const std::vector<std::any>& args) override {
        // Thrown ahead of the recording, so a failed call leaves no trace in the list.
        if (fail) throw std::runtime_error("native side gone");
        calls.push_back({function, std::any_cast<bool>(args.at(0)),
                         std::any_cast<std::string>(args.at(1)),
                         std::any_cast<std::string>(args.at(2))});
        return {};
    }
};

TEST(LoggerTest, WritesToTheConsoleAndOnceHandedOverToTheNativeLog) {
    testsupport::ConsoleCapture console;
    // The context is static, so it is cleared here and again at the end; the first check needs a
    // logger that has only the console.
    Logger::setExtensionContext(nullptr);
    Logger::d("IAUD", "Sending");
    EXPECT_EQ(console.lines, std::vector<std::string>{"[IAUD] Sending"});

    auto channel = std::make_shared<RecordingChannel>();
    Logger::setExtensionContext(channel);
    Logger::d("IAUD", "Sending");
    Logger::df("RuderAri", "version 3");
    ASSERT_EQ(channel->calls.size(), 2u);
    EXPECT_EQ(channel->calls[0].function, "logPrint");
    EXPECT_FALSE(channel->calls[0].flagged);
    // The prefix is for the native log alone; the console line above shows the bare tag.
    EXPECT_EQ(channel->calls[0].tag, std::string(Logger::kNativeTagPrefix) + "IAUD");
    EXPECT_EQ(channel->calls[0].msg, "Sending");
    // The flag is what tells the two methods apart on the native side: d sends false and df sends
    // true.
    EXPECT_TRUE(channel->calls[1].flagged);

    // The native log is an extra: when it throws, the caller notices nothing and the console line
    // is still written.
    channel->fail = true;
    Logger::d("X", "still logged");
    EXPECT_EQ(console.lines.back(), "[X] still logged");
    Logger::setExtensionContext(nullptr);
}

// One screen with its expected classification. A dpi of 0 stands for an unknown density.
struct DeviceCase {
    const char* manufacturer;
    int w, h;
    double dpi;
    int type;
    bool tablet, ipad, iphone, retina;
};

std::string describe(const DeviceCase& c) {
    std::ostringstream out;
    out << c.manufacturer << " " << c.w << "x" << c.h << " " << c.dpi << "dpi";
    return out.str();
}

// GoogleTest finds this function by its name and parameter types and uses it in failure messages,
// in place of a dump of the struct's bytes.
void PrintTo(const DeviceCase& c, std::ostream* os) {
    *os << describe(c);
}

class DeviceInfoTest : public ::testing::TestWithParam<DeviceCase> {
protected:
    void TearDown() override {
        runtime::Device::setFacts({});
        testsupport::AppState::resetDeviceInfo();
    }
};

TEST_P(DeviceInfoTest, Classifies) {
    const auto& c = GetParam();
    runtime::DeviceFacts facts;
    facts.manufacturer = c.manufacturer;
    facts.screenWidthPx = c.w;
    facts.screenHeightPx = c.h;
    facts.dpi = c.dpi;
    runtime::Device::setFacts(facts);
    // The reset has to precede the first query, or a classification remembered from the previous
    // case would be tested again.
    testsupport::AppState::resetDeviceInfo();
    EXPECT_EQ(DeviceInfo::deviceType(), c.type);
    // The platform is taken from the text "iOS" in the manufacturer. Whatever lacks it counts as
    // Android, so the plain "Linux" cases do as well.
    EXPECT_EQ(DeviceInfo::isIOS(), std::string(c.manufacturer).find("iOS") != std::string::npos);
    EXPECT_EQ(DeviceInfo::isAndroid(), !DeviceInfo::isIOS());
    EXPECT_EQ(DeviceInfo::isTablet(), c.tablet);
    EXPECT_EQ(DeviceInfo::isIpad(), c.ipad);
    EXPECT_EQ(DeviceInfo::isIphone(), c.iphone);
    EXPECT_EQ(DeviceInfo::isRetina(), c.retina);
}

// Platform matters as much as size: 1136 by 640 is a tablet in the Linux case and an iPhone in the
// iOS case. The function at the end builds each test's name from describe, and GoogleTest wants
// names unique within a suite, so a new case must differ in manufacturer, size or density.
INSTANTIATE_TEST_SUITE_P(
    Screens, DeviceInfoTest,
    ::testing::Values(DeviceCase{"Android Linux", 1280, 800, 213, 7, true, false, false, false},
                      DeviceCase{"Android Linux", 800, 480, 120, 6, false, false, false, false},
                      DeviceCase{"Android Linux", 1920, 1080, 480, 6, false, false, false, false},
                      // Unknown density counts as 160 instead of dividing by zero.
                      DeviceCase{"Linux", 1136, 640, 0, 7, true, false, false, false},
                      DeviceCase{"Linux", 800, 480, 0, 6, false, false, false, false},
                      DeviceCase{"Apple iOS", 480, 320, 163, 1, false, false, true, false},
                      DeviceCase{"Apple iOS", 960, 640, 326, 2, false, false, true, true},
                      DeviceCase{"Apple iOS", 1024, 768, 132, 4, false, true, false, false},
                      DeviceCase{"Apple iOS", 1136, 640, 326, 3, false, false, true, true},
                      DeviceCase{"Apple iOS", 2048, 1536, 264, 5, false, true, false, true}),
    [](const auto& info) { return testsupport::testName(describe(info.param)); });

TEST(DeviceInfoComputeOnceTest, KeepsTheFirstClassification) {
    runtime::DeviceFacts phone;
    phone.screenWidthPx = 800;
    phone.screenHeightPx = 480;
    runtime::Device::setFacts(phone);
    testsupport::AppState::resetDeviceInfo();
    EXPECT_EQ(DeviceInfo::deviceType(), DeviceInfo::ANDROID_PHONE);
    runtime::DeviceFacts tablet = phone;
    tablet.screenWidthPx = 2560;
    tablet.screenHeightPx = 1600;
    // Only the facts change here, with no reset, so the second query must still give the phone.
    // Code that alters the facts in a running process has to reset DeviceInfo to see an effect.
    runtime::Device::setFacts(tablet);
    EXPECT_EQ(DeviceInfo::deviceType(), DeviceInfo::ANDROID_PHONE);
    runtime::Device::setFacts({});
    testsupport::AppState::resetDeviceInfo();
}

// A minimal class for the cloning test; the alias is the name under which the copy registers it.
struct ClonedTile {
    static constexpr const char* kAmfAlias = "test.clone::ClonedTile";
    int value = 0;
    template <class V>
    void amfFields(V& v) {
        v("value", value);
    }
};

TEST(ClonerTest, RefusesInstances) {
    try {
        Cloner c;
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "No direct instances");
    }
}

TEST(ClonerTest, CopiesAGraphKeepingItsSharing) {
    auto shared = std::make_shared<ClonedTile>();
    shared->value = 4;
    auto other = std::make_shared<ClonedTile>();
    using Grid = std::vector<std::vector<std::shared_ptr<ClonedTile>>>;
    // One tile sits in two cells, with a null and a second tile between them, so the copy has to
    // deal with sharing and empty cells at once.
    Grid source{{shared, nullptr}, {other, shared}};

    Grid copy = Cloner::cloneObject(source);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_NE(copy[0][0].get(), shared.get());
    EXPECT_EQ(copy[0][0].get(), copy[1][1].get());  // shared once in the copy
    EXPECT_EQ(copy[0][1], nullptr);
    // Writing 9 through one cell shows in the other cell of the copy, while the source keeps its
    // 4: the sharing is rebuilt inside the copy and does not reach back.
    copy[0][0]->value = 9;
    EXPECT_EQ(shared->value, 4);
    EXPECT_EQ(copy[1][1]->value, 9);

    // The classes of the first level's elements are registered by the copy itself.
    std::vector<std::shared_ptr<ClonedTile>> list{shared, shared};
    auto listCopy = Cloner::cloneObject(list);
    EXPECT_EQ(listCopy[0].get(), listCopy[1].get());
    const std::string* alias = amf::ClassRegistry::instance().aliasOf<ClonedTile>();
    // A class that was never registered has no alias, so the pointer is checked before it is read.
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(*alias, "test.clone::ClonedTile");
}

}  // namespace
