#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <thread>

#include "platform/net/HttpClient.h"

namespace {

// A server on a free local port for the life of the test; its requests are answered on its own
// thread while the test blocks in the client's transfer.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.Get("/hello", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("hi " + req.get_param_value("who"), "text/plain");
        });
        server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("nope", "text/plain");
        });
        server.Get("/huge", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(net::HttpClient::kMaxReplyBytes + 10, 'x'), "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        // The socket already listens: a request made before the loop runs waits in its queue.
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    void TearDown() override {
        server.stop();
        if (thread.joinable()) thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
};

TEST_F(HttpClientTest, GetsTheBody) {
    net::HttpRequest request;
    request.url = url("/hello?who=you");
    const auto reply = net::HttpClient::perform(request);
    EXPECT_TRUE(reply.ok);
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "hi you");
}

TEST_F(HttpClientTest, PostsAnEncodedForm) {
    net::HttpRequest request;
    request.method = "POST";
    request.url = url("/form");
    request.contentType = "application/x-www-form-urlencoded";
    request.body = net::HttpClient::encodeForm({{"a b", "1&2"}, {"name", "Ü"}});
    EXPECT_EQ(request.body, "a+b=1%262&name=%C3%9C");
    const auto reply = net::HttpClient::perform(request);
    EXPECT_TRUE(reply.ok);
    EXPECT_EQ(reply.body, "application/x-www-form-urlencoded|a+b=1%262&name=%C3%9C");
}

TEST_F(HttpClientTest, FailuresAreReportedAsFailures) {
    net::HttpRequest request;
    for (const std::string& path : {std::string("/missing"), std::string("/huge")}) {
        request.url = url(path);
        const auto reply = net::HttpClient::perform(request);
        EXPECT_FALSE(reply.ok) << path;
        EXPECT_NE(reply.errorId, 0) << path;
        EXPECT_FALSE(reply.errorText.empty()) << path;
        EXPECT_EQ(reply.tooLarge, path == "/huge") << path;
    }
    // A request may take less than the client's cap.
    request.url = url("/hello?who=everyone");
    request.maxReplyBytes = 5;
    EXPECT_TRUE(net::HttpClient::perform(request).tooLarge);
    // Only web addresses are fetched: another scheme is refused before anything is read.
    request.url = "file:///etc/hostname";
    EXPECT_FALSE(net::HttpClient::perform(request).ok);
}

}  // namespace
