#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/extensions/StatusContext.h"

namespace testsupport {
struct AppState;
}

/// Sends a text by SMS or through the system's share sheet, by the maker's share extension.
/// Only iOS and Android have it; elsewhere both share calls do nothing. The outcome ("canceled"
/// or "sent") is only logged.
class ShareMessage : public events::EventDispatcher {
public:
    /// The single instance, created on first use; fails when the extension's context cannot be
    /// opened.
    static ShareMessage& getInstance();
    /// Direct construction after the instance exists is refused.
    ShareMessage();
    ShareMessage(const ShareMessage&) = delete;
    ShareMessage& operator=(const ShareMessage&) = delete;

    bool isSuported() const { return supported_; }
    void smsShare(const std::string& msg);
    void genericShare(const std::string& subject, const std::string& msg,
                      const std::string& btnTitle);

private:
    friend struct testsupport::AppState;

    /// Where getInstance() keeps the instance.
    static std::unique_ptr<ShareMessage>& single();
    void onStatus(events::Event& event);

    bool supported_ = false;
    std::shared_ptr<extensions::StatusContext> context_;
    runtime::Connection statusListener_;
};
