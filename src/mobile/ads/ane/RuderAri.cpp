/*
 * Bridges the game and the native ads extension. Operations become named calls on one shared
 * context, and each created ad gets a handle that is stored in a list for its kind. Statuses come
 * back through onStatus(), which splits the two texts, builds a SmartAdEvent and dispatches it on
 * the handle found at the index equal to the ad's id. Presenting or dismissing a screen is also
 * announced on the application dispatcher, so listeners there react as they would to the app
 * leaving and returning. The constructor accepts a missing context; create methods then return
 * null and other calls do nothing.
 */
#include "mobile/ads/ane/RuderAri.h"

#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "mahjong/assets/GameAssets.h"
#include "mobile/ads/LeadingInt.h"
#include "mobile/util/Logger.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Device.h"

namespace {

using ads::leadingInt;

constexpr const char* TAG = "RuderAri";

std::unique_ptr<RuderAri>& instanceSlot() {
    static std::unique_ptr<RuderAri> instance;
    return instance;
}
// Points to the instance whose constructor finished, whether getInstance() or a direct
// construction made it. The constructor throws while this is set, and the destructor of that same
// object clears it.
RuderAri*& constructed() {
    static RuderAri* current = nullptr;
    return current;
}
events::EventDispatcher*& applicationSlot() {
    static events::EventDispatcher* application = nullptr;
    return application;
}
// Stands in while no application dispatcher is set, so application() can return a reference in
// every case.
events::EventDispatcher& ownApplication() {
    static events::EventDispatcher own;
    return own;
}

// Cuts the text at each separator and keeps empty parts: "a___b" by "___" gives "a" and "b", and
// an empty text gives one empty part. The result therefore has at least one element, which
// onStatus() relies on when it reads codeParts[0]. The separator must not be empty, or the loop
// would never advance.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

// Decided by the processor the program is built for, not by a query at run time.
std::string defaultArchitecture() {
#if defined(__x86_64__) || defined(__i386__) || defined(_M_X64) || defined(_M_IX86)
    return "x86";
#else
    return "ARM";
#endif
}

}  // namespace

std::string RuderAri::cpuArchitecture = defaultArchitecture();

void AbstractSmartAd::send(const std::string& function, std::vector<std::any> args) {
    if (!context_) return;
    // The id goes in front of the arguments, since the extension learns from it which ad is meant:
    // setOffset(5, 10) on ad 3 is sent as "setOffset" with 3, 5, 10.
    args.insert(args.begin(), std::any(id_));
    context_->call(function, args);
}

void SmartBanner::setScale2x(bool is2x) {
    // The platform is recognised by "iOS" appearing in the manufacturer text. Elsewhere neither
    // the stored flag nor the native side changes.
    if (runtime::Device::facts().manufacturer.find("iOS") == std::string::npos) {
        runtime::Console::log("scale2x is only supported on iOS");
        return;
    }
    scale2x_ = is2x;
    send("scaleBanner", {is2x ? 2 : 1});
}

RuderAri& RuderAri::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) slot = std::make_unique<RuderAri>();
    return *slot;
}

void RuderAri::setApplication(events::EventDispatcher* application) {
    applicationSlot() = application;
}

events::EventDispatcher& RuderAri::application() {
    auto* set = applicationSlot();
    return set ? *set : ownApplication();
}

// The logger is cleared too, because the constructor handed it the context of the instance that
// goes away here.
void RuderAri::forgetInstance() {
    instanceSlot().reset();
    applicationSlot() = nullptr;
    Logger::setExtensionContext(nullptr);
}

std::string RuderAri::readVersion() {
    std::ifstream in(GameAssets::packageDirectory() / VERSION_RESOURCE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

RuderAri::RuderAri() {
    VERSION = readVersion();
    // Checked before the context is created, so a second construction throws without touching the
    // extension or the first instance.
    if (constructed()) {
        throw std::logic_error(
            "This is a singleton, use getInstance(), do not call the constructor directly.");
    }
    context_ = ads::AdsExtension::instance().createContext(EXTENSION_ID);
    if (context_) {
        // The handler captures this, which is why the destructor has to take it off again.
        context_->setStatusHandler(
            [this](const std::string& code, const std::string& level) { onStatus(code, level); });
        activateListener_ = application().addEventListener(
            events::Event::ACTIVATE, [this](events::Event&) { onActivate(); });
        deactivateListener_ = application().addEventListener(
            events::Event::DEACTIVATE, [this](events::Event&) { onDeactivate(); });
        Logger::setExtensionContext(context_);
        Logger::df(TAG, "version " + VERSION);
    } else {
        Logger::df(TAG, "Error - Extension Context is null");
    }
    // Set as the last step of setting up the listeners: if an earlier step throws, no instance is
    // recorded and a later getInstance() can try again.
    constructed() = this;
    if (cpuArchitecture != "x86" && context_) {
        setLogEnabled(runtime::Device::facts().debugger);
    }
}

RuderAri::~RuderAri() {
    // The ad handles share ownership of the context, so it can outlive this object. Without this
    // reset a late status would call into a destroyed gateway.
    if (context_) context_->setStatusHandler(nullptr);
    if (constructed() == this) constructed() = nullptr;
}

// On "x86" the answer is no even if a context was created. The create methods and the pause and
// resume calls ask here, while call() looks at the context alone.
bool RuderAri::isSupported() const {
    if (cpuArchitecture == "x86") return false;
    return context_ != nullptr;
}

std::any RuderAri::call(const std::string& function, std::vector<std::any> args) {
    if (!context_) return {};
    return context_->call(function, args);
}

// Reads the new ad's id from the reply, which may hold an int or a double. 7.0 becomes 7; 7.5,
// NaN, a value beyond the int range, another type or an empty reply gives 0. The range test comes
// before the cast because converting an out-of-range double to int is undefined.
int RuderAri::createCall(const std::string& function, std::vector<std::any> args) {
    const std::any result = call(function, std::move(args));
    if (const int* id = std::any_cast<int>(&result)) return *id;
    if (const double* d = std::any_cast<double>(&result)) {
        if (std::isfinite(*d) && std::floor(*d) == *d && std::fabs(*d) < 2147483648.0)
            return static_cast<int>(*d);
    }
    return 0;
}

std::shared_ptr<SmartBanner> RuderAri::createBanner(const AdUnits& adUnits, AdSize bannerSize,
                                                    int refreshInterval,
                                                    const std::string& identifier) {
    if (!isSupported()) return nullptr;
    const int id = createCall(
        "createBanner", {adUnits, std::string(toString(bannerSize)), refreshInterval, identifier});
    auto banner = std::make_shared<SmartBanner>(id, context_);
    // The position in the list matters: onStatus() uses the id as the index. Handles are appended
    // in creation order and not removed by destroy(), so the index of a handle does not shift.
    _banners.push_back(banner);
    // Brings the native side in line with the new handle, whose enabled flag starts as true.
    call("setBannerEnabled", {id, true});
    return banner;
}

std::shared_ptr<SmartInterstitial> RuderAri::createEventBasedInterstitial(
    const AdUnits& adUnits, int numEventsToTrigger, const std::string& identifier) {
    if (!isSupported()) return nullptr;
    // The mode text tells the extension how to read the number after it: "eventCount" makes it a
    // number of events, "timeInterval" a span in milliseconds.
    const int id = createCall("createInterstitial",
                              {adUnits, std::string("eventCount"), numEventsToTrigger, identifier});
    auto ad = std::make_shared<SmartInterstitial>(id, context_);
    _interstitials.push_back(ad);
    return ad;
}

std::shared_ptr<SmartInterstitial> RuderAri::createTimeBasedInterstitial(
    const AdUnits& adUnits, int exhibitionIntervalMs, const std::string& identifier) {
    if (!isSupported()) return nullptr;
    const int id = createCall("createInterstitial", {adUnits, std::string("timeInterval"),
                                                     exhibitionIntervalMs, identifier});
    auto ad = std::make_shared<SmartInterstitial>(id, context_);
    _interstitials.push_back(ad);
    return ad;
}

std::shared_ptr<SmartFullscreenAd> RuderAri::createEventBasedFullscreenAd(
    const AdUnits& adUnits, int numEventsToTrigger, bool stretched, const std::string& identifier) {
    if (!isSupported()) return nullptr;
    const int id = createCall("createFullscreenAd", {adUnits, std::string("eventCount"),
                                                     numEventsToTrigger, stretched, identifier});
    auto ad = std::make_shared<SmartFullscreenAd>(id, context_);
    _fullscreenAds.push_back(ad);
    return ad;
}

std::shared_ptr<SmartFullscreenAd> RuderAri::createTimeBasedFullscreenAd(
    const AdUnits& adUnits, int exhibitionIntervalMs, bool stretched,
    const std::string& identifier) {
    if (!isSupported()) return nullptr;
    const int id = createCall("createFullscreenAd", {adUnits, std::string("timeInterval"),
                                                     exhibitionIntervalMs, stretched, identifier});
    auto ad = std::make_shared<SmartFullscreenAd>(id, context_);
    _fullscreenAds.push_back(ad);
    return ad;
}

std::shared_ptr<MediumRectAd> RuderAri::createMediumRect(const AdUnits& adUnits,
                                                         const std::string& identifier) {
    if (!isSupported()) return nullptr;
    const int id = createCall("createMediumRect", {adUnits, identifier});
    auto ad = std::make_shared<MediumRectAd>(id, context_);
    _mediumRectAds.push_back(ad);
    return ad;
}

void RuderAri::setLogEnabled(bool isEnabled) {
    call("setLogEnabled", {isEnabled});
}

int RuderAri::currentYear() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, so 124 stands for 2024.
    return local.tm_year + 1900;
}

void RuderAri::setAge(int ageRange) {
    // In 2024 an ageRange of 30 is sent as birth year 1994.
    call("setBirthYear", {currentYear() - ageRange});
}

void RuderAri::setGender(int gender) {
    call("setGender", {gender});
}

void RuderAri::setUILocked(bool locked) {
    call("setUILocked", {locked});
}

// Runs for a real return of the app and also for the "activate" that onStatus() dispatches when a
// fullscreen ad is dismissed.
void RuderAri::onActivate() {
    if (isSupported()) call("resume", {});
}

void RuderAri::onDeactivate() {
    if (isSupported()) call("pause", {});
}

void RuderAri::onStatus(const std::string& code, const std::string& level) {
    // A code such as "banner_onReceivedAd" gives the origin "banner", which picks the list, and
    // the type "onReceivedAd". Without an underscore the type is empty.
    const auto codeParts = split(code, "_");
    const std::string origin = codeParts[0];
    const std::string type = codeParts.size() > 1 ? codeParts[1] : std::string();
    const auto fields = split(level, "___");
    // Counts fields from 1 and gives none for a field that is absent, which differs from a field
    // that is present but empty.
    auto field = [&](std::size_t n) -> std::optional<std::string> {
        if (n == 0 || n > fields.size()) return std::nullopt;
        return fields[n - 1];
    };
    const int id = leadingInt(field(1).value_or(""));
    const int adViewIndex = leadingInt(field(2).value_or(""));

    // A type that matches no branch below keeps its own text as the event type and is still
    // delivered.
    std::string eventType = type;
    std::optional<std::string> errorCode;
    std::optional<std::string> identifier = field(3);
    std::optional<std::string> adTag = field(4);
    if (type == "onReceivedAd") {
        eventType = SmartAdEvent::RECEIVED_AD;
    } else if (type == "onFailedToReceiveAd") {
        eventType = SmartAdEvent::FAILED_TO_RECEIVE_AD;
        // A failure carries its error code in the third field, which moves the next two back by
        // one: "2___0___timeout___home___tagA" means ad 2, error "timeout", identifier "home", tag
        // "tagA".
        errorCode = field(3);
        identifier = field(4);
        adTag = field(5);
    } else if (type == "onPresentScreen") {
        eventType = SmartAdEvent::PRESENT_SCREEN;
        // The game suspends behind the ad, as when the app goes to the background.
        application().dispatchEventWith(events::Event::DEACTIVATE);
    } else if (type == "onLeaveApplication") {
        eventType = SmartAdEvent::LEAVE_APPLICATION;
    } else if (type == "onDismissScreen") {
        // The application hears this before the handle does. SmartAdController depends on that
        // order: its onActivate() still finds the ad marked as showing and leaves the countdown to
        // onFullscreenDismiss().
        eventType = SmartAdEvent::DISMISS_SCREEN;
        application().dispatchEventWith(events::Event::ACTIVATE);
    } else if (type == "onNoFill") {
        eventType = SmartAdEvent::NO_FILL;
    }

    SmartAdEvent event(eventType);
    event.id = id;
    event.adViewIndex = adViewIndex;
    event.identifier = identifier;
    event.adTag = adTag;
    event.errorCode = errorCode;
    // Ends the delivery to a handle without a log line; the application notifications above have
    // gone out by then.
    if (id < 0) return;

    auto deliver = [&](auto& list, const char* invalid) {
        if (static_cast<std::size_t>(id) >= list.size()) {
            Logger::d(TAG, std::string(invalid) + std::to_string(id));
            return;
        }
        // A copy of the pointer, not a reference into the list: a listener that creates another ad
        // can make the vector reallocate.
        auto handle = list[static_cast<std::size_t>(id)];  // kept alive while it delivers
        handle->dispatchEvent(event);
    };
    if (origin == "banner") {
        deliver(_banners, "invalid banner id: ");
    } else if (origin == "interstitial") {
        deliver(_interstitials, "invalid interstitial id: ");
    } else if (origin == "mediumRectAd") {
        deliver(_mediumRectAds, "invalid mediumRect id: ");
    } else {
        // Takes every origin not named above, so an unknown one is looked up among the fullscreen
        // ads as well.
        deliver(_fullscreenAds, "invalid fullscreen ad id: ");
    }
}
