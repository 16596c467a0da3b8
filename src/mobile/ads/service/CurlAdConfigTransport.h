#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "mobile/ads/service/RuderArIervice.h"
#include "platform/net/HttpClient.h"

namespace ads {

/// The configuration request over HTTP, made by the platform's HTTP client (its time-outs, its
/// http/https-only rule for the address and any redirect, its status check). The transfer runs
/// on a thread of its own; its outcome is picked up on the runtime clock, so the callbacks run
/// on the UI thread between frames. An answer larger than MAX_BODY_BYTES counts as a failed
/// request ("answerTooLarge"); every other failure is an "ioError".
class CurlAdConfigTransport : public AdConfigTransport {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
    /// How often the UI thread looks for the outcome, in ms of the runtime clock.
    static constexpr double POLL_MS = 50;

    /// The transfer's limits; the defaults are the HTTP client's. Tests shorten the time-outs.
    struct Limits {
        long connectTimeoutMs = net::kDefaultConnectTimeoutMs;
        long timeoutMs = net::kDefaultTimeoutMs;
    };

    CurlAdConfigTransport() = default;
    explicit CurlAdConfigTransport(Limits limits) : limits_(limits) {}
    ~CurlAdConfigTransport() override;
    void get(const std::string& url, OnAnswer onAnswer, OnError onError) override;
    /// Waits until every transfer started so far has ended (tests: a join, not a sleep).
    void drain();

private:
    Limits limits_;
    std::vector<std::thread> workers_;
};

}  // namespace ads
