#pragma once

#include <memory>
#include <string>
#include <vector>

#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "mahjong/view/ViewFixture.h"
#include "platform/events/EventDispatcher.h"
#include "support/AssetRegistry.h"
#include "support/CountedLevelProvider.h"
#include "support/FreshStores.h"
#include "support/TestSupport.h"

namespace testsupport {

/// The pictures of the difficulty and level screens, at the sizes of their art.
inline std::vector<FakeTexture> levelScreenTextures() {
    return {{"Txt_SelectDifficulty", 220, 34}, {"Txt_BtEasy", 60, 24},
            {"Txt_BtMedium", 90, 24},          {"Txt_BtHard", 60, 24},
            {"Txt_NewLevels", 90, 22},         {"Txt_DifficultyEasy", 80, 32},
            {"Txt_DifficultyMedium", 110, 32}, {"Txt_DifficultyHard", 80, 32},
            {"Level_BtEasy01", 130, 160},      {"Level_BtMedium01", 130, 160},
            {"Level_BtHard01", 130, 160},      {"Level_BtEasy02", 53, 53},
            {"Level_BtMedium02", 53, 53},      {"Level_BtHard02", 53, 53},
            {"Level_BtLocked", 53, 53},        {"Level_Star", 12, 12},
            {"Level_StarBig", 26, 26},         {"Level_Unlocked", 26, 26},
            {"Level_Page01", 10, 10},          {"Level_Page02", 10, 10},
            {"Level_Bt_Left", 34, 46},         {"Level_Bt_Right", 34, 46},
            {"Level_Bt_Voltar", 46, 40}};
}

/// The views' fixture with the level screens' pictures and a fresh player store in a fresh
/// storage directory, over its own kept levels.
class LevelScreensFixture : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        for (const auto& t : levelScreenTextures()) {
            // Sizes are doubled into pixels, so the 53 x 53 tile becomes a 106 x 106 texture while
            // a view still measures it as 53.
            testsupport::AssetRegistry::addTexture(
                *GameAssets::assetManager(), t.name,
                display::Texture::solid(int(t.width * 2), int(t.height * 2), 0x808080FF));
        }
        playerInfo = testsupport::FreshStores::playerInfo();
        // The dispatcher and the level provider are assigned before postConstruct, so both are in
        // place when it runs.
        playerInfo->dispatcher = bus;
        playerInfo->levelProvider = levels;
        playerInfo->postConstruct();
    }

    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    // As a member, the storage directory exists before SetUp creates the player record, and it is
    // destroyed after the fixture's own reference to that record.
    TempStorage storage;
    ConsoleCapture console;
    std::shared_ptr<CountedLevelProvider> levels = std::make_shared<CountedLevelProvider>();
    std::shared_ptr<LocalFilePlayerInfo> playerInfo;
};

}  // namespace testsupport
