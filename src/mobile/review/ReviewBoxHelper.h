#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "mobile/review/IReviewBoxCallback.h"
#include "mobile/review/ReviewBoxConfig.h"
#include "platform/extensions/RatePrompt.h"

namespace testsupport {
struct AppState;
}

/// The app's wrapper around the platform's rate-this-app prompt: creates the prompt from a
/// configuration, counts launches unless the current version was rated, and passes the
/// player's answer to the observer given to init. Every call runs on the UI thread.
class ReviewBoxHelper {
public:
    ReviewBoxHelper() = delete;

    /// Creates the prompt; reports the outcome to `callback` (which may be null; it is not
    /// owned and must outlive the prompt).
    static void init(const ReviewBoxConfig& config, IReviewBoxCallback* callback = nullptr);
    /// Counts one launch in the prompt, which may then ask.
    static void onLaunch();
    static void incrementEvent();
    /// Asks at once with the texts of `config`, or of the configuration given to init.
    static void showDialog(const std::optional<ReviewBoxConfig>& config = std::nullopt);
    static void resetConditions();
    static void useTestMode();

    /// The prompt object, or null.
    static const std::shared_ptr<extensions::RateDialog>& rateDialog();
    /// The configuration given to init.
    static const std::optional<ReviewBoxConfig>& config();

private:
    friend struct testsupport::AppState;

    struct State {
        std::shared_ptr<extensions::RateDialog> dialog;
        std::optional<ReviewBoxConfig> config;
        // The observer of each prompt object; the key does not keep its prompt alive.
        std::map<std::weak_ptr<extensions::RateDialog>, IReviewBoxCallback*,
                 std::owner_less<std::weak_ptr<extensions::RateDialog>>>
            observers;
    };
    static State& state();
    static IReviewBoxCallback* observerOf(const std::shared_ptr<extensions::RateDialog>& dialog);

    static void log(const std::string& message);
    static void answered(const std::string& type);
};
