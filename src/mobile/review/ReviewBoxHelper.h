#pragma once

#include <functional>
#include <optional>

#include "mobile/review/ReviewBoxConfig.h"

/// The rate-this-app prompt. Until the prompt itself is built, init keeps the configuration it
/// was given.
class ReviewBoxHelper {
public:
    static void init(const ReviewBoxConfig& config, std::function<void()> callback = {}) {
        lastConfig = config;
        (void)callback;
    }
    static inline std::optional<ReviewBoxConfig> lastConfig;
    /// Counts one launch of the app (the ad layer's configuration step calls it).
    static void onLaunch() { ++launches; }
    static inline int launches = 0;
};
