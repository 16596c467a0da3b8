#include "mobile/util/ShareMessage.h"

#include <stdexcept>

#include "platform/extensions/ShareExtension.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Device.h"

namespace {

bool constructing = false;

}  // namespace

std::unique_ptr<ShareMessage>& ShareMessage::single() {
    static std::unique_ptr<ShareMessage> share;
    return share;
}

ShareMessage& ShareMessage::getInstance() {
    auto& share = single();
    if (!share) {
        constructing = true;
        try {
            share = std::make_unique<ShareMessage>();
        } catch (...) {
            constructing = false;
            throw;
        }
        constructing = false;
    }
    return *share;
}

ShareMessage::ShareMessage() {
    if (!constructing) {
        throw std::logic_error(
            "This is a singleton, use getInstance(), do not call the constructor directly.");
    }
    const std::string& manufacturer = runtime::Device::facts().manufacturer;
    supported_ = manufacturer.find("iOS") != std::string::npos ||
                 manufacturer.find("Android") != std::string::npos;
    context_ = extensions::ShareExtension::instance().openContext();
    if (!context_) {
        throw std::runtime_error(
            "ERROR - Extension context is null. Please check if extension.xml is setup "
            "correctly.");
    }
    statusListener_ = context_->addEventListener(extensions::StatusEvent::STATUS,
                                                 [this](events::Event& e) { onStatus(e); });
}

void ShareMessage::smsShare(const std::string& msg) {
    if (supported_) context_->call("smsShare", {msg});
}

void ShareMessage::genericShare(const std::string& subject, const std::string& msg,
                                const std::string& btnTitle) {
    if (supported_) context_->call("genericShare", {subject, msg, btnTitle});
}

void ShareMessage::onStatus(events::Event& event) {
    auto* status = dynamic_cast<extensions::StatusEvent*>(&event);
    if (!status) return;
    runtime::Console::log("ANE-ShareMessage", status->code + " \n\t" + status->level);
    if (status->code == "canceled") runtime::Console::log("[#SHARE]: Canceled");
    if (status->code == "sent") runtime::Console::log("[#SHARE]: Sent");
}
