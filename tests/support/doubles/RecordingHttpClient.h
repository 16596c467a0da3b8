#pragma once

// An HTTP client for tests: keeps every request with its completion, sends nothing, and lets
// the test answer each request when it likes.

#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"

namespace net {

class RecordingHttpClient : public HttpClient {
public:
    struct Sent {
        HttpRequest request;
        Done done;
        bool answered = false;
    };
    std::vector<Sent> sent;

    void send(const HttpRequest& request, Done done) override {
        sent.push_back({request, std::move(done)});
    }
    /// Answers request `index` with a body (status 200).
    void reply(std::size_t index, std::string body) {
        HttpReply r;
        r.ok = true;
        r.status = 200;
        r.body = std::move(body);
        answer(index, r);
    }
    /// Fails request `index` as the network would.
    void fail(std::size_t index, int errorId = 7, std::string text = "could not connect") {
        HttpReply r;
        r.errorId = errorId;
        r.errorText = std::move(text);
        answer(index, r);
    }
    void answer(std::size_t index, const HttpReply& r) {
        Sent& s = sent.at(index);
        s.answered = true;
        Done done = s.done;  // the completion may send again, which moves `sent`
        if (done) done(r);
    }
};

}  // namespace net
