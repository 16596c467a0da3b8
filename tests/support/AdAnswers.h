#pragma once

#include "mobile/ads/controller/SmartAdController.h"
#include "platform/runtime/Storage.h"

namespace testsupport {

/// Forgets the player's targeting answers in memory and in the private storage, so a case
/// starts with both questions unanswered.
inline void forgetAdAnswers() {
    SmartAdController::resetAnswers();
    runtime::Storage::instance().remove("adconf.bin");
}

}  // namespace testsupport
