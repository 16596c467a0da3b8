/*
 * Runs each HTTP request on a thread of its own and brings the reply back to the UI thread. send
 * shares one Transfer between the worker, which fills it after the blocking perform, and a
 * per-frame ticker, which polls it and calls done. perform drives libcurl and sorts the outcome
 * into transport failure, a status outside 200 to 299, or success. The encoders build form text
 * and touch no shared state.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/runtime/Timeline.h"

namespace net {

namespace {

// Empty means that the built-in client serves; a static inside a function exists by its first use,
// whatever the order of other statics.
std::shared_ptr<HttpClient>& installed() {
    static std::shared_ptr<HttpClient> client;
    return client;
}

// Held by both the worker and the ticker, so it lives until the later one lets go. The mutex
// covers finished and reply alike.
struct Transfer {
    std::mutex mutex;
    bool finished = false;
    HttpReply reply;
};

// Refers to the reply's own string, so it must not outlive that reply.
struct Sink {
    std::string& body;
    std::size_t cap;
    bool overflowed = false;
};

// Called by libcurl for each piece of the body. The cap itself is allowed: with a cap of 10 and 8
// bytes held, a piece of 2 fits, while one of 3 is refused whole.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // Returning less than was given makes libcurl stop with CURLE_WRITE_ERROR.
    if (sink->body.size() + n > sink->cap) {
        sink->overflowed = true;
        return 0;
    }
    sink->body.append(data, n);
    return n;
}

}  // namespace

HttpReply HttpClient::perform(const HttpRequest& request) {
    static std::once_flag globalInit;
    // Requests run on several threads, and the global set-up must be finished before any of them
    // creates a handle.
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    HttpReply reply;
    CURL* curl = curl_easy_init();
    if (!curl) {
        // Negative, so it cannot be mistaken for a libcurl code or an HTTP status, which share
        // this field.
        reply.errorId = -1;
        reply.errorText = "no HTTP session";
        return reply;
    }
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // The list above covers only the first address; redirect targets are checked against this one.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    // Keeps libcurl from using signals for its timeouts, which does not work well with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    Sink sink{reply.body, request.maxReplyBytes};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_slist* headers = nullptr;
    if (request.method == "POST") {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps only the pointer, so request.body must stay unchanged until the transfer
        // ends. The explicit size lets the body hold zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        if (!request.contentType.empty()) {
            headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
        }
    }
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // Stays 0 when no response arrived.
    reply.status = static_cast<int>(status);
    if (code != CURLE_OK) {
        reply.errorId = static_cast<int>(code);
        reply.errorText = curl_easy_strerror(code);
        reply.tooLarge = sink.overflowed;
        // A partial body is dropped, whereas a reply with an error status keeps its body for the
        // caller.
        reply.body.clear();
    } else if (status < 200 || status > 299) {
        reply.errorId = reply.status;
        reply.errorText = "HTTP status " + std::to_string(status);
    } else {
        reply.ok = true;
    }
    if (headers) curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return reply;
}

HttpClient& HttpClient::instance() {
    static HttpClient desktop;
    auto& client = installed();
    return client ? *client : desktop;
}

void HttpClient::install(std::shared_ptr<HttpClient> client) {
    installed() = std::move(client);
}

void HttpClient::send(const HttpRequest& request, Done done) {
    auto transfer = std::make_shared<Transfer>();
    std::thread([transfer, request] {
        // Done outside the lock, so the ticker never makes the UI thread wait for the network.
        HttpReply reply = perform(request);
        std::lock_guard lock(transfer->mutex);
        transfer->reply = std::move(reply);
        transfer->finished = true;
    }).detach();

    // The reply is handed over on the UI thread: a ticker looks once per frame.
    auto& clock = runtime::Timeline::instance().runtimeClock();
    // The id is known only once addTicker returns, so the ticker reads it from this shared cell.
    auto ticker = std::make_shared<runtime::CallId>(0);
    *ticker = clock.addTicker([transfer, ticker, done = std::move(done)](double) {
        HttpReply reply;
        {
            std::lock_guard lock(transfer->mutex);
            if (!transfer->finished) return;
            reply = transfer->reply;
        }
        runtime::Timeline::instance().runtimeClock().removeTicker(*ticker);
        if (done) done(reply);
    });
}

std::string HttpClient::percentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, because a negative char would index before the hex table. The byte 0x26 of '&'
    // gives 2 and 6, so "a b&c" becomes "a+b%26c".
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string HttpClient::encodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even an empty pair adds "=", so out is empty only before the first field.
        if (!out.empty()) out += '&';
        out += percentEncode(name) + "=" + percentEncode(value);
    }
    return out;
}

}  // namespace net
