// Start-up decoding of the 390 packaged levels, and the first deal of every level.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "mahjong/assets/EmbeddedLevels.h"
#include "mahjong/model/game/MahjongBoard.h"
#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
#include "platform/codec/AmfTyped.h"
#include "platform/codec/Deflate.h"
#include "platform/runtime/Random.h"
#include "support/PlatformState.h"

namespace {

// Two measurements over the packaged levels. The first inflates and decodes each asset directly,
// without the provider. The second takes decoded levels from the provider and times each deal with
// its own clock, because the counters need single samples where the library gives only a total.
// Its random source is replaced before each deal, which makes the deals repeatable.
void BM_DecodeAll390Levels(benchmark::State& state) {
    amf::ClassRegistry::instance().registerClass<MahjongLevel>();
    for (auto _ : state) {
        int tiles = 0;
        for (const auto& asset : EmbeddedLevels::all()) {
            auto level = amf::fromBytes<MahjongLevel>(codec::inflateRaw(asset.bytes));
            tiles += level.totalTiles;
            level.map.clear();
        }
        benchmark::DoNotOptimize(tiles);
    }
}
BENCHMARK(BM_DecodeAll390Levels)->Unit(benchmark::kMillisecond);

/// Deals every level on 100 seeds and reports the median and worst deal time and the restarts.
void BM_FirstDealOfEveryLevel(benchmark::State& state) {
    auto& provider = EmbeddedLevelProvider::instance();
    std::vector<MahjongLevelPtr> levels;
    for (unsigned d = 1; d <= 3; ++d) {
        // Level numbers start at 1, so the size itself is the last valid number.
        for (unsigned n = 1; n <= provider.getLevels(d)->size(); ++n) {
            levels.push_back(provider.getLevel(d, n));
        }
    }
    std::vector<double> micros;
    std::vector<double> largest;
    int maxTiles = 0;
    for (const auto& l : levels) maxTiles = std::max(maxTiles, l->totalTiles);
    int restarts = 0;
    int worstAttempts = 0;
    for (auto _ : state) {
        // Cleared at the start of a pass, so the counters describe the last pass only.
        micros.clear();
        largest.clear();
        restarts = 0;
        worstAttempts = 0;
        for (const auto& level : levels) {
            for (std::uint64_t s = 1; s <= 100; ++s) {
                // Set before the clock starts, so building the generator is not counted in the
                // deal.
                testsupport::PlatformState::setRandomSource(
                    std::make_shared<runtime::MersenneRandomSource>(s));
                auto start = std::chrono::steady_clock::now();
                MahjongBoard board;
                board.setLevelAndGenerateBoard(level);
                double us = std::chrono::duration<double, std::micro>(
                                std::chrono::steady_clock::now() - start)
                                .count();
                micros.push_back(us);
                // Several levels may share the largest tile count; the deals of all of them are
                // collected here.
                if (level->totalTiles == maxTiles) largest.push_back(us);
                // The first attempt is no restart: a deal that took 3 attempts adds 2.
                restarts += board.lastDealAttempts() - 1;
                worstAttempts = std::max(worstAttempts, board.lastDealAttempts());
            }
        }
    }
    testsupport::PlatformState::setRandomSource(nullptr);
    // Sorts its own copy. With an even count it takes the upper middle value: of 4 samples, the
    // third smallest.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["median_us"] = median(micros);
    state.counters["worst_us"] = *std::max_element(micros.begin(), micros.end());
    state.counters["largest_median_us"] = median(largest);
    state.counters["largest_tiles"] = maxTiles;
    // Cast before dividing, or whole-number division would lose the fraction: 3900 restarts in
    // 39000 deals give 0.1, not 0.
    state.counters["restarts_per_deal"] =
        static_cast<double>(restarts) / static_cast<double>(micros.size());
    state.counters["worst_attempts"] = worstAttempts;
}
// A single iteration already deals each level 100 times.
BENCHMARK(BM_FirstDealOfEveryLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
