/*
 * Keeps one process-wide rate dialog together with its configuration and observer. init creates
 * the dialog and hooks its three answer events to answered, which forwards them to the observer
 * registered for the current dialog. The remaining calls act on that shared dialog and change
 * nothing until an init has produced one.
 */
#include "mobile/review/ReviewBoxHelper.h"

#include "platform/runtime/Console.h"

namespace {

const char* yesNo(bool b) {
    return b ? "true" : "false";
}

}  // namespace

ReviewBoxHelper::State& ReviewBoxHelper::state() {
    static State s;
    return s;
}

// A null result covers a missing dialog, an unregistered one and one registered with a null
// callback.
IReviewBoxCallback* ReviewBoxHelper::observerOf(
    const std::shared_ptr<extensions::RateDialog>& dialog) {
    if (!dialog) return nullptr;
    auto it = state().observers.find(dialog);
    return it == state().observers.end() ? nullptr : it->second;
}

void ReviewBoxHelper::log(const std::string& message) {
    runtime::Console::log("ReviewBoxHelper", " " + message);
}

void ReviewBoxHelper::init(const ReviewBoxConfig& config, IReviewBoxCallback* callback) {
    State& s = state();
    auto& prompt = extensions::RatePrompt::instance();
    if (prompt.isSupported()) {
        if (s.dialog && observerOf(s.dialog)) {
            // The entry is erased while s.dialog still holds the key it is found by; after the
            // reset the lookup would have nothing to search with.
            s.observers.erase(s.dialog);
            s.dialog.reset();
        }
        s.config = config;
        s.dialog = prompt.create(config.toSettings());
    }
    if (!s.dialog) {
        if (callback) callback->onReviewBoxInitialized(false);
        log("initialize fail");
        return;
    }
    s.observers[s.dialog] = callback;
    for (const char* type :
         {extensions::RateDialog::RATE_SELECTED, extensions::RateDialog::LATER_SELECTED,
          extensions::RateDialog::NEVER_SELECTED}) {
        // A repeated init may meet a dialog that already has listeners, for instance the earlier
        // one kept when the prompt is unsupported; clearing first keeps one call to answered per
        // answer.
        s.dialog->removeEventListeners(type);
        s.dialog->addEventListener(type, [type](events::Event&) { answered(type); }).release();
    }
    if (callback) callback->onReviewBoxInitialized(true);
    log("initialize ok");
    log(std::string("did rate this=") + yesNo(s.dialog->didRateCurrentVersion()) +
        ",Conditions met=" + yesNo(s.dialog->conditionsMet()));
}

void ReviewBoxHelper::answered(const std::string& type) {
    // Looked up when the answer arrives, so the callback of the latest init is the one told.
    IReviewBoxCallback* observer = observerOf(state().dialog);
    if (type == extensions::RateDialog::RATE_SELECTED) {
        log("user did rate");
        if (observer) observer->onDidRate();
    } else if (type == extensions::RateDialog::LATER_SELECTED) {
        log("user declined rate");
        if (observer) observer->onDeclinedToRate();
    } else {
        log("user will never rate");
        if (observer) observer->onWillNeverRate();
    }
}

void ReviewBoxHelper::onLaunch() {
    auto& dialog = state().dialog;
    if (dialog && !dialog->didRateCurrentVersion()) {
        dialog->appLaunched();
        log("rule app launch called");
    } else {
        log("not registering launch since user already rated");
    }
}

void ReviewBoxHelper::incrementEvent() {
    auto& dialog = state().dialog;
    if (!dialog) return;
    dialog->incrementEvent();
    log("rule increment event called");
}

void ReviewBoxHelper::showDialog(const std::optional<ReviewBoxConfig>& config) {
    auto& dialog = state().dialog;
    if (!dialog) return;
    // Only the five texts come from here; the launch, event and day limits stay those passed to
    // create.
    const std::optional<ReviewBoxConfig>& texts = config ? config : state().config;
    if (texts) {
        dialog->show(texts->title(), texts->message(), texts->rateNowLabel(), texts->declineLabel(),
                     texts->neverAgainLabel());
    }
    log("force to show dialog called");
}

void ReviewBoxHelper::resetConditions() {
    auto& dialog = state().dialog;
    if (!dialog) return;
    dialog->resetConditions();
    log("reseted conditions");
}

void ReviewBoxHelper::useTestMode() {
    auto& dialog = state().dialog;
    if (!dialog) return;
    dialog->useTestMode();
    log("using test mode");
}

const std::shared_ptr<extensions::RateDialog>& ReviewBoxHelper::rateDialog() {
    return state().dialog;
}

// Filled as soon as init finds the prompt supported, even if creating the dialog then fails.
const std::optional<ReviewBoxConfig>& ReviewBoxHelper::config() {
    return state().config;
}
