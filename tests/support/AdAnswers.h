#pragma once

#include <cmath>

#include "mobile/ads/controller/AdTargetingAnswers.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "platform/codec/AmfValue.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/StoredNumber.h"

namespace testsupport {

/// The wired record of the player's targeting answers ("adconf.bin"), as
/// tests look into it and forget it between cases.
struct AdAnswers {
    /// The record in memory; null before it was read or made.
    static amf::ObjectPtr& info() { return SmartAdController::_info().info_; }
    /// Forgets the record in memory (a fresh storage directory holds no file, and a missing
    /// file leaves the record in memory as it was).
    static void forget() {
        SmartAdController::_info().info_.reset();
        SmartAdController::_info().fileUnreadable_ = false;
    }
    /// The stored answers (-1 while unanswered), read afresh; a missing record is made, as the
    /// controller's own reads do.
    static int storedAge() { return stored("age"); }
    static int storedGender() { return stored("gender"); }

private:
    static int stored(const char* key) {
        AdTargetingAnswers& answers = SmartAdController::_info();
        answers.read();
        answers.ensure();
        const amf::Value* value = answers.record()->get(key);
        if (!value || !value->isNumber() || std::isnan(value->asNumber())) return -1;
        return runtime::clampToInt(value->asNumber());
    }
};

/// Forgets the player's targeting answers in memory and in the private storage, so a case
/// starts with both questions unanswered.
inline void forgetAdAnswers() {
    AdAnswers::forget();
    runtime::Storage::instance().remove("adconf.bin");
}

}  // namespace testsupport
