// What a pair costs while the player plays: the match controller removes it, and the saved
// match is written whole (AMF3, raw DEFLATE, atomic replace) before the pair is announced.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Timeline.h"
#include "support/FreshStores.h"
#include "support/PlatformState.h"

namespace {

std::filesystem::path benchDir() {
    auto dir = std::filesystem::temp_directory_path() / "mahjong-bench-storage";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    testsupport::PlatformState::setStorageDirectory(dir);
    return dir;
}

/// Writing the saved match of a full 144-tile hard board once.
void BM_SaveFullBoard(benchmark::State& state) {
    const auto dir = benchDir();
    testsupport::PlatformState::setRandomSource(std::make_shared<runtime::MersenneRandomSource>(3));
    auto saved = testsupport::FreshStores::savedGame();
    saved->postConstruct();
    auto match = std::make_shared<GameState>();
    match->currentLevel = EmbeddedLevelProvider::instance().getLevel(3, 165);
    match->board = std::make_shared<MahjongBoard>();
    match->board->setLevelAndGenerateBoard(match->currentLevel);
    for (auto _ : state) saved->updateGameState(match);
    state.counters["tiles"] = match->board->piecesOnBoard;
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFullBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

/// One pair taken by the controller on a 144-tile board, with its save; the board is dealt
/// again (outside the timing) when it runs empty.
void BM_MatchPairWithSave(benchmark::State& state) {
    const auto dir = benchDir();
    testsupport::PlatformState::resetTimeline();
    testsupport::PlatformState::setRandomSource(std::make_shared<runtime::MersenneRandomSource>(3));
    auto bus = std::make_shared<events::EventDispatcher>();
    auto game = std::make_shared<MahjongGame>();
    game->dispatcher = bus;
    game->levelProvider =
        std::shared_ptr<LevelProvider>(&EmbeddedLevelProvider::instance(), [](LevelProvider*) {});
    game->playerInfo = testsupport::FreshStores::playerInfo();
    game->savedGame = testsupport::FreshStores::savedGame();
    game->savedGame->postConstruct();
    game->gameTimerModel = std::make_shared<GameTimerModel>();
    game->gameCombo = std::make_shared<GameCombo>();
    game->gameCombo->savedGame = game->savedGame;
    game->startMatch(3, 165);
    for (auto _ : state) {
        if (game->state()->board->piecesOnBoard == 0 || !game->canMove()) {
            state.PauseTiming();
            game->startMatch(3, 165);
            state.ResumeTiming();
        }
        const auto pair = game->hint(true);
        game->matchPieces(pair[0]->id, pair[1]->id);
    }
    game.reset();
    testsupport::PlatformState::resetTimeline();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MatchPairWithSave)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
