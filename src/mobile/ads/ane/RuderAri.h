#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "mobile/ads/AdsExtension.h"
#include "mobile/ads/ane/AdSize.h"
#include "mobile/ads/ane/BannerPosition.h"
#include "mobile/ads/events/SmartAdEvent.h"
#include "platform/events/EventDispatcher.h"

namespace testsupport {
struct AppState;
struct AdObjects;
}  // namespace testsupport

using AdUnits = std::vector<std::string>;

/// The handle of one native ad. Its statuses (SmartAdEvent) go to its own listeners. A handle
/// stays valid after destroy(): the native side keeps its number for the whole process.
class AbstractSmartAd : public events::EventDispatcher {
public:
    AbstractSmartAd(int id, std::shared_ptr<ads::AdsExtensionContext> context)
        : id_(id), context_(std::move(context)) {}
    int id() const { return id_; }
    virtual void destroy() {}
    virtual void setAdUnits(const AdUnits& adUnits) { (void)adUnits; }

protected:
    /// A call about this ad: its id first, then the call's own arguments.
    void send(const std::string& function, std::vector<std::any> args = {});

private:
    int id_;
    std::shared_ptr<ads::AdsExtensionContext> context_;
};

/// Either fullscreen kind, as the placement controller holds it.
class IFullscreenAd {
public:
    virtual ~IFullscreenAd() = default;
    virtual void registerEventAndTryToShow() = 0;
    virtual void setExhibitionInterval(int interval) = 0;
    virtual void setExhibitionEventCount(int eventCount) = 0;
    virtual void show() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void destroy() = 0;
    virtual void setAdUnits(const AdUnits& adUnits) = 0;
    /// The handle itself, where the statuses arrive.
    virtual AbstractSmartAd& handle() = 0;
};

class SmartBanner : public AbstractSmartAd {
public:
    using AbstractSmartAd::AbstractSmartAd;
    void destroy() override { send("destroyBanner"); }
    void refresh() { send("refreshBanner"); }
    void setAdUnits(const AdUnits& adUnits) override { send("setAdUnitsForBanner", {adUnits}); }
    void setPosition(BannerPosition position) {
        send("setPosition", {std::string(toString(position))});
    }
    void setOffset(int horizontalOffset, int verticalOffset) {
        send("setOffset", {horizontalOffset, verticalOffset});
    }
    bool enabled() const { return enabled_; }
    /// Stores the value and sends it, even when it is the value already held.
    void setEnabled(bool value) {
        enabled_ = value;
        send("setBannerEnabled", {value});
    }
    bool scale2x() const { return scale2x_; }

private:
    friend struct testsupport::AdObjects;
    /// Only iOS draws banners at double scale; elsewhere nothing changes.
    void setScale2x(bool is2x);

    bool enabled_ = true;
    bool scale2x_ = false;
};

class MediumRectAd : public AbstractSmartAd {
public:
    using AbstractSmartAd::AbstractSmartAd;
    void destroy() override { send("destroyMediumRect"); }
    void refresh() { send("refreshMediumRect"); }
    void setAdUnits(const AdUnits& adUnits) override { send("setAdUnitsForMediumRect", {adUnits}); }
    void setPosition(BannerPosition position) {
        send("setPositionForMediumRect", {std::string(toString(position))});
    }
    void setOffset(int horizontalOffset, int verticalOffset) {
        send("setOffsetForMediumRect", {horizontalOffset, verticalOffset});
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool value) {
        enabled_ = value;
        send("setMediumRectEnabled", {value});
    }
    bool scale2x() const { return false; }

private:
    bool enabled_ = true;
};

class SmartInterstitial : public AbstractSmartAd, public IFullscreenAd {
public:
    using AbstractSmartAd::AbstractSmartAd;
    void registerEventAndTryToShow() override { send("registerEventAndTryToShow"); }
    void setExhibitionInterval(int interval) override { send("setExhibitionInterval", {interval}); }
    void setExhibitionEventCount(int eventCount) override {
        send("setExhibitionEventCount", {eventCount});
    }
    void show() override { send("showInterstitial"); }
    void pause() override { send("pauseInterstitial"); }
    void resume() override { send("resumeInterstitial"); }
    void destroy() override { send("destroyInterstitial"); }
    void setAdUnits(const AdUnits& adUnits) override {
        send("setAdUnitsForInterstitial", {adUnits});
    }
    AbstractSmartAd& handle() override { return *this; }
};

class SmartFullscreenAd : public AbstractSmartAd, public IFullscreenAd {
public:
    using AbstractSmartAd::AbstractSmartAd;
    void registerEventAndTryToShow() override { send("registerEventAndTryToShowFullscreenAd"); }
    void setExhibitionInterval(int interval) override {
        send("setExhibitionIntervalForFullscreenAd", {interval});
    }
    void setExhibitionEventCount(int eventCount) override {
        send("setExhibitionEventCountForFullscreenAd", {eventCount});
    }
    void show() override { send("showFullscreenAd"); }
    void pause() override { send("pauseFullscreenAd"); }
    void resume() override { send("resumeFullscreenAd"); }
    void destroy() override { send("destroyFullscreenAd"); }
    void setAdUnits(const AdUnits& adUnits) override {
        send("setAdUnitsForFullscreenAd", {adUnits});
    }
    AbstractSmartAd& handle() override { return *this; }
};

/// The one gateway to the native ads extension: it opens the extension's context once, turns
/// each operation into a named call, keeps a handle for every ad it created and hands the
/// extension's statuses to those handles. Errors of the extension reach the caller.
class RuderAri {
public:
    static constexpr const char* EXTENSION_ID = "com.nuvaro.mobile.ane.RuderAri";
    /// The text resource packaged with this component that holds its version.
    static constexpr const char* VERSION_RESOURCE = "ads/version";
    /// The whole text of the "version" resource (empty when it cannot be read).
    static std::string readVersion();

    static RuderAri& getInstance();
    /// Where the application's "activate" and "deactivate" notifications arrive (the native
    /// stage), which must outlive every use. Set before the first getInstance(); without one,
    /// an own dispatcher stands in. Only touched while the extension is there.
    static void setApplication(events::EventDispatcher* application);
    static events::EventDispatcher& application();

    /// Raises "This is a singleton..." when an instance exists; use getInstance().
    RuderAri();
    ~RuderAri();
    RuderAri(const RuderAri&) = delete;
    RuderAri& operator=(const RuderAri&) = delete;

    /// This component's version, read from its resource; only logged.
    std::string VERSION;

    bool isSupported() const;

    std::shared_ptr<SmartBanner> createBanner(const AdUnits& adUnits, AdSize bannerSize,
                                              int refreshInterval,
                                              const std::string& identifier = "");
    std::shared_ptr<SmartInterstitial> createEventBasedInterstitial(
        const AdUnits& adUnits, int numEventsToTrigger = 10, const std::string& identifier = "");
    std::shared_ptr<SmartInterstitial> createTimeBasedInterstitial(
        const AdUnits& adUnits, int exhibitionIntervalMs, const std::string& identifier = "");
    std::shared_ptr<SmartFullscreenAd> createEventBasedFullscreenAd(
        const AdUnits& adUnits, int numEventsToTrigger = 10, bool stretched = true,
        const std::string& identifier = "");
    std::shared_ptr<SmartFullscreenAd> createTimeBasedFullscreenAd(
        const AdUnits& adUnits, int exhibitionIntervalMs, bool stretched = true,
        const std::string& identifier = "");
    std::shared_ptr<MediumRectAd> createMediumRect(const AdUnits& adUnits,
                                                   const std::string& identifier = "");

    void setLogEnabled(bool isEnabled);
    /// Sends the birth year: this year of the local calendar minus the age range's value.
    void setAge(int ageRange);
    void setGender(int gender);
    void setUILocked(bool locked);

    /// The current year of the device's local calendar.
    static int currentYear();

    const std::vector<std::shared_ptr<SmartBanner>>& banners() const { return _banners; }
    const std::vector<std::shared_ptr<SmartInterstitial>>& interstitials() const {
        return _interstitials;
    }
    const std::vector<std::shared_ptr<SmartFullscreenAd>>& fullscreenAds() const {
        return _fullscreenAds;
    }
    const std::vector<std::shared_ptr<MediumRectAd>>& mediumRectAds() const {
        return _mediumRectAds;
    }

private:
    friend struct testsupport::AppState;
    /// Forgets the instance and the application: its listeners go, the next getInstance()
    /// opens anew.
    static void forgetInstance();

    /// The processor as the runtime names it. The extension does not run on "x86".
    static std::string cpuArchitecture;

    std::any call(const std::string& function, std::vector<std::any> args);
    int createCall(const std::string& function, std::vector<std::any> args);
    void onStatus(const std::string& code, const std::string& level);
    void onActivate();
    void onDeactivate();

    std::shared_ptr<ads::AdsExtensionContext> context_;
    std::vector<std::shared_ptr<SmartBanner>> _banners;
    std::vector<std::shared_ptr<SmartInterstitial>> _interstitials;
    std::vector<std::shared_ptr<SmartFullscreenAd>> _fullscreenAds;
    std::vector<std::shared_ptr<MediumRectAd>> _mediumRectAds;
    runtime::Connection activateListener_;
    runtime::Connection deactivateListener_;
};
