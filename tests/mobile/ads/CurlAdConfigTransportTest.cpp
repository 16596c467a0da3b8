// The configuration request over a real HTTP connection to a server on the loopback address.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "mobile/ads/service/CurlAdConfigTransport.h"
#include "platform/runtime/Timeline.h"
#include "support/PlatformState.h"

namespace {

class CurlAdConfigTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        server.Get("/site/mobile/configuration/v2", [this](const httplib::Request& req,
                                                           httplib::Response& res) {
            query = req.get_param_value("applicationName") + "|" + req.get_param_value("country");
            res.set_content(body, "application/json");
        });
        // A server that takes the request and never answers, and one that sends the start of
        // its body and then nothing more; each holds on until the test lets it go.
        server.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            holdOn();
            res.set_content("late", "text/plain");
        });
        server.Get("/dripping", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(
                1000, "application/json",
                [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                    if (offset == 0) return sink.write("{\"s3Mobile", 10);
                    holdOn();
                    return false;
                });
        });
        server.Get("/moved", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(url("/site/mobile/configuration/v2"));
        });
        server.Get("/elsewhere", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/hostname");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content(R"({"s3MobileBannerConfiguration":{}})", "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serving = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        letGo();
        server.stop();
        if (serving.joinable()) serving.join();
        testsupport::PlatformState::resetTimeline();
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // The server gives up holding after a while, so a client without a time-out gets a late
    // answer (and the test fails) rather than waiting forever.
    void holdOn() {
        std::unique_lock lock(holdMutex);
        held.wait_for(lock, std::chrono::seconds(10), [this] { return released; });
    }
    void letGo() {
        {
            std::lock_guard lock(holdMutex);
            released = true;
        }
        held.notify_all();
    }

    /// Runs one request to the end and hands its outcome over on the runtime clock.
    void fetch(const std::string& path) { fetchUrl(url(path)); }
    void fetchUrl(const std::string& url) {
        transport.get(
            url, [this](const std::string& text) { answer = text; },
            [this](const std::string& kind) { error = kind; });
        EXPECT_TRUE(answer.empty() && error.empty()) << "nothing is handed over inside get()";
        transport.drain();
        runtime::Timeline::instance().advance(ads::CurlAdConfigTransport::POLL_MS);
    }

    httplib::Server server;
    std::thread serving;
    int port = 0;
    std::string body = R"({"s3MobileBannerConfiguration":{}})";
    std::string query;
    // The HTTP client's limits, with a time-out short enough for a test to wait out.
    ads::CurlAdConfigTransport transport{{/*connectTimeoutMs=*/2000, /*timeoutMs=*/300}};
    std::mutex holdMutex;
    std::condition_variable held;
    bool released = false;
    std::string answer, error;
};

TEST_F(CurlAdConfigTransportTest, TheAnswerArrivesOnTheRuntimeClock) {
    fetch("/site/mobile/configuration/v2?applicationName=APP&country=BR&version=1");
    EXPECT_EQ(answer, body);
    EXPECT_EQ(query, "APP|BR");
    EXPECT_TRUE(error.empty());
}

TEST_F(CurlAdConfigTransportTest, AnOversizedAnswerIsAFailedRequest) {
    body.assign(ads::CurlAdConfigTransport::MAX_BODY_BYTES + 1, ' ');
    fetch("/site/mobile/configuration/v2");
    EXPECT_TRUE(answer.empty());
    EXPECT_EQ(error, "answerTooLarge");
}

TEST_F(CurlAdConfigTransportTest, ARefusedConnectionIsAFailedRequest) {
    fetch("/");  // the server is up and answering before the test leaves it alone
    answer.clear();
    error.clear();
    fetchUrl("http://127.0.0.1:1/site/mobile/configuration/v2");  // nothing listens there
    EXPECT_TRUE(answer.empty());
    EXPECT_EQ(error, "ioError");
}

TEST_F(CurlAdConfigTransportTest, ASilentOrDrippingServerEndsAsAFailedRequest) {
    for (const char* path : {"/silent", "/dripping"}) {
        answer.clear();
        error.clear();
        fetch(path);
        EXPECT_TRUE(answer.empty()) << path;
        EXPECT_EQ(error, "ioError") << path;
    }
}

TEST_F(CurlAdConfigTransportTest, ARedirectIsFollowedOverTheWebOnly) {
    fetch("/moved");
    EXPECT_EQ(answer, body) << "the answer is the one at the new address";
    EXPECT_TRUE(error.empty());

    answer.clear();
    fetch("/elsewhere");  // a redirect to a file is not followed
    EXPECT_TRUE(answer.empty());
    EXPECT_EQ(error, "ioError");

    error.clear();
    fetchUrl("file:///etc/hostname");  // nor is such an address asked for at all
    EXPECT_TRUE(answer.empty());
    EXPECT_EQ(error, "ioError");
}

TEST_F(CurlAdConfigTransportTest, AnAnswerWithAnErrorStatusIsAFailedRequest) {
    fetch("/missing");
    EXPECT_TRUE(answer.empty()) << "the body of a 404 is not a configuration";
    EXPECT_EQ(error, "ioError");
}

}  // namespace
