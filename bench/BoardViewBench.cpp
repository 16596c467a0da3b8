// The board view's work at a match start and per pair: building a full 144-tile board with its
// depth pictures and fitting it, and taking a pair off and putting it back.
#include <benchmark/benchmark.h>

#include "mahjong/assets/GameAssets.h"
#include "mahjong/model/game/MahjongBoard.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
#include "mahjong/view/game/GameView.h"
#include "platform/display/AssetManager.h"
#include "platform/display/Juggler.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/AssetRegistry.h"
#include "support/PlatformState.h"

namespace {

// Times the view alone on a board dealt once per benchmark. The fixture puts flat-colour textures
// and a seeded random source into the global state, deals the level and creates the view; the
// benchmarks then feed the board's pieces to that view. The board itself is not changed in the
// timed loops, so each pass starts from the same pieces. As the state is global, the destructor
// puts it back for the benchmarks that follow.
struct Fixture {
    Fixture() {
        testsupport::PlatformState::resetTimeline();
        testsupport::AppState::resetGameAssets();
        GameAssets::assetManager() = std::make_shared<display::AssetManager>(2.0);
        for (int value = 0; value < 42; ++value) {
            testsupport::AssetRegistry::addTexture(*GameAssets::assetManager(),
                                                   Tile::textureNameFor(value),
                                                   display::Texture::solid(80, 104, 0xF0F0F0FF));
        }
        testsupport::AssetRegistry::addTexture(*GameAssets::assetManager(), "Tiles_Depth",
                                               display::Texture::solid(80, 104, 0x603010FF));
        // Must come before the deal below: the fixed seed gives the same layout in every run, so
        // timings stay comparable.
        testsupport::PlatformState::setRandomSource(
            std::make_shared<runtime::MersenneRandomSource>(7));
        board.setLevelAndGenerateBoard(
            EmbeddedLevelProvider::instance().getLevel(MahjongDifficulty::HARD, 119));
        view = std::make_shared<GameView>();
    }
    ~Fixture() {
        // The view is disposed first, while the assets and the timeline it was used with are still
        // in place.
        view->dispose();
        testsupport::PlatformState::setRandomSource(nullptr);
        testsupport::AppState::resetGameAssets();
        testsupport::PlatformState::resetTimeline();
    }
    MahjongBoard board;
    std::shared_ptr<GameView> view;
};

void BM_BuildFullBoard(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        // One view serves all passes, so from the second pass on it is configured over the tiles
        // of the pass before.
        f.view->configLevel(f.board.piecesLayerMap, f.board.pieces);
        f.view->resizeAndAdjustPosition(f.board.piecesLayerMap, false);
        benchmark::DoNotOptimize(f.view->tiles().data());
    }
    state.counters["tiles"] = static_cast<double>(f.board.totalPieces);
}
BENCHMARK(BM_BuildFullBoard)->Unit(benchmark::kMicrosecond);

void BM_RemoveAndUndoPair(benchmark::State& state) {
    Fixture f;
    f.view->continueLevel(f.board.piecesLayerMap, f.board.pieces);
    // Simply the first two removable pieces, whether or not their values match, since only the
    // view is told of the removal.
    const auto p1 = f.board.removablePieces[0];
    const auto p2 = f.board.removablePieces[1];
    for (auto _ : state) {
        // The tiles are looked up by id in each pass, not kept from before the loop, so both
        // lookups are part of the measured time.
        f.view->removePieces(f.view->tileAt(p1->id), f.view->tileAt(p2->id));
        f.view->addPieces(p1, p2);
        // Let the falling copies end, so they do not pile up.
        state.PauseTiming();
        runtime::Timeline::instance().frame(1100);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveAndUndoPair)->Unit(benchmark::kMicrosecond);

}  // namespace
