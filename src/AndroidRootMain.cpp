/*
 * Adds the game-service controllers to the root's beans while the root is being constructed. The
 * list comes from a static function, so it can also be built without a root. Only
 * GoogleGamesController asks for an injected bean and a postConstruct call.
 */
#include "AndroidRootMain.h"

#include <memory>

#include "mahjong/controller/GameCenterController.h"
#include "mahjong/controller/GoogleGamesController.h"
#include "mahjong/controller/MoreGamesController.h"

AndroidRootMain::AndroidRootMain() {
    beans_.append(gameServiceBeans());
}

di::BeanList AndroidRootMain::gameServiceBeans() {
    di::BeanList beans;
    beans.add(std::make_shared<GameCenterController>());
    beans.add(std::make_shared<MoreGamesController>());
    beans.add(std::make_shared<GoogleGamesController>())
        .inject(&GoogleGamesController::playerInfo, "playerInfo")
        .postConstruct(&GoogleGamesController::postConstruct);
    return beans;
}
