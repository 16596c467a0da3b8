#pragma once

#include <functional>
#include <vector>

#include "platform/runtime/NativeAlert.h"

namespace testsupport {

/// A native-dialog presenter for the life of the object: it keeps every dialog shown and
/// presses a button of the last one on request. Without one, tests run with no native dialogs.
class AlertRecorder {
public:
    AlertRecorder() {
        runtime::NativeAlert::setPresenter(
            [this](const runtime::NativeAlert::Request& request, std::function<void(int)> done) {
                shown.push_back(request);
                pending_.push_back(std::move(done));
            });
    }
    ~AlertRecorder() { runtime::NativeAlert::setPresenter({}); }
    AlertRecorder(const AlertRecorder&) = delete;
    AlertRecorder& operator=(const AlertRecorder&) = delete;

    /// Closes the last open dialog with that button (-1: dismissed without one).
    void press(int button) {
        if (pending_.empty()) return;
        auto done = std::move(pending_.back());
        pending_.pop_back();
        done(button);
    }
    std::size_t open() const { return pending_.size(); }

    std::vector<runtime::NativeAlert::Request> shown;

private:
    std::vector<std::function<void(int)>> pending_;
};

}  // namespace testsupport
