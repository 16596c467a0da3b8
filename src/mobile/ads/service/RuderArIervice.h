#pragma once

#include <functional>
#include <memory>
#include <string>

#include "mobile/ads/service/SmartAdModel.h"
#include "platform/events/EventDispatcher.h"
#include "platform/extensions/ExtensionSlot.h"

/// The answer of the configuration request: a model, or none.
class RuderArIerviceEvent : public events::Event {
public:
    static constexpr const char* TAG_RECEIVED = "tag_recieved_event";
    explicit RuderArIerviceEvent(std::shared_ptr<SmartAdModel> model)
        : events::Event(TAG_RECEIVED, false), smartAdModel(std::move(model)) {}
    std::shared_ptr<SmartAdModel> smartAdModel;
};

namespace ads {

/// How the configuration request travels. Either callback runs once, later, on the UI thread
/// (between frames), never inside get(). The program's own goes over HTTP with libcurl
/// (CurlAdConfigTransport); tests install a scripted one.
class AdConfigTransport {
public:
    using OnAnswer = std::function<void(const std::string& body)>;
    using OnError = std::function<void(const std::string& kind)>;
    virtual ~AdConfigTransport() = default;
    static AdConfigTransport& instance() {
        return extensions::ExtensionSlot<AdConfigTransport>::get();
    }
    virtual void get(const std::string& url, OnAnswer onAnswer, OnError onError);
};

}  // namespace ads

/// Asks the maker's server once which ads to show, keeps the last usable answer in the store
/// "ruderArIOStore" and announces the model (or none) with one "tag_recieved_event" on its own
/// listeners. The server's host is the setting "adConfigurationHost"; without it no request is
/// made and the cached model (or none) is announced.
class RuderArIervice : public events::EventDispatcher {
public:
    static constexpr const char* TAG = "RuderArIervice";
    static constexpr const char* HOST_SETTING = "adConfigurationHost";
    static constexpr const char* STORE_NAME = "ruderArIOStore";
    static constexpr const char* STORE_KEY = "smartAdObjectName";
    static constexpr const char* PATH = "/site/mobile/configuration/v2";
    static constexpr const char* QUERY =
        "applicationName={APP_NAME}&country={COUNTRY}&version={APP_VERSION}";

    RuderArIervice(std::string applicationName, std::string appVersion);
    ~RuderArIervice() override;

    /// Sends the request at once.
    void initialize();

    /// The region of the first preferred language ("BR" for "pt-BR"), "ZZ" without one.
    static std::string country();
    /// The whole address for this app, version and region; nothing is percent-encoded.
    std::string url(const std::string& host) const;

    /// The cached model, or none.
    static std::shared_ptr<SmartAdModel> readCache();
    static void writeCache(const SmartAdModel& model);

private:
    void onAnswer(const std::string& body);
    void onError(const std::string& kind);
    void announce(std::shared_ptr<SmartAdModel> model);

    std::string applicationName_;
    std::string appVersion_;
    bool done_ = false;
    runtime::Lifetime lifetime_;  // for the configuration's answer
};
