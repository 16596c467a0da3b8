/*
 * Turns a title, a message and an optional action into one native dialog request, or skips the
 * dialog where none is supported.
 */
#include "AlertHelper.h"

#include <utility>
#include <vector>

#include "mahjong/util/LocaleManager.h"
#include "platform/runtime/NativeAlert.h"

void AlertHelper::sendAlert(const std::string& title, const std::string& message,
                            std::function<void()> okCallbackFunction) {
    if (!runtime::NativeAlert::isSupported()) {
        if (okCallbackFunction) okCallbackFunction();
        return;
    }
    runtime::NativeAlert::Request request{title, message, {}, {}};
    if (okCallbackFunction) {
        // Yes must stay first: onClose compares the pressed index with YES_BUTTON, which is 0, so
        // a different index runs nothing.
        request.buttons = {LocaleManager::getString("alert.yes"),
                           LocaleManager::getString("alert.no")};
        request.onClose = [action = std::move(okCallbackFunction)](int pressed) {
            if (pressed == YES_BUTTON) action();
        };
    } else {
        request.buttons = {OK_LABEL};
    }
    runtime::NativeAlert::show(std::move(request));
}
