#include "mahjong/configuration/ControllerConfig.h"

#include <memory>

#include "mahjong/controller/KeyboardController.h"
#include "mahjong/controller/ScreenNavigationController.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"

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
    beans.add(std::make_shared<SoundController>())
        .inject(&SoundController::playerInfo, "playerInfo");
}
