#include "mahjong/configuration/MediatorsConfig.h"

#include <memory>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/mediator/BackgroundMediator.h"
#include "mahjong/mediator/GameMediator.h"
#include "mahjong/mediator/GameTimerMediator.h"
#include "mahjong/mediator/HomeMediator.h"
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/PlayerInfo.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/HomeView.h"
#include "mahjong/view/game/GameTimerView.h"
#include "mahjong/view/game/GameView.h"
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
    beans.add(std::make_shared<GameMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&GameMediator::mahjong)
        .inject(&GameMediator::matchConfig)
        .inject(&GameMediator::gameTimerModel)
        .inject(&GameMediator::soundController)
        .inject(&GameMediator::savedGame, "savedGame")
        .inject(&GameMediator::playerInfo, "playerInfo")
        .views(&GameMediator::viewAdded, &GameMediator::viewRemoved);
    beans.add(std::make_shared<GameTimerMediator>())
        .dispatcher(BaseMediator::eventDispatcher())
        .inject(&GameTimerMediator::matchConfig)
        .inject(&GameTimerMediator::gameTimerModel)
        .inject(&GameTimerMediator::mahjong)
        .inject(&GameTimerMediator::levelProvider, "levelProvider")
        .views(&GameTimerMediator::viewAdded, &GameTimerMediator::viewRemoved);
}
