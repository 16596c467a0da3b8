#include "mahjong/configuration/ControllerConfig.h"

#include <memory>

#include "App.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/controller/KeyboardController.h"
#include "mahjong/controller/ScreenNavigationController.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/util/Utils.h"
#include "mobile/ads/controller/SmartAdController.h"
#include "mobile/crosspromotion/Crosspromotion.h"

ControllerConfig::ControllerConfig(display::EventDispatcher* keySource) {
    using Navigation = ScreenNavigationController;
    beans.add(std::make_shared<Navigation>())
        .dispatcher(&Navigation::dispatcher)
        .inject(&Navigation::viewManager)
        .inject(&Navigation::matchConfig)
        .inject(&Navigation::keyboardController)
        .inject(&Navigation::mahjongScreens)
        .inject(&Navigation::playerInfo, "playerInfo");
    beans.add(std::make_shared<KeyboardController>(keySource))
        .dispatcher(&KeyboardController::dispatcher)
        .postConstruct(&KeyboardController::postConstruct);
    auto sound = std::make_shared<SoundController>();
    // Sounds are found in the asset registry at the moment they play: the effects arrive
    // after the controller is built, and a registry made anew is picked up.
    sound->getSound = [](const std::string& name) -> std::shared_ptr<sound::SoundAsset> {
        return GameAssets::assetManager ? GameAssets::assetManager->getSound(name) : nullptr;
    };
    beans.add(sound).inject(&SoundController::playerInfo, "playerInfo");
    beans
        .add(std::make_shared<Crosspromotion>(App::config.pelorikaAppName,
                                              Utils::getDeviceLanguage(), false))
        .dispatcher(&Crosspromotion::dispatcher);
    // Stand-in for the ad placement controller: without the ads extension nothing shows.
    beans.add(std::make_shared<SmartAdController>());
}
