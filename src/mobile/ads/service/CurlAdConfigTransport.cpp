/*
 * Runs each configuration request on a worker thread and brings its result back to the UI thread.
 * get() starts the worker and the first poll; both hold the same mutex-guarded Outcome, which the
 * worker fills once. The poll re-arms itself on the runtime clock until the outcome is done, then
 * calls one of the two callbacks.
 */
#include "mobile/ads/service/CurlAdConfigTransport.h"

#include <mutex>

#include "platform/runtime/Timeline.h"

namespace ads {

namespace {

// Shared ownership lets the worker or the poll outlive the other. body is filled only on success,
// errorKind only on failure.
struct Outcome {
    std::mutex mutex;
    bool done = false;
    bool ok = false;
    std::string body;
    std::string errorKind;
};

// The request runs before the lock is taken, so a poll on the UI thread never waits for the
// network.
void transfer(const net::HttpRequest& request, const std::shared_ptr<Outcome>& outcome) {
    const net::HttpReply reply = net::HttpClient::perform(request);
    std::lock_guard lock(outcome->mutex);
    outcome->done = true;
    outcome->ok = reply.ok;
    if (reply.ok) {
        outcome->body = reply.body;
    } else {
        outcome->errorKind = reply.tooLarge ? "answerTooLarge" : "ioError";
    }
}

void poll(std::shared_ptr<Outcome> outcome, AdConfigTransport::OnAnswer onAnswer,
          AdConfigTransport::OnError onError) {
    runtime::Timeline::instance().runtimeClock().delayedCallMs(
        CurlAdConfigTransport::POLL_MS,
        [outcome = std::move(outcome), onAnswer = std::move(onAnswer),
         onError = std::move(onError)]() mutable {
            bool done, ok;
            std::string body, kind;
            {
                // The fields are copied out under the lock, so the callbacks below run without
                // holding it.
                std::lock_guard lock(outcome->mutex);
                done = outcome->done;
                ok = outcome->ok;
                body = outcome->body;
                kind = outcome->errorKind;
            }
            if (!done) {
                // With looks 50 ms apart, a transfer that takes 120 ms is noticed at the third
                // look, after about 150 ms.
                poll(std::move(outcome), std::move(onAnswer), std::move(onError));
            } else if (ok) {
                onAnswer(body);
            } else {
                onError(kind);
            }
        });
}

}  // namespace

// Destroying a std::thread that is still joinable terminates the program, so each one is detached
// first.
CurlAdConfigTransport::~CurlAdConfigTransport() {
    // A transfer still under way finishes on its own; its outcome is then dropped.
    for (auto& worker : workers_)
        if (worker.joinable()) worker.detach();
}

void CurlAdConfigTransport::get(const std::string& url, OnAnswer onAnswer, OnError onError) {
    auto outcome = std::make_shared<Outcome>();
    net::HttpRequest request;
    request.url = url;
    request.connectTimeoutMs = limits_.connectTimeoutMs;
    request.timeoutMs = limits_.timeoutMs;
    request.maxReplyBytes = MAX_BODY_BYTES;
    // The worker captures copies and not this, so a detached thread does not touch the transport.
    workers_.emplace_back([request, outcome] { transfer(request, outcome); });
    poll(outcome, std::move(onAnswer), std::move(onError));
}

// Joining records the outcomes but runs no callback; those still need the runtime clock to reach
// the next poll.
void CurlAdConfigTransport::drain() {
    for (auto& worker : workers_)
        if (worker.joinable()) worker.join();
}

}  // namespace ads
