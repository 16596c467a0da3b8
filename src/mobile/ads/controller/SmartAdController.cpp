/*
 * Decides when the game's ads are created, shown, paused and dropped. The constructor listens to
 * the ad service, and the model that arrives goes through onTagReceived(), which creates the
 * placements the model switches on. After that, game calls and ad statuses drive them, with random
 * draws against the model's probabilities. For a time-based in-game fullscreen ad with fat finger
 * on, a countdown runs here; it stops when the application deactivates, and its rest is saved in
 * the AdTargetingAnswers record. BannerUtils, apart from this, measures banners in stage units.
 */
#include "mobile/ads/controller/SmartAdController.h"

#include <cmath>
#include <exception>

#include "mobile/ads/LeadingInt.h"
#include "mobile/ads/controller/AdTargetingAnswers.h"
#include "mobile/crosspromotion/CrosspromotionEvent.h"
#include "mobile/util/Logger.h"
#include "platform/codec/AmfReader.h"
#include "platform/codec/AmfWriter.h"
#include "platform/codec/Deflate.h"
#include "platform/display/Juggler.h"
#include "platform/display/StageSize.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/StoredNumber.h"
#include "platform/runtime/Timeline.h"

namespace {

using ads::leadingInt;

constexpr const char* TAG = SmartAdController::TAG;
// These identifiers are handed to the extension when a placement is created. The fullscreen ones
// also serve as labels in the log lines of listenToFullscreen().
constexpr const char* BANNER_ID = "BANNER_INGAME_SP";
constexpr const char* FULL_INGAME_ID = "SINGLE_PLAYER_FULL_INGAME";
constexpr const char* MATCHSTART_SP_ID = "SINGLE_PLAYER_FULL_MATCHSTART";
constexpr const char* MATCHEND_SP_ID = "SINGLE_PLAYER_FULL_MATCHEND";
constexpr const char* MATCHSTART_MP_ID = "MULTI_PLAYER_FULL_MATCHSTART";
constexpr const char* MATCHEND_MP_ID = "MULTI_PLAYER_FULL_MATCHEND";
constexpr const char* MEDIUM_RECT_ID = "MEDIUM_RECT";

std::string boolText(bool b) {
    return b ? "true" : "false";
}

void logUnits(const AdUnits& units) {
    for (const auto& unit : units) Logger::d(TAG, "          " + unit);
}

// Prints both the switch and the number of tags, because either one can be the reason a placement
// is left out.
void logDisabled(const char* name, bool active, const AdUnits& units) {
    Logger::d(TAG, std::string(name) + " - disabled (active: " + boolText(active) +
                       ", total tags: " + std::to_string(units.size()) + ")");
}

std::string statusTail(const events::Event& e) {
    // The cast is unchecked, so this may be used only in listeners for ad statuses, which
    // RuderAri::onStatus() dispatches as SmartAdEvent.
    const auto& s = static_cast<const SmartAdEvent&>(e);
    return "(event type: " + s.type() + ", error code: " + s.errorCode.value_or("null") +
           ", id: " + std::to_string(s.id);
}

}  // namespace

// ---- SmartAdFactory ------------------------------------------------------------------------

std::shared_ptr<IFullscreenAd> SmartAdFactory::createTimeFullBanner(const AdUnits& tags,
                                                                    int timeInMiliseconds,
                                                                    FullbannerSize size,
                                                                    const std::string& identifier) {
    // The size picks the native kind: INTERSTITIAL becomes an interstitial, and both 300x250 sizes
    // become a fullscreen ad that differs in the stretched flag. The result is null when the
    // extension is not supported, so callers have to check it.
    auto& ads = RuderAri::getInstance();
    switch (size) {
        case FullbannerSize::INTERSTITIAL:
            return ads.createTimeBasedInterstitial(tags, timeInMiliseconds, identifier);
        case FullbannerSize::SIZE_300x250:
            return ads.createTimeBasedFullscreenAd(tags, timeInMiliseconds, false, identifier);
        case FullbannerSize::SIZE_300x250_STRETCHED:
            return ads.createTimeBasedFullscreenAd(tags, timeInMiliseconds, true, identifier);
    }
    // Reached only by a value that is none of the enumerators.
    return nullptr;
}

std::shared_ptr<IFullscreenAd> SmartAdFactory::createEventFullBanner(
    const AdUnits& tags, int numEventsToTrigger, FullbannerSize size,
    const std::string& identifier) {
    auto& ads = RuderAri::getInstance();
    switch (size) {
        case FullbannerSize::INTERSTITIAL:
            return ads.createEventBasedInterstitial(tags, numEventsToTrigger, identifier);
        case FullbannerSize::SIZE_300x250:
            return ads.createEventBasedFullscreenAd(tags, numEventsToTrigger, false, identifier);
        case FullbannerSize::SIZE_300x250_STRETCHED:
            return ads.createEventBasedFullscreenAd(tags, numEventsToTrigger, true, identifier);
    }
    return nullptr;
}

std::shared_ptr<IFullscreenAd> SmartAdFactory::createFullBanner(const AdUnits& tags,
                                                                bool eventBased, int value,
                                                                FullbannerSize size,
                                                                const std::string& identifier) {
    // The meaning of the value depends on the mode: a number of events when eventBased is true,
    // otherwise milliseconds.
    return eventBased ? createEventFullBanner(tags, value, size, identifier)
                      : createTimeFullBanner(tags, value, size, identifier);
}

// ---- BannerUtils -----------------------------------------------------------------------------

namespace {

// Sizes already computed, in stage units, indexed by kind: 0 for the banner, 1 for the IAB banner,
// 2 for the leaderboard. An empty entry has not been computed yet.
struct BannerSizes {
    std::optional<double> w[3], h[3];
};
BannerSizes& bannerSizes() {
    static BannerSizes sizes;
    return sizes;
}
// Widths and heights in density-independent pixels, in the same order of kinds; one such pixel is
// one screen pixel at 160 dpi.
constexpr double DP_W[3] = {320, 468, 728};
constexpr double DP_H[3] = {50, 60, 90};

// Converts a banner side to stage units and remembers it. At 320 dpi the 320 wide banner covers
// 640 pixels; on a screen 1280 pixels wide with a stage 960 units wide that is 640 / 1280 * 960 =
// 480 units. Later changes of the screen or the stage have no effect until reset().
double stageUnits(int kind, bool width) {
    auto& slot = width ? bannerSizes().w[kind] : bannerSizes().h[kind];
    if (!slot) {
        const auto& facts = runtime::Device::facts();
        // An unknown density counts as the baseline of 160 dpi.
        const double dpi = facts.dpi > 0 ? facts.dpi : 160;
        const double px = (width ? DP_W[kind] : DP_H[kind]) * dpi / 160.0;
        const double screen = width ? facts.screenWidthPx : facts.screenHeightPx;
        const double stage = width ? display::StageSize::width() : display::StageSize::height();
        // Without a known screen size the result is 0, which avoids a division by zero and is
        // remembered like any other value.
        slot = screen > 0 ? px / screen * stage : 0.0;
    }
    return *slot;
}

}  // namespace

int BannerUtils::getBannerWidth() {
    // The cast drops the fraction, so 479.9 units count as 479.
    return static_cast<int>(stageUnits(0, true));
}
int BannerUtils::getBannerHeight() {
    return static_cast<int>(stageUnits(0, false));
}
int BannerUtils::getIabBannerWidth() {
    return static_cast<int>(stageUnits(1, true));
}
int BannerUtils::getIabBannerHeight() {
    return static_cast<int>(stageUnits(1, false));
}
int BannerUtils::getIabLeaderboardWidth() {
    return static_cast<int>(stageUnits(2, true));
}
int BannerUtils::getIabLeaderboardHeight() {
    return static_cast<int>(stageUnits(2, false));
}

AdSize BannerUtils::resolveBannerSize() {
    const int w = static_cast<int>(display::StageSize::width());
    // Tries the widest format first and takes one only if it is strictly narrower than the stage.
    // At 160 dpi with stage and screen both 800 wide, the leaderboard's 728 fits; at 480 it does
    // not, but the IAB banner's 468 does; at 400 the plain banner is left. Height plays no part.
    if (getIabLeaderboardWidth() < w) return AdSize::IAB_LEADERBOARD;
    if (getIabBannerWidth() < w) return AdSize::IAB_BANNER;
    return AdSize::BANNER;
}

display::Rectangle BannerUtils::getCurrentBannerSize() {
    // Carries a size only; the rectangle's origin stays at 0, 0 and says nothing about where the
    // banner stands.
    switch (resolveBannerSize()) {
        case AdSize::IAB_LEADERBOARD:
            return {0, 0, double(getIabLeaderboardWidth()), double(getIabLeaderboardHeight())};
        case AdSize::IAB_BANNER:
            return {0, 0, double(getIabBannerWidth()), double(getIabBannerHeight())};
        case AdSize::BANNER:
        case AdSize::IAB_MRECT:  // the other sizes are never chosen: measured as the banner
        case AdSize::SMART_BANNER_PORTRAIT:
        case AdSize::SMART_BANNER_LANDSCAPE:
            break;
    }
    return {0, 0, double(getBannerWidth()), double(getBannerHeight())};
}

// Empties all remembered sizes, so the next question computes them from the current device and
// stage.
void BannerUtils::reset() {
    bannerSizes() = {};
}

// ---- SmartAdController: construction and configuration --------------------------------------

SmartAdController::SmartAdController(const std::string& applicationName,
                                     std::shared_ptr<SmartAdModel> fallbackBanners,
                                     AdSize bannerSize, BannerPosition bannerPosition,
                                     BannerPosition mRectPosition)
    : _bannerSize(bannerSize), _bannerPosition(bannerPosition), _mRectPosition(mRectPosition) {
    auto& ads = RuderAri::getInstance();
    _isSupported = ads.isSupported();
    const std::string version = MAHJONG_APP_VERSION;
    if (forceLogEnabled) ads.setLogEnabled(true);
    Logger::df(TAG, std::string("build: ") + VERSION);
    Logger::df(TAG, "app version: " + version);
    _fallbackBanners = std::move(fallbackBanners);

    adAnswers->read();
    // Neither a missing nor a damaged file leaves a record after the first read, so one is made
    // here, before the countdown can ask for its stored rest.
    if (!adAnswers->record()) {
        Logger::d(TAG, "No previous fat finger save file, creating");
        adAnswers->ensure();
    }

    Logger::d(TAG, "init");
    if (_isSupported) {
        // The countdown pauses while the app is away and behind every presented fullscreen
        // ad. Without the extension there is no countdown to pause.
        auto& application = RuderAri::application();
        deactivateListener_ = application.addEventListener(
            events::Event::DEACTIVATE, [this](events::Event&) { onDeactivate(); });
        activateListener_ = application.addEventListener(events::Event::ACTIVATE,
                                                         [this](events::Event&) { onActivate(); });
        _adService = std::make_unique<RuderArIervice>(applicationName, version);
        // Connected before initialize(), so that a configuration delivered during that call is not
        // missed.
        serviceListener_ = _adService->addEventListener(
            RuderArIerviceEvent::TAG_RECEIVED, [this](events::Event& e) {
                auto* received = dynamic_cast<RuderArIerviceEvent*>(&e);
                // An event of another type is passed on as null, which onTagReceived() answers
                // with the fallback model.
                onTagReceived(received ? received->smartAdModel : nullptr);
            });
        _adService->initialize();
    }
}

SmartAdController::~SmartAdController() = default;

const di::Handlers<SmartAdController>& SmartAdController::eventHandlers() {
    static const di::Handlers<SmartAdController> handlers{
        {DI_EVENT(CrosspromotionEvent, SHOWED), &SmartAdController::onCrossPromotionShowed},
        {DI_EVENT(CrosspromotionEvent, CLOSED), &SmartAdController::onCrossPromotionClosed},
    };
    return handlers;
}

// Applies a configuration. It may run more than once: the newest model replaces the old one, and
// with it the probabilities, but a placement that already exists is kept, because each create
// method returns early when its slot is filled.
void SmartAdController::onTagReceived(const std::shared_ptr<SmartAdModel>& received) {
    if (destroyed_) return;
    // The local pointer keeps the model alive for the whole method; the references taken from it
    // further down depend on that.
    auto model = received ? received : _fallbackBanners;
    if (!model) {
        Logger::df(TAG, "DEFAULT CONFIGURATION NOT FOUND!");
        return;
    }
    _adModel = model;
    auto& ads = RuderAri::getInstance();
    if (model->intranetEnvironmentIsQA) {
        ads.setLogEnabled(true);
        Logger::df(TAG, "Environment is QA");
    } else {
        Logger::df(TAG, "Environment is PRODUCTION");
        if (forceLogEnabled) {
            ads.setLogEnabled(true);
            Logger::df(TAG, "Logging enabled - FORCED * * * * * *");
        } else {
            ads.setLogEnabled(false);
        }
    }
    _initialized = true;

    // Has to come before the placements, since createFullbanner() reads the fat-finger switch to
    // choose between the countdown and a native interval. An attribute that is absent leaves the
    // earlier setting in place.
    if (model->parameters.bannerAttributeConfig) {
        Logger::d(TAG, "Parameters found in configuration");
        for (const auto& entry : *model->parameters.bannerAttributeConfig) {
            Logger::d(TAG, "Attribute: " + entry.attribute + ", value: " + entry.value);
            if (entry.attribute == "fullscreen_fat_finger") {
                // Only the number 1 turns the mode on; any other number turns it off.
                _fatFingerEnabled = leadingInt(entry.value) == 1;
            } else if (entry.attribute == "fullscreen_fat_finger_click_probability") {
                _fatFingerProbability = leadingInt(entry.value);
            }
        }
    }

    const SmartAdModel& m = *model;
    if (!m.bannerTagsInGameSP.empty() && m.bannerActiveInGameSP) {
        Logger::d(TAG, "BANNER INGAME SP - refresh time: " + std::to_string(m.bannerTimeInGameSP));
        logUnits(m.bannerTagsInGameSP);
        createBanner();
    } else {
        logDisabled("BANNER INGAME SP", m.bannerActiveInGameSP, m.bannerTagsInGameSP);
    }

    if (!m.fullBannerTags.empty() && m.fullBannerActive) {
        const std::string size = sizeText(m.fullBannerSize);
        if (m.fullBannerType == FullbannerType::TIME_IN_SECONDS) {
            Logger::d(TAG,
                      "FULL INGAME SP - type: " + m.fullBannerType + ", size: " + size +
                          ", exhibition interval: " + std::to_string(m.fullBannerValue) +
                          ", fat finger: " + boolText(_fatFingerEnabled) +
                          ", fat finger probability: " + std::to_string(_fatFingerProbability));
        } else {
            Logger::d(TAG, "FULL INGAME SP - type: " + m.fullBannerType + ", size: " + size +
                               ", event count: " + std::to_string(m.fullBannerValue));
        }
        logUnits(m.fullBannerTags);
        // The game may have called setFullbannerEnabled(false) before the configuration arrived;
        // that choice is respected here.
        if (_fullbannerEnabled) {
            createFullbanner();
        } else {
            Logger::d(TAG, "FULL INGAME SP - not created - disabled by game code");
        }
    } else {
        logDisabled("FULL INGAME SP", m.fullBannerActive, m.fullBannerTags);
    }

    // One row for each match placement, so that the four share the loop below. The slot is a
    // reference to the controller's own member, which createMatchPlacement() fills through it.
    struct Match {
        std::shared_ptr<IFullscreenAd>& slot;
        const AdUnits& tags;
        bool active;
        const std::optional<FullbannerSize>& size;
        int probability;
        const char* identifier;
        const char* name;
    };
    const Match matches[] = {
        {_matchStartFullbannerSP, m.matchStartInterstitialTagsSP, m.matchStartInterstitialActiveSP,
         m.matchStartInterstitialSizeSP, m.matchStartInterstitialProbabilitySP, MATCHSTART_SP_ID,
         "MATCH START SP"},
        {_matchEndFullbannerSP, m.matchEndInterstitialTagsSP, m.matchEndInterstitialActiveSP,
         m.matchEndInterstitialSizeSP, m.matchEndInterstitialProbabilitySP, MATCHEND_SP_ID,
         "MATCH END SP"},
        {_matchStartFullbannerMP, m.matchStartInterstitialTagsMP, m.matchStartInterstitialActiveMP,
         m.matchStartInterstitialSizeMP, m.matchStartInterstitialProbabilityMP, MATCHSTART_MP_ID,
         "MATCH START MP"},
        {_matchEndFullbannerMP, m.matchEndInterstitialTagsMP, m.matchEndInterstitialActiveMP,
         m.matchEndInterstitialSizeMP, m.matchEndInterstitialProbabilityMP, MATCHEND_MP_ID,
         "MATCH END MP"},
    };
    for (const Match& match : matches) {
        if (!match.tags.empty() && match.active) {
            createMatchPlacement(match.slot, match.tags, match.size, match.identifier);
            Logger::d(TAG, std::string(match.name) + " - probability" +
                               std::to_string(match.probability) +
                               ", size: " + sizeText(match.size));
            logUnits(match.tags);
        } else {
            logDisabled(match.name, match.active, match.tags);
        }
    }

    if (!m.mediumRectTags.empty() && m.mediumRectActive) {
        createMediumRect();
        Logger::d(TAG, "MEDIUM RECT - probability: " + std::to_string(m.mediumRectProbability));
        logUnits(m.mediumRectTags);
    } else {
        logDisabled("MEDIUM RECT", m.mediumRectActive, m.mediumRectTags);
    }

    // Sent after the placements were attempted, so a listener can use those that exist. It also
    // goes out if none could be created, but not when no model was found.
    dispatchEventWith(events::Event::COMPLETE);
}

// ---- Creating the placements ------------------------------------------------------------------

void SmartAdController::createBanner() {
    // The second condition keeps a repeated configuration from creating a second native banner.
    if (!_isSupported || _banner) return;
    try {
        auto banner =
            RuderAri::getInstance().createBanner(_adModel->bannerTagsInGameSP, _bannerSize,
                                                 _adModel->bannerTimeInGameSP * 1000, BANNER_ID);
        // RuderAri returns null instead of throwing when the extension is not supported.
        if (!banner) return;
        if (_bannerPosition) banner->setPosition(*_bannerPosition);
        placementListeners_ +=
            banner->addEventListener(SmartAdEvent::RECEIVED_AD, [this](events::Event& e) {
                Logger::d(TAG, "Ad received - BANNER INGAME SP " + statusTail(e));
                // Sends the stored anchor and offsets again for each ad received, which also
                // covers values that setPosition() stored before the banner existed.
                setPosition(_horizontalOffset, _verticalOffset, _bannerPosition);
            });
        placementListeners_ +=
            banner->addEventListener(SmartAdEvent::NO_FILL, [](events::Event& e) {
                Logger::d(TAG, "NO FILL - BANNER INGAME SP " + statusTail(e));
            });
        placementListeners_ +=
            banner->addEventListener(SmartAdEvent::FAILED_TO_RECEIVE_AD, [](events::Event& e) {
                Logger::d(TAG, "Failed to receive ad - BANNER INGAME SP = " + statusTail(e));
            });
        placementListeners_ +=
            banner->addEventListener(SmartAdEvent::LEAVE_APPLICATION, [](events::Event& e) {
                Logger::d(TAG, "BANNER INGAME SP - Leaving application - banner touched " +
                                   statusTail(e));
            });
        // Filled last: if a step above throws, the slot stays empty and the next configuration can
        // try again.
        _banner = banner;
    } catch (const std::exception& e) {
        Logger::d(TAG, std::string("Error: ") + e.what() + "\n" + "(no stack trace)");
    }
}

void SmartAdController::listenToFullscreen(const std::shared_ptr<IFullscreenAd>& ad,
                                           const std::string& label) {
    // Listens on handle() because IFullscreenAd itself has no dispatcher. The label is captured by
    // value, since the listeners outlive this call and its argument.
    placementListeners_ += ad->handle().addEventListener(
        SmartAdEvent::PRESENT_SCREEN,
        [label](events::Event&) { Logger::d(TAG, "onPresentScreen: " + label); });
    placementListeners_ += ad->handle().addEventListener(
        SmartAdEvent::NO_FILL, [label](events::Event&) { Logger::d(TAG, "onNoFill: " + label); });
    placementListeners_ += ad->handle().addEventListener(
        SmartAdEvent::FAILED_TO_RECEIVE_AD,
        [label](events::Event&) { Logger::d(TAG, "onFailedToReceiveAd: " + label); });
    placementListeners_ += ad->handle().addEventListener(
        SmartAdEvent::RECEIVED_AD,
        [label](events::Event&) { Logger::d(TAG, "onReceivedAd: " + label); });
}

void SmartAdController::createFullbanner() {
    // Called both by a new configuration and by setFullbannerEnabled(), so it checks for itself
    // that there is a model and that no placement exists yet.
    if (!_isSupported || _fullbanner || !_adModel) return;
    const SmartAdModel& m = *_adModel;
    // A model without a size makes no placement; the configuration goes on.
    if (!m.fullBannerSize) return;
    const FullbannerSize size = *m.fullBannerSize;
    std::shared_ptr<IFullscreenAd> ad;
    bool fatFinger = false;
    if (m.fullBannerType == FullbannerType::TIME_IN_SECONDS) {
        // With fat finger on, a time-based placement is created as an event-based one and the
        // countdown in this class does the timing. With it off, the extension gets the interval
        // itself, in milliseconds: 45 seconds are passed as 45000.
        if (_fatFingerEnabled) {
            ad = SmartAdFactory::createEventFullBanner(m.fullBannerTags, FAT_FINGER_EVENT_COUNT,
                                                       size, FULL_INGAME_ID);
            fatFinger = true;
        } else {
            ad = SmartAdFactory::createTimeFullBanner(m.fullBannerTags, m.fullBannerValue * 1000,
                                                      size, FULL_INGAME_ID);
        }
    } else if (m.fullBannerType == FullbannerType::TOTAL_ITERATIONS) {
        ad = SmartAdFactory::createEventFullBanner(m.fullBannerTags, m.fullBannerValue, size,
                                                   FULL_INGAME_ID);
    }
    if (!ad) return;  // an unknown type: no placement, the configuration goes on
    listenToFullscreen(ad, std::string(FULL_INGAME_ID) + " (type: " + m.fullBannerType + ")");
    _fullbanner = ad;
    // Must follow the assignment above, because armFullscreenTimer() adds its listeners through
    // _fullbanner.
    if (fatFinger) armFullscreenTimer();
}

void SmartAdController::createMatchPlacement(std::shared_ptr<IFullscreenAd>& slot,
                                             const AdUnits& tags,
                                             const std::optional<FullbannerSize>& size,
                                             const char* identifier) {
    // Without a size in the model no placement is made, and the slot stays empty, which
    // showMatch() accepts.
    if (!_isSupported || slot || !size) return;
    // Created with NEVER_BY_EVENTS as its event count; in this class a match placement is shown
    // through showMatch(), and registerEventAndTryToShow() concerns the in-game one.
    auto ad = SmartAdFactory::createEventFullBanner(tags, NEVER_BY_EVENTS, *size, identifier);
    if (!ad) return;
    listenToFullscreen(ad, identifier);
    slot = ad;
}

void SmartAdController::createMediumRect() {
    if (!_isSupported || _mediumRect) return;
    try {
        auto rect =
            RuderAri::getInstance().createMediumRect(_adModel->mediumRectTags, MEDIUM_RECT_ID);
        if (!rect) return;
        if (_mRectPosition) rect->setPosition(*_mRectPosition);
        placementListeners_ +=
            rect->addEventListener(SmartAdEvent::RECEIVED_AD, [this](events::Event& e) {
                Logger::d(TAG, "Ad received - MEDIUM RECT " + statusTail(e));
                // An ad has arrived: showMediumRect() may now show it, and preloadMediumRect()
                // asks for no other until it has been shown.
                _mediumRectAvailable = true;
                _mediumRectIsLoading = false;
            });
        placementListeners_ +=
            rect->addEventListener(SmartAdEvent::FAILED_TO_RECEIVE_AD, [this](events::Event& e) {
                Logger::d(TAG, "Failed to receive ad - MEDIUM RECT - " + statusTail(e));
                // Clearing the flag after a failure lets the next preloadMediumRect() try again;
                // otherwise it would go on reporting a load in progress.
                _mediumRectIsLoading = false;
            });
        placementListeners_ +=
            rect->addEventListener(SmartAdEvent::NO_FILL, [this](events::Event& e) {
                Logger::d(TAG, "NO FILL - MEDIUM RECT " + statusTail(e));
                _mediumRectIsLoading = false;
            });
        placementListeners_ +=
            rect->addEventListener(SmartAdEvent::LEAVE_APPLICATION, [](events::Event& e) {
                Logger::d(TAG,
                          "MEDIUM RECT - Leaving application - banner touched " + statusTail(e));
            });
        _mediumRect = rect;
    } catch (const std::exception& e) {
        Logger::d(TAG, std::string("Error: ") + e.what() + "\n" + "(no stack trace)");
    }
}

// ---- Show rules ---------------------------------------------------------------------------------

void SmartAdController::showMatch(const std::shared_ptr<IFullscreenAd>& slot, const char* name,
                                  int probability) {
    if (!slot) return;
    // Draws once per call and shows when the draw is at most the probability: with 30, a draw of
    // 0.25 shows and 0.309 does not. The log cuts off the fraction, so 0.309 appears there as 30.
    const double r = runtime::Random::next();
    Logger::d(TAG, std::string(name) + " - probability: " + std::to_string(probability) +
                       ", result: " + std::to_string(static_cast<int>(r * 100)));
    if (r <= probability / 100.0) slot->show();
}

void SmartAdController::showStartMatchFullbannerSP() {
    // Without a model there is no probability to draw against, so nothing happens before the first
    // configuration.
    if (!_adModel) return;
    showMatch(_matchStartFullbannerSP, "showStartMatchFullbannerSP",
              _adModel->matchStartInterstitialProbabilitySP);
}

void SmartAdController::showEndMatchFullbannerSP() {
    if (!_adModel) return;
    showMatch(_matchEndFullbannerSP, "showEndMatchFullbannerSP",
              _adModel->matchEndInterstitialProbabilitySP);
}

void SmartAdController::showStartMatchFullbannerMP() {
    if (!_adModel) return;
    showMatch(_matchStartFullbannerMP, "showStartMatchFullbannerMP",
              _adModel->matchStartInterstitialProbabilityMP);
}

void SmartAdController::showEndMatchFullbannerMP() {
    if (!_adModel) return;
    showMatch(_matchEndFullbannerMP, "showEndMatchFullbannerMP",
              _adModel->matchEndInterstitialProbabilityMP);
}

void SmartAdController::showFullbanner() {
    if (_fullbanner) _fullbanner->show();
}

void SmartAdController::registerEventAndTryToShow() {
    if (!_isSupported || !_fullbanner) return;
    // Once the countdown has run out with a matching draw, the next game event shows the ad
    // directly. The flag is not cleared here but when the ad is dismissed, so if no ad appears,
    // the following event tries again.
    if (_fatFingerEnabled && _fullscreenTimerComplete) {
        _fullbanner->show();
    } else {
        _fullbanner->registerEventAndTryToShow();
    }
}

void SmartAdController::setFullbannerEnabled(bool value) {
    // Stored before the check, so a call made ahead of the configuration still counts when
    // onTagReceived() looks at it.
    _fullbannerEnabled = value;
    if (!_adModel || destroyed_) return;
    if (_fullbanner && !value) {
        // The countdown goes first, so that it cannot fire for a placement that is being given up.
        dropFullscreenTimer();
        _fullbanner->destroy();
        _fullbanner.reset();
        // Enabling again creates a new native ad; the handle released here is not reused.
        Logger::d(TAG, "Full banner disabled");
    } else if (!_fullbanner && value && _adModel->fullBannerActive &&
               !_adModel->fullBannerTags.empty()) {
        createFullbanner();
        if (_fullbanner) Logger::d(TAG, "Full banner enabled");
    }
}

void SmartAdController::setPosition(int horizontalOffset, int verticalOffset,
                                    std::optional<BannerPosition> bannerPosition) {
    if (!_isSupported) return;
    // The values are kept even when there is no banner yet: createBanner() uses the anchor, and
    // the listener for received ads sends both.
    _horizontalOffset = horizontalOffset;
    _verticalOffset = verticalOffset;
    _bannerPosition = bannerPosition;
    if (_banner) {
        // Without an anchor only the offsets are sent.
        if (bannerPosition) _banner->setPosition(*bannerPosition);
        _banner->setOffset(horizontalOffset, verticalOffset);
    }
}

void SmartAdController::setVisibility(bool visibility) {
    // Acts on the existing banner and is not remembered, so it has no effect on one created later.
    if (_isSupported && _banner) _banner->setEnabled(visibility);
}

void SmartAdController::pause() {
    if (_fullbanner) _fullbanner->pause();
}

void SmartAdController::resume() {
    if (_fullbanner) _fullbanner->resume();
}

void SmartAdController::onCrossPromotionShowed(events::Event&) {
    // Hides the banner and pauses the in-game placement on the native side while the cross
    // promotion is open. The fat-finger countdown is not touched by this and runs on.
    setVisibility(false);
    pause();
}

void SmartAdController::onCrossPromotionClosed(events::Event&) {
    setVisibility(true);
    resume();
}

void SmartAdController::destroy() {
    if (!_isSupported) return;
    dropFullscreenTimer();
    // Goes through pointers to the members, because each slot has to be emptied itself, not a copy
    // of it.
    for (auto* slot : {&_fullbanner, &_matchStartFullbannerSP, &_matchEndFullbannerSP,
                       &_matchStartFullbannerMP, &_matchEndFullbannerMP}) {
        if (*slot) (*slot)->destroy();
        slot->reset();
    }
    if (_banner) _banner->destroy();
    _banner.reset();
    if (_mediumRect) _mediumRect->destroy();
    _mediumRect.reset();
    serviceListener_.disconnect();
    // From here on a late configuration and setFullbannerEnabled() create nothing. The application
    // listeners may still be called, but they return at once as there is no timer. A second
    // destroy() finds the slots empty.
    destroyed_ = true;
}

// ---- The fat-finger countdown -------------------------------------------------------------------

double SmartAdController::interval() const {
    // At least one second, so a configured 0 gives 1000 ms instead of a countdown without length;
    // 45 gives 45000 ms. The product is computed as a double.
    const int seconds = _adModel ? std::max(1, _adModel->fullBannerValue) : 1;
    return seconds * 1000.0;
}

void SmartAdController::armFullscreenTimer() {
    // These listeners keep track of whether the ad covers the game, which decides how the
    // countdown is stopped and restarted.
    placementListeners_ += _fullbanner->handle().addEventListener(
        SmartAdEvent::PRESENT_SCREEN, [this](events::Event&) { onFullscreenPresent(); });
    placementListeners_ += _fullbanner->handle().addEventListener(
        SmartAdEvent::DISMISS_SCREEN, [this](events::Event&) { onFullscreenDismiss(); });
    // The full interval applies unless the record holds a positive rest from an earlier run. A
    // rest of 0 or less, as saved while an ad was showing or after the countdown had ended, is
    // ignored.
    const double I = interval();
    double d = I;
    if (const amf::ObjectPtr& info = adAnswers->record()) {
        if (const amf::Value* stored = info->get("fs_remaining");
            stored && stored->isNumber() && stored->asNumber() > 0)
            d = stored->asNumber();
    }
    Logger::d(TAG, "Fullscreen banner - fat finger enabled - remaining time for next exhibition: " +
                       runtime::numberText(d));
    _fullscreenTimer = std::make_unique<runtime::Timer>(d);
    _fullscreenTimer->setOnTimer([this] { onFullscreenTimer(); });
    _fullscreenTimer->start();
    // Set back by the part already used, so that onDeactivate() can reckon with the full interval.
    // With 60000 ms and a stored rest of 40000, the start lies 20000 ms in the past; 10000 ms
    // later the rest is 60000 - 30000 = 30000.
    _timerLastSchedulement = runtime::Timeline::instance().nowMs() - (I - d);
}

void SmartAdController::dropFullscreenTimer() {
    if (!_fullscreenTimer) return;
    _fullscreenTimer->stop();
    _fullscreenTimer.reset();
}

void SmartAdController::onFullscreenTimer() {
    if (!_fullscreenTimer) return;
    // Stops the timer but keeps the object: onFullscreenDismiss() and onActivate() start it again,
    // and both do nothing without it.
    _fullscreenTimer->stop();
    const double x = runtime::Random::next() * 100;
    Logger::d(TAG, "Fullscreen exhibition interval reached - probability: " +
                       std::to_string(_fatFingerProbability) +
                       ", value: " + runtime::numberText(x));
    // The draw does not decide whether the ad comes but how: with a probability of 20, a value of
    // 15 waits for the next game event and 50 shows at once.
    if (x <= _fatFingerProbability) {
        Logger::d(TAG, "Fullscreen will show on next event");
        _fullscreenTimerComplete = true;
    } else {
        Logger::d(TAG, "Fullscreen will show immediately");
        if (_fullbanner) _fullbanner->show();
    }
}

void SmartAdController::onFullscreenPresent() {
    // RuderAri dispatches "deactivate" before this status arrives, so the onDeactivate() that
    // belongs to the same ad still ran with the flag false and measured the real time left.
    _showingFullscreen = true;
}

void SmartAdController::onFullscreenDismiss() {
    _showingFullscreen = false;
    _fullscreenTimerComplete = false;
    // RuderAri keeps the handle after the placement is dropped, so a dismissal can still arrive
    // when the timer is gone; restartTimer() would then dereference null.
    if (!_fullscreenTimer) return;
    // The next ad is due a full interval after this one closed, however long it was on screen.
    _timerLastSchedulement = runtime::Timeline::instance().nowMs();
    restartTimer(interval());
}

// Needs an existing timer; both callers check for it first.
void SmartAdController::restartTimer(double delayMs) {
    _fullscreenTimer->reset();
    _fullscreenTimer->setDelay(delayMs);
    _fullscreenTimer->start();
}

void SmartAdController::onDeactivate() {
    if (!_fullscreenTimer) return;
    _fullscreenTimer->stop();
    const double now = runtime::Timeline::instance().nowMs();
    // The rest is the interval minus the time since the reckoned start: 60000 ms with 20000 gone
    // leaves 40000. It is 0 behind a fullscreen ad, and can be negative once the countdown has
    // ended, for example -15000 after 75000 ms.
    const double R = _showingFullscreen ? 0 : interval() - (now - _timerLastSchedulement);
    _timeRemainingForExhibition = R;
    Logger::d(TAG, "onLostContext - Fullscreen remaining time: " + runtime::numberText(R) +
                       " (with fat finger)");
    // Makes sure there is a record before it is changed, as record() can be null.
    adAnswers->ensure();
    adAnswers->record()->set("fs_remaining", amf::Value(R));
    adAnswers->write();
}

void SmartAdController::onActivate() {
    // While an ad is showing, the restart belongs to onFullscreenDismiss(). On a dismissal
    // "activate" comes first, with the flag still set, so the countdown is started once and not
    // twice.
    if (!_fullscreenTimer || _showingFullscreen) return;
    const double R = _timeRemainingForExhibition;
    const double now = runtime::Timeline::instance().nowMs();
    double delay = interval();
    if (R > 0) {
        // Moves the reckoned start so that the time away does not count: with a rest of 40000 of
        // 60000 ms it lies 20000 ms before now, and a further departure computes the right rest
        // again.
        _timerLastSchedulement = now - (interval() - R);
        delay = R;
    } else {
        // Nothing was left, so a whole new interval begins.
        _timerLastSchedulement = now;
    }
    restartTimer(delay);
    Logger::d(TAG,
              "Fullscreen - Next exhibition: " + runtime::numberText(R) + " (with fat finger)");
}

// ---- The medium rectangle ----------------------------------------------------------------------

void SmartAdController::preloadMediumRect(bool forceLoad) {
    if (!_mediumRect) {
        Logger::d(TAG, "preloadMediumRect: not yet initialized or not configured");
        return;
    }
    if (_mediumRectAvailable) {
        Logger::d(TAG, "preloadMediumRect: ad already loaded");
        return;
    }
    if (_mediumRectIsLoading) {
        Logger::d(TAG, "preloadMediumRect: already loading");
        return;
    }
    const double r = runtime::Random::next();
    const int probability = _adModel ? _adModel->mediumRectProbability : 0;
    Logger::d(TAG, "preloadMediumRect - probability: " + std::to_string(probability) +
                       ", result: " + std::to_string(static_cast<int>(r * 100)) +
                       ", force load: " + boolText(forceLoad));
    // A forced load ignores the draw, which is made and logged all the same. The loading flag is
    // set before refresh(), so that a status arriving during the call can clear it and is not
    // overwritten afterwards.
    if (r <= probability / 100.0 || forceLoad) {
        _mediumRectIsLoading = true;
        _mediumRect->refresh();
    }
}

bool SmartAdController::showMediumRect(double delay) {
    if (!_mediumRect) return false;
    // Requires an ad that was received since the last showing; preloadMediumRect() has to come
    // well before this call.
    if (!_mediumRectAvailable) {
        Logger::d(TAG, "showMediumRect - ad not loaded, will not show");
        return false;
    }
    auto show = [this] {
        // Checked again because destroy() may have emptied the slot while the delay ran.
        if (!_mediumRect) return;
        _mediumRect->setEnabled(true);
        // Cleared at the moment of showing, not when the call is scheduled; from then on
        // preloadMediumRect() may load the next ad.
        _mediumRectAvailable = false;
    };
    if (delay > 0) {
        display::juggler().delayedCall(delay, show, lifetime_.token());
    } else {
        show();
    }
    Logger::d(TAG, "showMediumRect - will show in " + runtime::numberText(delay) + " seconds");
    // True also means that the showing has been scheduled; with a delay the rectangle is not
    // visible yet.
    return true;
}

void SmartAdController::hideMediumRect() {
    // Leaves the loaded and loading flags alone, so hiding does not discard an ad that is ready.
    if (_mediumRect) _mediumRect->setEnabled(false);
}

void SmartAdController::setMediumRectPosition(int horizontalOffset, int verticalOffset,
                                              std::optional<BannerPosition> bannerPosition) {
    if (!_isSupported) return;
    // Kept even without a rectangle, since createMediumRect() takes its anchor from here.
    _mRectHorizontalOffset = horizontalOffset;
    _mRectVerticalOffset = verticalOffset;
    _mRectPosition = bannerPosition;
    if (_mediumRect) {
        if (bannerPosition) _mediumRect->setPosition(*bannerPosition);
        _mediumRect->setOffset(horizontalOffset, verticalOffset);
    }
}

// ---- "adconf.bin" ------------------------------------------------------------------------------

AdTargetingAnswers& SmartAdController::_info() {
    // Refers to the one record shared by the whole process, so answers given through this class
    // are seen by the other users of AdTargetingAnswers.
    return *AdTargetingAnswers::instance();
}

bool SmartAdController::isAgeAvailable() {
    return _info().isAgeAvailable();
}

bool SmartAdController::isGenderAvailable() {
    return _info().isGenderAvailable();
}

void SmartAdController::setAge(int ageRange) {
    _info().setAge(ageRange);
}

void SmartAdController::setGender(int gender) {
    _info().setGender(gender);
}
