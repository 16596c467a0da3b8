#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "mahjong/assets/GameAssetRegistry.h"
#include "mobile/crosspromotion/Campain.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"

class SharedObjectStore;
class CampainLoader;
namespace display {
class Event;
}

/// The maker's cross-promotion: at every start it asks the campaign service for the campaign
/// of this application and language and keeps it, with its picture, in the store
/// "com.nuvaro.crosspromotion". Each home visit may then show the picture over the whole
/// screen; a tap on it opens the campaign's link. The showing and the closing are announced on
/// the bus, so the banner can make way. The service hosts are the settings
/// "crosspromotionHost" and (in test mode) "crosspromotionTestHost"; without one no campaign
/// is asked for, and the stored one keeps working.
class Crosspromotion : public events::EventDispatcher {
public:
    static constexpr const char* kStoreName = "com.nuvaro.crosspromotion";
    static constexpr const char* kPath = "/site/crosspromotion/getCampaign";
    static constexpr double kRetrySeconds = 10;
    static constexpr double kSlideSeconds = 0.5;
    static constexpr double kDayMs = 86400000.0;

    /// Where the panel goes: the layer above everything the game draws, and the source of the
    /// hardware keys. Unset, it is the running app's stage and native key source.
    struct NativeStage {
        std::shared_ptr<display::DisplayObjectContainer> layer;
        events::EventDispatcher* keys = nullptr;
    };
    static inline std::function<NativeStage()> nativeStageSource;

    Crosspromotion(std::string appName, std::string lang, bool testMode = false);
    ~Crosspromotion() override;
    Crosspromotion(const Crosspromotion&) = delete;
    Crosspromotion& operator=(const Crosspromotion&) = delete;

    /// The application bus; unwired, the events go out on the component itself.
    std::shared_ptr<events::EventDispatcher> dispatcher;
    /// Where the popup's close button is found; a popup built alone uses the process-wide one.
    std::shared_ptr<GameAssetRegistry> assets = GameAssetRegistry::instance();

    /// Sends the campaign request.
    void loadCampain();
    /// Shows the campaign's picture when it is due and has showings left.
    virtual void showPromotion();
    /// Closes the picture; "promo_closed" follows when it was shown.
    virtual void hidePromotion();

    const std::string& appName() const { return appName_; }
    const std::string& lang() const { return lang_; }
    bool testMode() const { return testMode_; }

    /// The held campaign.
    const Campain& campain() const { return campain_; }
    bool hasPicture() const { return picture_ != nullptr; }
    /// From the start of the slide-in to the start of the slide-out.
    bool isShown() const { return shown_; }
    /// The panel's parts, once built: the dark layer, the sliding container, the picture and
    /// the close button.
    const std::shared_ptr<display::Sprite>& background() const { return background_; }
    const std::shared_ptr<display::Sprite>& container() const { return container_; }
    const std::shared_ptr<display::Image>& pictureImage() const { return pictureImage_; }
    const std::shared_ptr<display::Image>& closeButton() const { return closeButton_; }

private:
    void onReply(const std::string& body);
    void loadPicture();
    void buildPanel(double width, double height);
    void installHandling(const NativeStage& stage);
    void removeHandling();
    void onPanelTouch(events::Event& event);
    void onKey(events::Event& event);
    void showDebugPanel(const NativeStage& stage);
    void send(const char* type);
    static void log(const std::string& message);
    NativeStage nativeStage() const;

    std::string appName_;
    std::string lang_;
    bool testMode_;
    std::unique_ptr<SharedObjectStore> store_;
    Campain campain_;
    std::shared_ptr<display::Texture> picture_;
    bool pictureChanged_ = false;
    std::shared_ptr<CampainLoader> loader_;

    std::shared_ptr<display::DisplayObjectContainer> layer_;
    runtime::Connections handling_;  // the panel's key and touch listeners while it shows
    std::shared_ptr<display::Sprite> background_;
    std::shared_ptr<display::Sprite> container_;
    std::shared_ptr<display::Image> pictureImage_;
    std::shared_ptr<display::Image> closeButton_;
    double panelHeight_ = 0;
    std::uint64_t removeCall_ = 0;
    bool shown_ = false;
    runtime::Lifetime lifetime_;  // for replies, loaders and delayed calls
};
