#pragma once

#include <memory>

#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"

namespace testsupport {

/// Stores of their own, apart from the program's single ones, over the private storage as it
/// stands: a test reopens the files as the next start of the app would.
struct FreshStores {
    static std::shared_ptr<LocalFilePlayerInfo> playerInfo() {
        return std::shared_ptr<LocalFilePlayerInfo>(
            new LocalFilePlayerInfo(LocalFilePlayerInfo::Token{}));
    }
    static std::shared_ptr<LocalFileSavedGame> savedGame() {
        return std::shared_ptr<LocalFileSavedGame>(
            new LocalFileSavedGame(LocalFileSavedGame::Token{}));
    }
};

}  // namespace testsupport
