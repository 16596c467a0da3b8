#pragma once

// Native service stand-ins: each service reports itself unsupported on the desktop and does
// nothing; tests install recording stand-ins. Keys and account ids are never logged.

#include <any>
#include <string>
#include <vector>

#include "platform/extensions/ShareExtension.h"

namespace extensions {

/// A context for tests: records every call with its text arguments.
class RecordingStatusContext : public StatusContext {
public:
    struct Call {
        std::string function;
        std::vector<std::string> args;
    };
    std::vector<Call> calls;

    std::any call(const std::string& function, const std::vector<std::any>& args) override {
        Call c{function, {}};
        for (const auto& a : args) {
            if (const auto* s = std::any_cast<std::string>(&a)) c.args.push_back(*s);
        }
        calls.push_back(std::move(c));
        return {};
    }
    void report(const std::string& code, const std::string& level) {
        StatusEvent event(code, level);
        dispatchEvent(event);
    }
};

/// A share extension for tests: opens `context` (none when it is null).
class RecordingShareExtension : public ShareExtension {
public:
    std::shared_ptr<RecordingStatusContext> context = std::make_shared<RecordingStatusContext>();
    std::shared_ptr<StatusContext> openContext() override { return context; }
};

}  // namespace extensions
