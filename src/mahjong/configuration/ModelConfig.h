#pragma once

#include <memory>

#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "platform/di/BeanList.h"

/// The beans of the game model: the chosen match, the match controller, the key-value store,
/// the three stores registered by id, the time bar, the combo and the screen state.
class ModelConfig {
public:
    /// The three stores the model is built on; normally their single instances.
    struct Stores {
        std::shared_ptr<LocalFilePlayerInfo> playerInfo;
        std::shared_ptr<EmbeddedLevelProvider> levelProvider;
        std::shared_ptr<LocalFileSavedGame> savedGame;

        static Stores singletons();
    };

    static constexpr const char* STORE_NAME = "pelorika.mahjong";

    di::BeanList beans;

    ModelConfig();
    explicit ModelConfig(const Stores& stores);

private:
    explicit ModelConfig(const Stores* given);
};
