/*
 * Checks the installation report that InstallationAudit posts when the app starts. The first start
 * creates the installInfo record in the "audit" store; each start then sends a form with the age
 * and attempt number unless the record says it was acknowledged. The reply either sets that flag
 * or raises the number for the next start. Tests play a restart by dropping the singleton while
 * the storage stays, and answer requests by their index in the recording HTTP client. Clock,
 * settings, services and device facts are shared by the whole process, so the fixture sets and
 * clears them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "mobile/sharedObject/SharedObjectStore.h"
#include "mobile/util/InstallationAudit.h"
#include "platform/runtime/Clocks.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/doubles/RecordingDeviceIdentifiers.h"
#include "support/doubles/RecordingHttpClient.h"

namespace {

// In milliseconds, like the timeline. The wall clock starts here, so the first start stores this
// value as the installation date.
constexpr std::int64_t kInstalledAt = 1'700'000'000'000;

class InstallationAuditTest : public ::testing::Test {
protected:
    // The audit is dropped last, so the instance made by the first start meets the clock,
    // settings, client and device facts set above it.
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        testsupport::PlatformState::wallClockFollowsTimeline(kInstalledAt);
        testsupport::PlatformState::setSettings({{"auditHost", {"https://audit.test"}}});
        testsupport::Services::installHttpClient(http);
        setManufacturer("Android Linux");
        testsupport::AppState::resetInstallationAudit();
    }
    // The audit goes first, while the client and settings it worked with are still in place.
    void TearDown() override {
        testsupport::AppState::resetInstallationAudit();
        testsupport::Services::installHttpClient(nullptr);
        testsupport::Services::install<extensions::DeviceIdentifiers>(nullptr);
        testsupport::PlatformState::setSettings({});
        runtime::Device::setFacts({});
        testsupport::PlatformState::wallClockUsesRealTime();
        testsupport::PlatformState::resetTimeline();
    }
    // Replaces the whole set of facts, so those other than the manufacturer fall back to their
    // defaults.
    static void setManufacturer(const std::string& m) {
        runtime::DeviceFacts facts;
        facts.manufacturer = m;
        runtime::Device::setFacts(facts);
    }
    /// One start of the app: a fresh instance, as in a new process.
    void start() {
        testsupport::AppState::resetInstallationAudit();
        InstallationAudit::instance().registerAppStartup("VURODOR_UZUDOVA_RODUR");
    }
    // Reads through an opening of its own, as stores of one name share content. A start must have
    // created the record first; a field missing from it comes back as an empty value.
    amf::Value stored(const char* field) {
        amf::Value info = SharedObjectStore("audit").readObject("installInfo");
        const amf::Value* v = info.asObject()->get(field);
        return v ? *v : amf::Value();
    }
    // Valid only once a request was sent, as back() on an empty list is undefined.
    std::string lastBody() const { return http->sent.back().request.body; }

    testsupport::TempStorage storage;
    testsupport::ConsoleCapture console;
    std::shared_ptr<net::RecordingHttpClient> http = std::make_shared<net::RecordingHttpClient>();
};

TEST_F(InstallationAuditTest, DirectConstructionIsRefusedWithTheAccessorsName) {
    try {
        // The constructor is reachable but throws. FAIL returns from the test and does not throw,
        // so the handler sees nothing but the constructor's error.
        InstallationAudit audit;
        FAIL() << "constructed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(),
                     "InstallationAudit is a singleton; use InstallationAudit.instance instead of "
                     "creating it manually");
    }
}

TEST_F(InstallationAuditTest, TheFirstStartCreatesTheRecordAndReportsAttemptOne) {
    testsupport::Services::install<extensions::DeviceIdentifiers>(
        std::make_shared<extensions::RecordingDeviceIdentifiers>());
    start();
    EXPECT_TRUE(console.contains("Creating startup data"));
    EXPECT_TRUE(console.contains("Sending"));
    // Read as a double because a date in milliseconds is far beyond the 29 bits of an AMF3
    // integer.
    EXPECT_EQ(stored("installationDate").asNumber(), double(kInstalledAt));
    EXPECT_EQ(stored("installDataSent").asBool(), false);
    // The request is still unanswered here, and sending alone does not raise the number.
    EXPECT_EQ(stored("attemptNumber").asInteger(), 1);

    ASSERT_EQ(http->sent.size(), 1u);
    const auto& request = http->sent[0].request;
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, "https://audit.test/site/mobile/audit/installation/v3");
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
    // The double offers no identifier, yet the deviceId key stays with an empty value. The clock
    // has not moved since the record was made, so the age is 0 seconds.
    EXPECT_EQ(request.body,
              "deviceId=&secondsSinceInstallation=0&attemptNumber=1&applicationName="
              "VURODOR_UZUDOVA_RODUR");
    EXPECT_TRUE(console.contains("[InstallationAudit] tryToSendInstallationData: " + request.body));
}

TEST_F(InstallationAuditTest, TheIdentifiersGoByPlatform) {
    auto ids = std::make_shared<extensions::RecordingDeviceIdentifiers>();
    ids->id = "dev 1";
    ids->advertisingId = "ad-9";
    testsupport::Services::install<extensions::DeviceIdentifiers>(ids);
    struct Case {
        const char* manufacturer;
        const char* prefix;
    };
    // Android sends the device identifier, iOS adds the advertising one, and plain Linux sends
    // neither. The space in "dev 1" arrives as a plus sign, the form encoding of a space.
    for (const Case& c : {Case{"Android Linux", "deviceId=dev+1&secondsSince"},
                          Case{"iOS 7", "deviceId=dev+1&appleAdvertisingIdentifier=ad-9&seconds"},
                          Case{"Linux", "secondsSince"}}) {
        setManufacturer(c.manufacturer);
        start();
        // A search backwards from position 0 can match only at the start, so this tests the
        // prefix. None of these reports is answered, so each start sends again.
        EXPECT_EQ(lastBody().rfind(c.prefix, 0), 0u) << c.manufacturer << ": " << lastBody();
    }
}

TEST_F(InstallationAuditTest, AFailingIdentifierServiceIsLoggedAndTheReportGoesWithAnEmptyOne) {
    // Throws from inside the lookup, to show that an identifier service in trouble costs the
    // report its identifier but not its sending.
    struct Failing : extensions::RecordingDeviceIdentifiers {
        std::optional<std::string> deviceId() const override {
            throw std::runtime_error("no id today");
        }
    };
    testsupport::Services::install<extensions::DeviceIdentifiers>(std::make_shared<Failing>());
    start();
    EXPECT_EQ(lastBody().rfind("deviceId=&secondsSince", 0), 0u) << lastBody();
    EXPECT_TRUE(console.contains("[InstallationAudit] no device identifier: no id today"));
}

TEST_F(InstallationAuditTest, AnAcknowledgedReportIsNeverSentAgain) {
    start();
    http->reply(0, R"({"success":true})");
    EXPECT_TRUE(console.contains("[InstallationAudit] onComplete: {\"success\":true}"));
    EXPECT_EQ(stored("installDataSent").asBool(), true);

    console.lines.clear();
    start();
    // Still the request of the first start: the second one found the flag in storage and stopped
    // before sending.
    EXPECT_EQ(http->sent.size(), 1u);
    EXPECT_TRUE(console.contains("Already sent"));
    EXPECT_FALSE(console.contains("Sending"));
}

TEST_F(InstallationAuditTest, OnlyTheStartOfALongReplyIsLogged) {
    start();
    // The text before the padding takes 27 bytes and the end 2, so the body has 27 + 100000 + 2 =
    // 100029 bytes, the number the log line has to state.
    const std::string body = R"({"success":true,"padding":")" + std::string(100000, 'x') + "\"}";
    http->reply(0, body);
    // The flag proves that the whole reply was parsed; only the logged copy is cut.
    EXPECT_EQ(stored("installDataSent").asBool(), true);
    const std::string prefix = "[InstallationAudit] onComplete: ";
    const std::string* line = nullptr;
    for (const auto& l : console.lines) {
        // Keeps a pointer into the captured lines, which holds only because nothing is logged
        // between here and its last use.
        if (l.rfind(prefix, 0) == 0) line = &l;
    }
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(*line, prefix + body.substr(0, runtime::Console::kExcerptBytes) + "... (" +
                         std::to_string(body.size()) + " bytes)");
}

TEST_F(InstallationAuditTest, EveryFailedAttemptRaisesTheNumberForTheNextStart) {
    struct Case {
        const char* what;
        bool network;
        const char* body;
    };
    int attempt = 1;
    // Seven ways to miss an acknowledgement: a false, missing, zero or empty success, text that is
    // no JSON, JSON that is no object, and a failed connection. The numbers run on from round to
    // round: the first sends 1 and stores 2, the last sends 7 and stores 8.
    for (const Case& c :
         {Case{"success false", false, R"({"success":false})"},
          Case{"no success", false, R"({"other":1})"}, Case{"zero", false, R"({"success":0})"},
          Case{"empty text", false, R"({"success":""})"}, Case{"plain word", false, "ok"},
          Case{"not an object", false, "[true]"}, Case{"network", true, ""}}) {
        start();
        EXPECT_NE(lastBody().find("attemptNumber=" + std::to_string(attempt) + "&"),
                  std::string::npos)
            << c.what;
        // The newest request is the one to answer; the earlier rounds have already answered
        // theirs.
        if (c.network) {
            http->fail(http->sent.size() - 1);
        } else {
            http->reply(http->sent.size() - 1, c.body);
        }
        ++attempt;
        EXPECT_EQ(stored("attemptNumber").asInteger(), attempt) << c.what;
        EXPECT_EQ(stored("installDataSent").asBool(), false) << c.what;
    }
    EXPECT_TRUE(console.contains("[InstallationAudit] exception: "));
    EXPECT_TRUE(console.contains("[InstallationAudit] onError: "));
}

// Success need not be the literal true: a nonzero number, a non-empty text and even an empty
// object count.
TEST_F(InstallationAuditTest, TruthyValuesOfSuccessCountAsAcknowledged) {
    for (const char* body : {R"({"success":1})", R"({"success":"yes"})", R"({"success":{}})"}) {
        testsupport::AppState::resetInstallationAudit();
        // Without this the flag set by the previous round would still be stored, and the next
        // start would send nothing to reply to.
        SharedObjectStore("audit").clear();
        start();
        http->reply(http->sent.size() - 1, body);
        EXPECT_EQ(stored("installDataSent").asBool(), true) << body;
    }
}

TEST_F(InstallationAuditTest, AStartThreeDaysLaterSendsTheSecondsSinceInstallation) {
    start();
    // 3 days are 259200000 ms; with the extra 400 the age is 259200.4 seconds, sent as 259200.
    runtime::Timeline::instance().advance(3 * 86400.0 * 1000 + 400);  // rounds down
    start();
    EXPECT_NE(lastBody().find("secondsSinceInstallation=259200&"), std::string::npos) << lastBody();
}

// The number counts failed answers and not sendings, so two starts without a reply both report
// attempt 1.
TEST_F(InstallationAuditTest, AnUnansweredReportIsSentAgainWithTheSameNumber) {
    start();
    start();
    ASSERT_EQ(http->sent.size(), 2u);
    EXPECT_NE(lastBody().find("attemptNumber=1&"), std::string::npos);
}

TEST_F(InstallationAuditTest, WithoutAHostNothingIsSentAndNoAttemptCounted) {
    // Takes away the host that SetUp provided. The record is still created, but both starts leave
    // its number at 1.
    testsupport::PlatformState::setSettings({});
    start();
    start();
    EXPECT_TRUE(http->sent.empty());
    EXPECT_EQ(stored("attemptNumber").asInteger(), 1);
    EXPECT_FALSE(console.contains("Sending"));
}

}  // namespace
