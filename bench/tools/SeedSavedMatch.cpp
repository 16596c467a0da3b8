// Leaves a saved match in the private storage, so that the next start of the game resumes it:
// the process benchmark starts the game on a running match this way. The folder is the one the
// game itself would use (XDG_DATA_HOME picks it), or the one given as the only argument.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "mahjong/model/game/GameState.h"
#include "mahjong/model/game/MahjongBoard.h"
#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "platform/runtime/Storage.h"
#include "support/PlatformState.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: seed_saved_match [FOLDER]\n");
        return 2;
    }
    if (argc == 2) testsupport::PlatformState::setStorageDirectory(argv[1]);
    constexpr int kDifficulty = 1;
    constexpr int kLevel = 2;  // below the zoom tutorial's level: no tutorial covers the board
    const auto& store = LocalFileSavedGame::instance();
    store->postConstruct();
    auto state = std::make_shared<GameState>();
    state->currentLevel = EmbeddedLevelProvider::instance().getLevel(kDifficulty, kLevel);
    if (!state->currentLevel) {
        std::fprintf(stderr, "seed_saved_match: no level %d of difficulty %d\n", kLevel,
                     kDifficulty);
        return 1;
    }
    state->board = std::make_shared<MahjongBoard>();
    state->board->setLevelAndGenerateBoard(state->currentLevel);
    state->canMove = true;
    store->saveStartedMatch(state, kLevel, kDifficulty);
    std::printf("%s\n", runtime::Storage::instance().directory().string().c_str());
    return 0;
}
