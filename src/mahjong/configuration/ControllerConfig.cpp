#include "mahjong/configuration/ControllerConfig.h"

#include <memory>

#include "App.h"
#include "mahjong/assets/GameAssetRegistry.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/controller/KeyboardController.h"
#include "mahjong/controller/ScreenNavigationController.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/util/Utils.h"
#include "mobile/ads/controller/AdTargetingAnswers.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/crosspromotion/Crosspromotion.h"
#include "mobile/util/DeviceInfo.h"

ControllerConfig::ControllerConfig(events::EventDispatcher* keySource) {
    using Navigation = ScreenNavigationController;
    beans.add(std::make_shared<Navigation>())
        .dispatcher(&Navigation::dispatcher)
        .inject(&Navigation::viewManager)
        .inject(&Navigation::matchConfig)
        .inject(&Navigation::keyboardController)
        .inject(&Navigation::mahjongScreens)
        .inject(&Navigation::playerInfo, "playerInfo")
        .inject(&Navigation::screenState);
    beans.add(std::make_shared<KeyboardController>(keySource))
        .dispatcher(&KeyboardController::dispatcher)
        .postConstruct(&KeyboardController::postConstruct);
    // The asset registry that GameAssets::create() fills and the components look up.
    const auto assets = GameAssetRegistry::instance();
    beans.add(assets);
    auto sound = std::make_shared<SoundController>();
    // Sounds are found in the asset registry at the moment they play: the effects arrive
    // after the controller is built, and a registry made anew is picked up.
    sound->getSound = [assets](const std::string& name) -> std::shared_ptr<sound::SoundAsset> {
        return assets->manager ? assets->manager->getSound(name) : nullptr;
    };
    beans.add(sound).inject(&SoundController::playerInfo, "playerInfo");
    beans
        .add(std::make_shared<Crosspromotion>(App::config.pelorikaAppName,
                                              Utils::getDeviceLanguage(), false))
        .dispatcher(&Crosspromotion::dispatcher)
        .inject(&Crosspromotion::assets);

    // The ads: the activate and deactivate notifications arrive where the keys do.
    if (keySource) RuderAri::setApplication(keySource);
    const bool bigScreen = DeviceInfo::isTablet() || DeviceInfo::isIpad();
    // The player's targeting answers: the placement controller, the age and gender questions
    // and the end-of-match popup share the one record of the run.
    beans.add(AdTargetingAnswers::instance());
    beans
        .add(std::make_shared<SmartAdController>(
            App::config.pelorikaAppName, fallbackAdModel(),
            bigScreen ? AdSize::IAB_LEADERBOARD : AdSize::BANNER, BannerPosition::BOTTOM_CENTER))
        .inject(&SmartAdController::adAnswers);
}

std::shared_ptr<SmartAdModel> ControllerConfig::fallbackAdModel() {
    const Config& config = App::config;
    auto model = std::make_shared<SmartAdModel>();
    model->bannerTagsInGameSP = config.admobBannerTags;
    model->setBannerTimeInGameSP(60);
    const bool iOS = DeviceInfo::isIOS();
    const FullbannerSize size =
        iOS ? FullbannerSize::SIZE_300x250_STRETCHED : FullbannerSize::INTERSTITIAL;
    const auto& tags = iOS ? config.admobFullscreenTags : config.admobInterstitialTags;
    model->matchStartInterstitialSizeSP = size;
    model->matchStartInterstitialTagsSP = tags;
    model->matchEndInterstitialSizeSP = size;
    model->matchEndInterstitialTagsSP = tags;
    model->matchStartInterstitialBlockingProbabilitySP = 0;
    model->matchStartInterstitialBlockingTimeSP = 0;
    model->matchEndInterstitialBlockingProbabilitySP = 0;
    model->matchEndInterstitialBlockingTimeSP = 0;
    return model;
}
