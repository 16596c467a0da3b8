#include "mahjong/configuration/ModelConfig.h"

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/model/ScreenState.h"
#include "mahjong/model/game/GameCombo.h"
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mobile/sharedObject/SharedObjectStore.h"

namespace {

// The singletons live for the whole process; the bean list only refers to them.
template <class T>
std::shared_ptr<T> unowned(T& instance) {
    return std::shared_ptr<T>(&instance, [](T*) {});
}

}  // namespace

ModelConfig::Stores ModelConfig::Stores::singletons() {
    return {unowned(LocalFilePlayerInfo::instance()), unowned(EmbeddedLevelProvider::instance()),
            LocalFileSavedGame::instance()};
}

ModelConfig::ModelConfig() : ModelConfig(nullptr) {}

ModelConfig::ModelConfig(const Stores& stores) : ModelConfig(&stores) {}

ModelConfig::ModelConfig(const Stores* given) {
    beans.add(std::make_shared<MatchConfig>());
    beans.add(std::make_shared<MahjongGame>())
        .dispatcher(&MahjongGame::dispatcher)
        .inject(&MahjongGame::gameCombo)
        .inject(&MahjongGame::gameTimerModel)
        .inject(&MahjongGame::levelProvider, "levelProvider")
        .inject(&MahjongGame::playerInfo, "playerInfo")
        .inject(&MahjongGame::savedGame, "savedGame");
    beans.add(std::make_shared<SharedObjectStore>(STORE_NAME));
    // The first touch of the single stores creates them, here in the order of the list: the
    // level provider loads its levels only now.
    const Stores stores = given ? *given : Stores::singletons();
    beans.add(stores.playerInfo, "playerInfo")
        .reachableAs<PlayerInfo>()
        .dispatcher(&LocalFilePlayerInfo::dispatcher)
        .inject(&LocalFilePlayerInfo::levelProvider, "levelProvider")
        .postConstruct(&LocalFilePlayerInfo::postConstruct);
    beans.add(stores.levelProvider, "levelProvider").reachableAs<LevelProvider>();
    beans.add(stores.savedGame, "savedGame")
        .inject(&LocalFileSavedGame::levelProvider, "levelProvider")
        .postConstruct(&LocalFileSavedGame::postConstruct);
    beans.add(std::make_shared<GameTimerModel>())
        .dispatcher(&GameTimerModel::dispatcher)
        .inject(&GameTimerModel::savedGame, "savedGame")
        .inject(&GameTimerModel::screenState);
    beans.add(std::make_shared<GameCombo>())
        .dispatcher(&GameCombo::dispatcher)
        .inject(&GameCombo::soundController)
        .inject(&GameCombo::savedGame, "savedGame");
    // What is on screen: navigation writes it, the time bar and the ad components read it.
    beans.add(std::make_shared<ScreenState>());
}
