#include "mobile/ads/service/CurlAdConfigTransport.h"

#include <curl/curl.h>

#include <mutex>

#include "platform/runtime/Timeline.h"

namespace ads {

namespace {

struct Outcome {
    std::mutex mutex;
    bool done = false;
    bool ok = false;
    std::string body;
    std::string errorKind;
};

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    const std::size_t bytes = size * count;
    if (body->size() + bytes > CurlAdConfigTransport::MAX_BODY_BYTES) return 0;  // aborts
    body->append(data, bytes);
    return bytes;
}

void transfer(const std::string& url, const std::shared_ptr<Outcome>& outcome) {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::string body;
    std::string errorKind;
    bool ok = false;
    if (CURL* curl = curl_easy_init()) {
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        const CURLcode code = curl_easy_perform(curl);
        ok = code == CURLE_OK;
        if (!ok) errorKind = code == CURLE_WRITE_ERROR ? "answerTooLarge" : "ioError";
        curl_easy_cleanup(curl);
    } else {
        errorKind = "ioError";
    }
    std::lock_guard lock(outcome->mutex);
    outcome->done = true;
    outcome->ok = ok;
    outcome->body = std::move(body);
    outcome->errorKind = std::move(errorKind);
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
                std::lock_guard lock(outcome->mutex);
                done = outcome->done;
                ok = outcome->ok;
                body = outcome->body;
                kind = outcome->errorKind;
            }
            if (!done) {
                poll(std::move(outcome), std::move(onAnswer), std::move(onError));
            } else if (ok) {
                onAnswer(body);
            } else {
                onError(kind);
            }
        });
}

}  // namespace

CurlAdConfigTransport::~CurlAdConfigTransport() {
    // A transfer still under way finishes on its own; its outcome is then dropped.
    for (auto& worker : workers_)
        if (worker.joinable()) worker.detach();
}

void CurlAdConfigTransport::get(const std::string& url, OnAnswer onAnswer, OnError onError) {
    auto outcome = std::make_shared<Outcome>();
    workers_.emplace_back([url, outcome] { transfer(url, outcome); });
    poll(outcome, std::move(onAnswer), std::move(onError));
}

void CurlAdConfigTransport::drain() {
    for (auto& worker : workers_)
        if (worker.joinable()) worker.join();
}

}  // namespace ads
