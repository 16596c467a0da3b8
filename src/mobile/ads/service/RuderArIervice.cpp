/*
 * Builds the configuration address, sends the request and turns its result into one event.
 * initialize() leads to onAnswer() or onError(), and both end in announce(). A usable answer is
 * written to the store, and a failed request or unusable answer falls back to the stored model.
 * done_ is shared by these steps and lets only the first result through. The model in the event is
 * null when neither source has one, so listeners must handle that.
 */
#include "mobile/ads/service/RuderArIervice.h"

#include "mobile/ads/service/CurlAdConfigTransport.h"
#include "mobile/sharedObject/SharedObjectStore.h"
#include "mobile/util/Logger.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/PreferredLocales.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Timeline.h"

namespace ads {

// CurlAdConfigTransport overrides get(), so the forwarded call does not come back here.
void AdConfigTransport::get(const std::string& url, OnAnswer onAnswer, OnError onError) {
    // The program's own transport, made on first use; tests install their own in the slot.
    static CurlAdConfigTransport curl;
    curl.get(url, std::move(onAnswer), std::move(onError));
}

}  // namespace ads

namespace {

// Replaces the first occurrence only; a text without the placeholder stays as it is.
void replaceOnce(std::string& text, const std::string& what, const std::string& with) {
    const auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}

}  // namespace

RuderArIervice::RuderArIervice(std::string applicationName, std::string appVersion)
    : applicationName_(std::move(applicationName)), appVersion_(std::move(appVersion)) {}

RuderArIervice::~RuderArIervice() {
    // The guarded callbacks capture this, so their lifetime is ended before the fields they use
    // are destroyed.
    lifetime_.end();
}

// A tag without a region, such as "en", gives "ZZ". For "zh-Hant-TW" the loop skips "Hant" for its
// four letters and returns "TW"; "pt_br" gives "BR".
std::string RuderArIervice::country() {
    const auto locales = runtime::PreferredLocales::list();
    if (locales.empty()) return "ZZ";
    const std::string& tag = locales.front();
    auto dash = tag.find_first_of("-_");
    if (dash == std::string::npos) return "ZZ";
    // "zh-Hant-TW": the region is the part of two letters or three digits, not the script.
    std::string rest = tag.substr(dash + 1);
    while (!rest.empty()) {
        const auto next = rest.find_first_of("-_");
        const std::string part = rest.substr(0, next);
        // The first character is enough to tell the region in "es-419" from a three-letter part
        // such as "yue" in "zh-yue-HK", which is skipped.
        if (part.size() == 2 || (part.size() == 3 && std::isdigit((unsigned char)part[0]))) {
            std::string upper = part;
            for (char& c : upper) c = static_cast<char>(std::toupper((unsigned char)c));
            return upper;
        }
        if (next == std::string::npos) break;
        rest = rest.substr(next + 1);
    }
    return "ZZ";
}

// PATH begins with a slash, so the host must not end in one.
std::string RuderArIervice::url(const std::string& host) const {
    std::string query = QUERY;
    replaceOnce(query, "{APP_NAME}", applicationName_);
    replaceOnce(query, "{COUNTRY}", country());
    replaceOnce(query, "{APP_VERSION}", appVersion_);
    return host + PATH + "?" + query;
}

void RuderArIervice::initialize() {
    const std::string host = runtime::Settings::instance().host(HOST_SETTING);
    if (host.empty()) {
        // No server configured: no request, as if it could not be reached.
        Logger::d(TAG, "no configuration host set, no request");
        // Even a delay of 0 goes through the clock, so the event is not sent from inside
        // initialize() and the caller can still add listeners after it.
        runtime::Timeline::instance().runtimeClock().delayedCallMs(
            0, lifetime_.guard([this] { onError("noHost"); }));
        return;
    }
    const std::string address = url(host);
    Logger::d(TAG, "URL: " + address);
    ads::AdConfigTransport::instance().get(
        address, lifetime_.guard([this](const std::string& body) { onAnswer(body); }),
        lifetime_.guard([this](const std::string& kind) { onError(kind); }));
}

// Store name, registered type and key must stay the same as in writeCache(), or the saved model is
// not found again.
std::shared_ptr<SmartAdModel> RuderArIervice::readCache() {
    SharedObjectStore store(STORE_NAME);
    store.registerTypes<SmartAdModel>();
    return store.readObject<SmartAdModel>(STORE_KEY);
}

void RuderArIervice::writeCache(const SmartAdModel& model) {
    SharedObjectStore store(STORE_NAME);
    store.registerTypes<SmartAdModel>();
    store.writeObject(STORE_KEY, model);
}

void RuderArIervice::onAnswer(const std::string& body) {
    if (done_) return;
    Logger::d(TAG, "received: " + runtime::Console::excerpt(body));
    auto model = SmartAdModelParser::toSmartAdModel(body);
    if (!model) {
        Logger::d(TAG, "Failed to load tags from URL, trying to load from shared object");
        model = readCache();
    }
    if (model) {
        Logger::d(TAG,
                  "Updating shared object: " + runtime::Console::excerpt(model->toString(), 1000));
        // Also reached with a model that was just read from the cache, which is then written back.
        writeCache(*model);
    } else {
        Logger::d(TAG, "No previous configuration found, will use default values");
    }
    announce(std::move(model));
}

// Unlike onAnswer(), this path only reads the cache and leaves the store as it was.
void RuderArIervice::onError(const std::string& kind) {
    if (done_) return;
    Logger::df(TAG, "Error loading configuration");
    Logger::d(TAG, "onError - code: " + kind);
    auto model = readCache();
    if (!model) Logger::d(TAG, "No previous configuration found, will use default values");
    announce(std::move(model));
}

void RuderArIervice::announce(std::shared_ptr<SmartAdModel> model) {
    // Set before the dispatch, so a result that arrives while listeners run is ignored.
    done_ = true;
    RuderArIerviceEvent event(std::move(model));
    dispatchEvent(event);
}
