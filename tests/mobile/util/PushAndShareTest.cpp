/*
 * Checks two thin layers over native services: PushWoosh, which registers for push notifications
 * and logs what arrives, and ShareMessage, which passes share requests to an extension context on
 * phones. Both reach their service through a shared slot, where the fixtures install recording
 * doubles. Calls travel down and are compared as recorded lists; events and statuses are raised on
 * the double and travel back up to the console. ShareMessage also keeps one instance, which has to
 * be reset whenever the platform or context should be looked at afresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "mobile/util/PushWoosh.h"
#include "mobile/util/ShareMessage.h"
#include "platform/runtime/Device.h"
#include "support/AppState.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/doubles/RecordingPushNotifications.h"
#include "support/doubles/RecordingShareExtension.h"

namespace {

using extensions::PushNotifications;
using extensions::RecordingPushNotifications;

class PushWooshTest : public ::testing::Test {
protected:
    // PushWoosh::init takes no arguments and looks the service up itself, so the double has to be
    // installed before a test calls it.
    void SetUp() override { testsupport::Services::installPushNotifications(push); }
    void TearDown() override { testsupport::Services::installPushNotifications(nullptr); }
    std::shared_ptr<RecordingPushNotifications> push =
        std::make_shared<RecordingPushNotifications>();
    testsupport::ConsoleCapture console;
};

// Covers two silent exits: no service at all, then a service that answers no. In the second case
// the support question is the only call made.
TEST_F(PushWooshTest, WithoutAServiceOrWithoutSupportNothingIsCalledOrLogged) {
    testsupport::Services::installPushNotifications(nullptr);
    PushWoosh::init();
    push->supported = false;
    testsupport::Services::installPushNotifications(push);
    PushWoosh::init();
    EXPECT_EQ(push->calls, std::vector<std::string>{"isPushNotificationSupported"});
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(PushWooshTest, RegistersInOrder) {
    PushWoosh::init();
    // The order is part of the check: support is asked first, the service is made ready before
    // registration, and old local notifications are cleared last.
    EXPECT_EQ(push->calls,
              (std::vector<std::string>{"isPushNotificationSupported", "onDeviceReady",
                                        "registerForPushNotification", "clearLocalNotifications"}));
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(PushWooshTest, AFailingCallIsLoggedAndTheRestSkipped) {
    // Makes the double fail in the third of the four calls. The error must not leave init, and
    // clearLocalNotifications is not reached.
    push->failOn = "registerForPushNotification";
    PushWoosh::init();
    EXPECT_EQ(push->calls.back(), "registerForPushNotification");
    EXPECT_EQ(console.lines, std::vector<std::string>{"Error registering for push notifications"});
}

TEST_F(PushWooshTest, NotificationsAreOnlyLoggedAndTheTokenNeverIs) {
    PushWoosh::init();
    push->dispatchEvent(PushNotifications::TokenReceived::make("secret-device-token"));
    ASSERT_EQ(console.lines.size(), 1u);
    // The label shows that the event did reach the listener, so the missing token in the next
    // check is due to the logging and not to a lost event.
    EXPECT_EQ(console.lines[0].rfind("\n TOKEN: ", 0), 0u);
    EXPECT_EQ(console.lines[0].find("secret-device-token"), std::string::npos);

    console.lines.clear();
    push->dispatchEvent(PushNotifications::RegistrationFailed::make("permission refused"));
    // A refused registration logs its reason in full, with a space after it that belongs to the
    // expected text.
    EXPECT_EQ(console.lines,
              (std::vector<std::string>{
                  "error registering for push notifications\n TOKEN: permission refused "}));

    console.lines.clear();
    push->dispatchEvent(
        PushNotifications::NotificationReceived::make({{"title", "Hi"}, {"u", "1"}}));
    // The notification's content is written as JSON behind the same label.
    EXPECT_EQ(console.lines, std::vector<std::string>{"\n TOKEN: {\"title\":\"Hi\",\"u\":\"1\"}"});
}

// A listener added twice would write two lines for one event. As init itself logs nothing when it
// succeeds, the single line below belongs to the token.
TEST_F(PushWooshTest, ASecondInitDoesNotDoubleTheLogLines) {
    PushWoosh::init();
    PushWoosh::init();
    push->dispatchEvent(PushNotifications::TokenReceived::make("t"));
    EXPECT_EQ(console.lines.size(), 1u);
}

class ShareMessageTest : public ::testing::Test {
protected:
    // Any earlier instance is dropped before the double goes in, so the next getInstance builds
    // one on this test's context.
    void SetUp() override {
        testsupport::AppState::resetShareMessage();
        testsupport::Services::install<extensions::ShareExtension>(share);
    }
    // The facts go back to their defaults as well, since a test here may have turned the process
    // into a phone.
    void TearDown() override {
        testsupport::AppState::resetShareMessage();
        testsupport::Services::install<extensions::ShareExtension>(nullptr);
        runtime::Device::setFacts({});
    }
    static void setManufacturer(const std::string& m) {
        runtime::DeviceFacts facts;
        facts.manufacturer = m;
        runtime::Device::setFacts(facts);
    }
    std::shared_ptr<extensions::RecordingShareExtension> share =
        std::make_shared<extensions::RecordingShareExtension>();
    testsupport::ConsoleCapture console;
};

TEST_F(ShareMessageTest, SharesOnlyOnPhonesWithTheArgumentsInOrder) {
    struct Case {
        const char* manufacturer;
        bool supported;
    };
    // A phone is recognised by its manufacturer text, with or without a version behind it; plain
    // Linux is not one.
    for (const Case& c :
         {Case{"Android Linux", true}, Case{"iOS 7.1", true}, Case{"Linux", false}}) {
        // The instance is rebuilt for each round so that the platform is judged again, and the
        // recorded calls are emptied because the rounds share one context.
        testsupport::AppState::resetShareMessage();
        share->context->calls.clear();
        setManufacturer(c.manufacturer);
        ShareMessage& s = ShareMessage::getInstance();
        EXPECT_EQ(s.isSuported(), c.supported) << c.manufacturer;
        s.smsShare("play this");
        s.genericShare("subject", "text", "Share");
        // Without support both calls return quietly and nothing reaches the context, so there are
        // no arguments left to compare.
        if (!c.supported) {
            EXPECT_TRUE(share->context->calls.empty()) << c.manufacturer;
            continue;
        }
        ASSERT_EQ(share->context->calls.size(), 2u) << c.manufacturer;
        EXPECT_EQ(share->context->calls[0].function, "smsShare");
        EXPECT_EQ(share->context->calls[0].args, std::vector<std::string>{"play this"});
        EXPECT_EQ(share->context->calls[1].function, "genericShare");
        EXPECT_EQ(share->context->calls[1].args,
                  (std::vector<std::string>{"subject", "text", "Share"}));
    }
}

TEST_F(ShareMessageTest, OneInstanceAndNoDirectConstruction) {
    // Comparing addresses proves that both calls return the same object and not two equal ones.
    EXPECT_EQ(&ShareMessage::getInstance(), &ShareMessage::getInstance());
    try {
        ShareMessage other;
        FAIL() << "constructed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(
            e.what(),
            "This is a singleton, use getInstance(), do not call the constructor directly.");
    }
}

TEST_F(ShareMessageTest, AMissingContextMakesGetInstanceFail) {
    // The error comes from building the instance, so the failed try must leave none behind;
    // otherwise the second call below could not succeed.
    share->context = nullptr;
    try {
        ShareMessage::getInstance();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "ERROR - Extension context is null. Please check if extension.xml is setup "
                     "correctly.");
    }
    // A later try with the extension in place succeeds.
    share->context = std::make_shared<extensions::RecordingStatusContext>();
    EXPECT_NO_THROW(ShareMessage::getInstance());
}

TEST_F(ShareMessageTest, StatusesAreLogged) {
    // Called for its effect alone: building the instance attaches the listener that the reports
    // below go to.
    ShareMessage::getInstance();
    share->context->report("sent", "info");
    share->context->report("canceled", "info");
    share->context->report("other", "warn");
    // Three statuses give five lines: each writes its raw line, and "sent" and "canceled" add a
    // readable one. An unknown status like "other" gets the raw line only.
    EXPECT_EQ(console.lines, (std::vector<std::string>{
                                 "[ANE-ShareMessage] sent \n\tinfo", "[#SHARE]: Sent",
                                 "[ANE-ShareMessage] canceled \n\tinfo", "[#SHARE]: Canceled",
                                 "[ANE-ShareMessage] other \n\twarn"}));
}

}  // namespace
