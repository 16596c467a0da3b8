#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/extensions/AnalyticsExtension.h"
#include "platform/extensions/DeviceIdentifiers.h"
#include "platform/extensions/InstallAttribution.h"
#include "platform/extensions/KeepAwake.h"
#include "platform/extensions/SessionTracker.h"
#include "platform/extensions/SocialNetworkExtension.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/doubles/RecordingInstallAttribution.h"
#include "support/doubles/RecordingSessionTracker.h"

namespace {

using namespace extensions;

TEST(ExtensionStandInsTest, TheDesktopSupportsNoNativeService) {
    // Has to exist before the first call, so that anything the services print along the way ends
    // up in its lines.
    testsupport::ConsoleCapture console;
    EXPECT_FALSE(SocialNetworkExtension::instance().isSupported());
    EXPECT_FALSE(SocialNetworkExtension::instance().supportsFacebook());
    EXPECT_FALSE(InstallAttribution::instance().isSupported());
    EXPECT_FALSE(SessionTracker::instance().isSupported());
    EXPECT_FALSE(KeepAwake::instance().isSupported());
    EXPECT_FALSE(DeviceIdentifiers::instance().isSupported());
    EXPECT_FALSE(DeviceIdentifiers::instance().advertisingIdentifier());
    EXPECT_FALSE(AnalyticsExtension::instance().isSupported());
    EXPECT_FALSE(AnalyticsExtension::instance().openTracker("UA-1"));

    InstallAttribution::instance().init("123", "0123456789abcdef0123456789abcdef");
    SessionTracker::instance().startSession("ABCDEFGHIJ0123456789");
    EXPECT_TRUE(console.lines.empty()) << "keys handed to the stand-ins are never logged";
}

// The recorders note whether a key was given, not its text, while the identifier 123 appears in
// the record as it is.
TEST(ExtensionStandInsTest, InstalledStandInsRecordKeysOnlyAsGivenOrNot) {
    auto attribution = std::make_shared<RecordingInstallAttribution>();
    auto sessions = std::make_shared<RecordingSessionTracker>();
    testsupport::Services::install<InstallAttribution>(attribution);
    testsupport::Services::install<SessionTracker>(sessions);

    InstallAttribution::instance().init("123", "0123456789abcdef0123456789abcdef");
    InstallAttribution::instance().measureSession();
    SessionTracker::instance().startSession("");
    SessionTracker::instance().startSession("ABCDEFGHIJ0123456789");
    SessionTracker::instance().endSession();

    // Installing null brings the default back, so later tests do not run against these recorders.
    // The local pointers keep both recorders alive, which allows their calls to be read
    // afterwards.
    testsupport::Services::install<InstallAttribution>(nullptr);
    testsupport::Services::install<SessionTracker>(nullptr);
    EXPECT_EQ(attribution->calls, (std::vector<std::string>{"init 123 <set>", "measureSession"}));
    EXPECT_EQ(sessions->calls, (std::vector<std::string>{"startSession <empty>",
                                                         "startSession <set>", "endSession"}));
    EXPECT_FALSE(InstallAttribution::instance().isSupported()) << "the default is back";
}

}  // namespace
