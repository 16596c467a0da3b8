#include "mobile/util/Logger.h"

#include "platform/runtime/Console.h"

namespace {
std::shared_ptr<extensions::ExtensionContext>& channel() {
    static std::shared_ptr<extensions::ExtensionContext> ctx;
    return ctx;
}
}  // namespace

void Logger::d(const std::string& tag, const std::string& msg) {
    write(false, tag, msg);
}

void Logger::df(const std::string& tag, const std::string& msg) {
    write(true, tag, msg);
}

void Logger::setExtensionContext(std::shared_ptr<extensions::ExtensionContext> ctx) {
    channel() = std::move(ctx);
}

void Logger::write(bool flagged, const std::string& tag, const std::string& msg) {
    if (auto ctx = channel()) {
        try {
            ctx->call("logPrint", {flagged, std::string(kNativeTagPrefix) + tag, msg});
        } catch (const std::exception& e) {
            // A broken native log must never cost the console line.
            runtime::Console::log("Logger", std::string("the native log failed: ") + e.what());
        }
    }
    runtime::Console::log(tag, msg);
}
