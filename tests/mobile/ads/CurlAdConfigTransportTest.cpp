// The configuration request over a real HTTP connection to a server on the loopback address.
#include <gtest/gtest.h>
#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

#include "mobile/ads/service/CurlAdConfigTransport.h"
#include "platform/runtime/Timeline.h"

namespace {

class CurlAdConfigTransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime::Timeline::instance().reset();
        server.Get("/site/mobile/configuration/v2", [this](const httplib::Request& req,
                                                           httplib::Response& res) {
            query = req.get_param_value("applicationName") + "|" + req.get_param_value("country");
            res.set_content(body, "application/json");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serving = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        server.stop();
        if (serving.joinable()) serving.join();
        runtime::Timeline::instance().reset();
    }

    /// Runs one request to the end and hands its outcome over on the runtime clock.
    void fetch(const std::string& path) {
        fetchUrl("http://127.0.0.1:" + std::to_string(port) + path);
    }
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
    ads::CurlAdConfigTransport transport;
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
    fetchUrl("http://127.0.0.1:1/site/mobile/configuration/v2");  // nothing listens there
    EXPECT_TRUE(answer.empty());
    EXPECT_EQ(error, "ioError");
}

}  // namespace
