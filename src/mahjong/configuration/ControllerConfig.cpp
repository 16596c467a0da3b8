#include "mahjong/configuration/ControllerConfig.h"

#include <memory>

#include "mahjong/controller/ScreenNavigationController.h"
#include "mahjong/controller/SoundController.h"

ControllerConfig::ControllerConfig() {
    beans.add(std::make_shared<ScreenNavigationController>());
    beans.add(std::make_shared<SoundController>())
        .inject(&SoundController::playerInfo, "playerInfo");
}
