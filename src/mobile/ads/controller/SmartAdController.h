#pragma once

#include <memory>
#include <optional>
#include <string>

#include "mobile/ads/ane/RuderAri.h"
#include "mobile/ads/controller/AdTargetingAnswers.h"
#include "mobile/ads/model/AgeRange.h"
#include "mobile/ads/model/Gender.h"
#include "mobile/ads/service/RuderArIervice.h"
#include "mobile/ads/service/SmartAdModel.h"
#include "platform/codec/AmfValue.h"
#include "platform/di/Handler.h"
#include "platform/display/Rectangle.h"
#include "platform/events/EventDispatcher.h"
#include "platform/runtime/Timer.h"

/// Makes a fullscreen placement of the kind the size names.
class SmartAdFactory {
public:
    static std::shared_ptr<IFullscreenAd> createTimeFullBanner(const AdUnits& tags,
                                                               int timeInMiliseconds,
                                                               FullbannerSize size,
                                                               const std::string& identifier);
    static std::shared_ptr<IFullscreenAd> createEventFullBanner(const AdUnits& tags,
                                                                int numEventsToTrigger,
                                                                FullbannerSize size,
                                                                const std::string& identifier);
    static std::shared_ptr<IFullscreenAd> createFullBanner(const AdUnits& tags, bool eventBased,
                                                           int value, FullbannerSize size,
                                                           const std::string& identifier = "");
};

namespace testsupport {
struct AppState;
}  // namespace testsupport

/// The banner sizes in logical stage units, worked out once per run.
class BannerUtils {
public:
    static int getBannerWidth();
    static int getBannerHeight();
    static int getIabBannerWidth();
    static int getIabBannerHeight();
    static int getIabLeaderboardWidth();
    static int getIabLeaderboardHeight();
    /// The largest size strictly narrower than the stage.
    static AdSize resolveBannerSize();
    static display::Rectangle getCurrentBannerSize();

private:
    friend struct testsupport::AppState;
    /// Forgets the sizes worked out, so the next read works them out for the screen anew.
    static void reset();
};

/// The game's advertising policy: it asks for the remote configuration (falling back to the
/// built-in model), creates the placements the configuration switches on and decides when each
/// fullscreen ad is presented. Besides, it keeps the fat-finger countdown of the in-game
/// fullscreen, the medium rectangle of the end-of-match popup and the player's targeting
/// answers ("adconf.bin").
///
/// It is an event source of its own: "complete" is sent once a configuration is in force.
class SmartAdController : public events::EventDispatcher {
public:
    static constexpr const char* VERSION = "a153";
    static constexpr const char* TAG = "SmartAdController";
    static constexpr const char* FILE_NAME = "adconf.bin";
    /// Event counts of placements that only show when asked to.
    static constexpr int NEVER_BY_EVENTS = 2147483647;
    static constexpr int FAT_FINGER_EVENT_COUNT = 9999999;

    /// Switches native ad logging on in production too; nothing in the game sets it.
    static inline bool forceLogEnabled = false;

    SmartAdController(const std::string& applicationName,
                      std::shared_ptr<SmartAdModel> fallbackBanners, AdSize bannerSize,
                      BannerPosition bannerPosition,
                      BannerPosition mRectPosition = BannerPosition::MIDDLE_CENTER);
    ~SmartAdController() override;
    SmartAdController(const SmartAdController&) = delete;
    SmartAdController& operator=(const SmartAdController&) = delete;

    static const di::Handlers<SmartAdController>& eventHandlers();

    // Placements and show rules.
    virtual void registerEventAndTryToShow();
    virtual void showStartMatchFullbannerSP();
    virtual void showEndMatchFullbannerSP();
    void showStartMatchFullbannerMP();
    void showEndMatchFullbannerMP();
    void showFullbanner();
    bool fullbannerEnabled() const { return _fullbannerEnabled; }
    virtual void setFullbannerEnabled(bool value);
    /// Without a position the banner keeps its anchor; only the offsets are applied.
    void setPosition(int horizontalOffset, int verticalOffset,
                     std::optional<BannerPosition> bannerPosition = std::nullopt);
    virtual void setVisibility(bool visibility);
    void pause();
    void resume();
    void destroy();
    display::Rectangle getBannerSize() const { return BannerUtils::getCurrentBannerSize(); }
    void onCrossPromotionShowed(events::Event& e);
    void onCrossPromotionClosed(events::Event& e);

    // The medium rectangle.
    virtual void preloadMediumRect(bool forceLoad = false);
    virtual bool showMediumRect(double delay = 0);
    virtual void hideMediumRect();
    virtual void setMediumRectPosition(int horizontalOffset, int verticalOffset,
                                       std::optional<BannerPosition> bannerPosition = std::nullopt);
    bool mediumRectAvailable() const { return _mediumRectAvailable; }

    /// The player's targeting answers and the countdown kept in "adconf.bin"; wired.
    std::shared_ptr<AdTargetingAnswers> adAnswers = AdTargetingAnswers::instance();

    // The player's targeting answers, through the wired record.
    static AdTargetingAnswers& _info();
    static void setAge(int ageRange);
    static void setGender(int gender);
    static bool isAgeAvailable();
    static bool isGenderAvailable();

    // Read access.
    const std::shared_ptr<SmartBanner>& banner() const { return _banner; }
    const std::shared_ptr<IFullscreenAd>& fullbanner() const { return _fullbanner; }
    const std::shared_ptr<IFullscreenAd>& matchStartFullbanner() const {
        return _matchStartFullbannerSP;
    }
    const std::shared_ptr<IFullscreenAd>& matchEndFullbanner() const {
        return _matchEndFullbannerSP;
    }
    const std::shared_ptr<IFullscreenAd>& matchStartFullbannerMP() const {
        return _matchStartFullbannerMP;
    }
    const std::shared_ptr<IFullscreenAd>& matchEndFullbannerMP() const {
        return _matchEndFullbannerMP;
    }
    const std::shared_ptr<MediumRectAd>& mediumRect() const { return _mediumRect; }
    const std::shared_ptr<SmartAdModel>& adModel() const { return _adModel; }
    bool initialized() const { return _initialized; }
    bool isSupported() const { return _isSupported; }
    bool fatFingerEnabled() const { return _fatFingerEnabled; }
    int fatFingerProbability() const { return _fatFingerProbability; }
    /// The fat-finger state (tests and the log).
    bool fullscreenTimerRunning() const { return _fullscreenTimer && _fullscreenTimer->running(); }
    bool fullscreenDue() const { return _fullscreenTimerComplete; }
    bool showingFullscreen() const { return _showingFullscreen; }
    bool mediumRectIsLoading() const { return _mediumRectIsLoading; }

    /// Applies the configuration a "tag_recieved_event" carries (a model or none).
    void onTagReceived(const std::shared_ptr<SmartAdModel>& model);

protected:
    std::shared_ptr<SmartBanner> _banner;

private:
    void createBanner();
    void createFullbanner();
    void createMatchPlacement(std::shared_ptr<IFullscreenAd>& slot, const AdUnits& tags,
                              const std::optional<FullbannerSize>& size, const char* identifier);
    void createMediumRect();
    void listenToFullscreen(const std::shared_ptr<IFullscreenAd>& ad, const std::string& label);
    void showMatch(const std::shared_ptr<IFullscreenAd>& slot, const char* name, int probability);

    // Fat-finger countdown.
    double interval() const;
    void armFullscreenTimer();
    void dropFullscreenTimer();
    void onFullscreenTimer();
    void onFullscreenPresent();
    void onFullscreenDismiss();
    void onDeactivate();
    void onActivate();
    void restartTimer(double delayMs);

    std::shared_ptr<IFullscreenAd> _fullbanner;
    std::shared_ptr<IFullscreenAd> _matchStartFullbannerSP;
    std::shared_ptr<IFullscreenAd> _matchEndFullbannerSP;
    std::shared_ptr<IFullscreenAd> _matchStartFullbannerMP;
    std::shared_ptr<IFullscreenAd> _matchEndFullbannerMP;
    std::shared_ptr<MediumRectAd> _mediumRect;
    bool _isSupported = false;
    std::unique_ptr<RuderArIervice> _adService;
    runtime::Connection serviceListener_;
    AdSize _bannerSize;
    std::optional<BannerPosition> _bannerPosition;
    int _horizontalOffset = 0;
    int _verticalOffset = 0;
    std::optional<BannerPosition> _mRectPosition;
    int _mRectHorizontalOffset = 0;
    int _mRectVerticalOffset = 0;
    std::shared_ptr<SmartAdModel> _fallbackBanners;
    std::shared_ptr<SmartAdModel> _adModel;
    bool _fatFingerEnabled = false;
    int _fatFingerProbability = 0;
    std::unique_ptr<runtime::Timer> _fullscreenTimer;
    bool _fullscreenTimerComplete = false;
    bool _showingFullscreen = false;
    double _timerLastSchedulement = 0;
    double _timeRemainingForExhibition = 0;
    bool _fullbannerEnabled = true;
    bool _initialized = false;
    bool destroyed_ = false;
    bool _mediumRectAvailable = false;
    bool _mediumRectIsLoading = false;
    runtime::Connection activateListener_;
    runtime::Connection deactivateListener_;
    runtime::Lifetime lifetime_;  // for the medium rect's delayed show
    // Declared last: its listeners go before any member they use.
    runtime::Connections placementListeners_;
};
