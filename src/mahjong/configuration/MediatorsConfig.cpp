#include "mahjong/configuration/MediatorsConfig.h"

#include <memory>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/mediator/BackgroundMediator.h"
#include "mahjong/mediator/HomeMediator.h"
#include "mahjong/mediator/MenuMediator.h"
#include "mahjong/mediator/ShufflePopupMediator.h"
#include "mahjong/mediator/WinGameMediator.h"
#include "mahjong/mediator/ZoomTutorialMediator.h"
#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/HomeView.h"
#include "mahjong/view/MenuView.h"
#include "mahjong/view/ShufflePopupView.h"
#include "mahjong/view/WinGameView.h"
#include "mahjong/view/ZoomTutorialView.h"
#include "mobile/crosspromotion/Crosspromotion.h"

// Each mediator is listed here, in screen order, as its screen is built; every one gets the
// shared dispatcher through BaseMediator::eventDispatcher() and serves exactly one view class.
MediatorsConfig::MediatorsConfig() {
    beans.add(std::make_shared<HomeMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&HomeMediator::crosspromotion)
        .inject(&HomeMediator::mahjongGame)
        .inject(&HomeMediator::matchConfig)
        .inject(&HomeMediator::soundController)
        .inject(&HomeMediator::playerInfo, "playerInfo")
        .inject(&HomeMediator::savedGame, "savedGame")
        .views(&HomeMediator::viewAdded, &HomeMediator::viewRemoved);
    beans.add(std::make_shared<BackgroundMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&BackgroundMediator::playerInfo, "playerInfo")
        .views(&BackgroundMediator::onViewAdded, &BackgroundMediator::onViewRemoved);
    beans.add(std::make_shared<MenuMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&MenuMediator::mahjong)
        .inject(&MenuMediator::matchConfig)
        .inject(&MenuMediator::soundController)
        .inject(&MenuMediator::playerInfo, "playerInfo")
        .views(&MenuMediator::viewAdded, &MenuMediator::viewRemoved);
    // The ad controller and the ad mediator join this bean once the ads component is wired.
    beans.add(std::make_shared<WinGameMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&WinGameMediator::mahjong)
        .inject(&WinGameMediator::matchConfig)
        .inject(&WinGameMediator::soundController)
        .inject(&WinGameMediator::levelProvider, "levelProvider")
        .inject(&WinGameMediator::playerInfo, "playerInfo")
        .views(&WinGameMediator::viewAdded, &WinGameMediator::viewRemoved);
    beans.add(std::make_shared<ShufflePopupMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&ShufflePopupMediator::mahjong)
        .inject(&ShufflePopupMediator::soundController)
        .views(&ShufflePopupMediator::viewAdded, &ShufflePopupMediator::viewRemoved);
    beans.add(std::make_shared<ZoomTutorialMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&ZoomTutorialMediator::playerInfo, "playerInfo")
        .views(&ZoomTutorialMediator::viewAdded, &ZoomTutorialMediator::viewRemoved);
}
