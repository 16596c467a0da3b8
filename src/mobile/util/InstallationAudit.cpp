#include "mobile/util/InstallationAudit.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "mobile/sharedObject/SharedObjectStore.h"
#include "mobile/util/Logger.h"
#include "platform/codec/OutsideJson.h"
#include "platform/extensions/DeviceIdentifiers.h"
#include "platform/net/HttpClient.h"
#include "platform/runtime/Clocks.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/StoredNumber.h"

namespace {

constexpr const char* kTag = "IAUD";

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

/// An identifier of the device-id service; empty when it has none or fails.
template <class Get>
std::string identifier(Get get) {
    try {
        auto& ids = extensions::DeviceIdentifiers::instance();
        if (!ids.isSupported()) return "";
        return get(ids).value_or("");
    } catch (const std::exception& e) {
        runtime::Console::log("InstallationAudit",
                              std::string("no device identifier: ") + e.what());
        return "";
    }
}

/// Whether a JSON value counts as true the way a script value does.
bool truthy(const nlohmann::json& v) {
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number()) {
        const double d = v.get<double>();
        return d != 0 && !std::isnan(d);
    }
    if (v.is_string()) return !v.get<std::string>().empty();
    return v.is_object() || v.is_array();
}

double numberOf(const amf::Object& object, const char* name, double fallback) {
    const amf::Value* v = object.get(name);
    return v && v->isNumber() ? v->asNumber() : fallback;
}

}  // namespace

std::unique_ptr<InstallationAudit>& InstallationAudit::single() {
    static std::unique_ptr<InstallationAudit> audit;
    return audit;
}

InstallationAudit& InstallationAudit::instance() {
    auto& audit = single();
    if (!audit) audit.reset(new InstallationAudit(Token{}));
    return *audit;
}

InstallationAudit::InstallationAudit() {
    throw std::logic_error(
        "InstallationAudit is a singleton; use InstallationAudit.instance instead of creating it "
        "manually");
}

InstallationAudit::InstallationAudit(Token) {}

InstallationAudit::~InstallationAudit() = default;

void InstallationAudit::registerAppStartup(const std::string& appName) {
    appName_ = appName;
    store_ = std::make_unique<SharedObjectStore>("audit");
    amf::Value stored = store_->readObject("installInfo");
    if (stored.type() == amf::Value::Type::Object) {
        const amf::Object& info = *stored.asObject();
        record_.installationDate = numberOf(info, "installationDate", 0);
        const amf::Value* sent = info.get("installDataSent");
        record_.installDataSent = sent && sent->isBool() && sent->asBool();
        record_.attemptNumber = runtime::clampToInt(numberOf(info, "attemptNumber", 1), 1);
    } else {
        Logger::d(kTag, "Creating startup data");
        record_ = Record{static_cast<double>(runtime::WallClock::nowMs()), false, 1};
        write();
    }
    if (record_.installDataSent) {
        Logger::d(kTag, "Already sent");
        return;
    }
    // No host: the service is off in this build, and the start does not count as an attempt.
    if (runtime::Settings::instance().host("auditHost").empty() || requestInFlight_) return;
    Logger::d(kTag, "Sending");
    send();
}

void InstallationAudit::send() {
    const std::string host = runtime::Settings::instance().host("auditHost");

    const std::string& manufacturer = runtime::Device::facts().manufacturer;
    std::vector<std::pair<std::string, std::string>> form;
    if (contains(manufacturer, "Android")) {
        form.emplace_back("deviceId", identifier([](auto& ids) { return ids.deviceId(); }));
    } else if (contains(manufacturer, "iOS")) {
        form.emplace_back("deviceId", identifier([](auto& ids) { return ids.deviceId(); }));
        form.emplace_back("appleAdvertisingIdentifier",
                          identifier([](auto& ids) { return ids.advertisingIdentifier(); }));
    }
    const double seconds = std::round(
        (static_cast<double>(runtime::WallClock::nowMs()) - record_.installationDate) / 1000.0);
    form.emplace_back("secondsSinceInstallation", std::to_string(static_cast<long long>(seconds)));
    form.emplace_back("attemptNumber", std::to_string(record_.attemptNumber));
    form.emplace_back("applicationName", appName_);

    net::HttpRequest request;
    request.method = "POST";
    request.url = host + kPath;
    request.contentType = "application/x-www-form-urlencoded";
    request.body = net::HttpClient::encodeForm(form);
    requestInFlight_ = true;
    net::HttpClient::instance().send(
        request, lifetime_.guard([this](const net::HttpReply& reply) { onReply(reply); }));
    runtime::Console::log("InstallationAudit", "tryToSendInstallationData: " + request.body);
}

void InstallationAudit::onReply(const net::HttpReply& reply) {
    requestInFlight_ = false;
    if (!reply.ok) {
        runtime::Console::log("InstallationAudit",
                              "onError: " + std::to_string(reply.errorId) + " " + reply.errorText);
        ++record_.attemptNumber;
        write();
        return;
    }
    runtime::Console::log("InstallationAudit",
                          "onComplete: " + runtime::Console::excerpt(reply.body));
    const auto document = codec::parseOutsideJson(reply.body);
    if (!document || !document->is_object()) {
        ++record_.attemptNumber;
        runtime::Console::log("InstallationAudit", "exception: the reply is not a JSON object");
    } else if (auto success = document->find("success");
               success != document->end() && truthy(*success)) {
        record_.installDataSent = true;
    } else {
        ++record_.attemptNumber;
    }
    write();
}

void InstallationAudit::write() {
    if (!store_) return;
    store_->writeObject(
        "installInfo",
        amf::Value(amf::Object::anonymous({{"installationDate", record_.installationDate},
                                           {"installDataSent", record_.installDataSent},
                                           {"attemptNumber", record_.attemptNumber}})));
}
