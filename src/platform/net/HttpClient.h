#pragma once

// HTTP requests of the outside services. send() returns at once; the reply (or the failure)
// is handed to `done` later, on the UI thread, from a ticker of the runtime clock. The desktop
// client runs libcurl on a worker thread; tests install a client that records the requests and
// answers them by hand. Bodies are data only: a reply is never more than the request's cap
// (kMaxReplyBytes unless it says less), every transfer has time-outs, only http and https are
// spoken (redirects included), a status outside 200..299 is a failure, and nothing of a
// request is logged here.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {
struct Services;
}

namespace net {

/// The limits of a request unless it sets its own.
constexpr std::size_t kDefaultMaxReplyBytes = 8 * 1024 * 1024;
constexpr long kDefaultConnectTimeoutMs = 15000;
constexpr long kDefaultTimeoutMs = 60000;

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    /// For a POST: the body and its type.
    std::string contentType;
    std::string body;
    /// Limits of the transfer: a connection not made in time, a transfer not done in time (a
    /// silent or dripping server) and a reply body above the cap all end it as a failure.
    long connectTimeoutMs = kDefaultConnectTimeoutMs;
    long timeoutMs = kDefaultTimeoutMs;
    std::size_t maxReplyBytes = kDefaultMaxReplyBytes;
};

struct HttpReply {
    /// False on a network failure (no connection, timeout, a reply too large) or an HTTP
    /// status outside 200..299.
    bool ok = false;
    int status = 0;
    std::string body;
    /// For a failure: a number and a text that tell what went wrong.
    int errorId = 0;
    std::string errorText;
    /// The failure was a reply body above the request's cap.
    bool tooLarge = false;
};

class HttpClient {
public:
    static constexpr std::size_t kMaxReplyBytes = kDefaultMaxReplyBytes;
    using Done = std::function<void(const HttpReply& reply)>;

    virtual ~HttpClient() = default;
    /// The installed client, else the desktop's own.
    static HttpClient& instance();

    virtual void send(const HttpRequest& request, Done done);

    /// The desktop client's transfer itself, blocking the calling thread (its worker).
    static HttpReply perform(const HttpRequest& request);

    /// "a=1&b=2" with both sides percent-encoded (application/x-www-form-urlencoded).
    static std::string encodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
    static std::string percentEncode(const std::string& text);

private:
    friend struct testsupport::Services;
    /// Replaces the client; nullptr restores the desktop's.
    static void install(std::shared_ptr<HttpClient> client);
};

}  // namespace net
