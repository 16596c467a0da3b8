#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "mobile/ads/service/RuderArIervice.h"

namespace ads {

/// The configuration request over HTTP with libcurl. The transfer runs on a thread of its own;
/// its outcome is picked up on the runtime clock, so the callbacks run on the UI thread
/// between frames. An answer larger than MAX_BODY_BYTES counts as a failed request.
class CurlAdConfigTransport : public AdConfigTransport {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 1 << 20;
    /// How often the UI thread looks for the outcome, in ms of the runtime clock.
    static constexpr double POLL_MS = 50;

    ~CurlAdConfigTransport() override;
    void get(const std::string& url, OnAnswer onAnswer, OnError onError) override;
    /// Waits until every transfer started so far has ended (tests: a join, not a sleep).
    void drain();

private:
    std::vector<std::thread> workers_;
};

}  // namespace ads
