// Reading the locale file of a language at start-up, and the text lookups the screens make
// while they build (a popup asks for a handful of texts with parameters).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "mahjong/util/LocaleBundleParser.h"
#include "mahjong/util/LocaleManager.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Timeline.h"
#include "support/PlatformState.h"

namespace {

// Times the locale code in two parts: checking and parsing the raw bytes of one file, and looking
// up a text once a language is set. The file is read before the loop, so disk access is not
// measured. It is opened in binary mode to keep the bytes unchanged, and a file that cannot be
// opened yields an empty string.
std::string localeFile(const std::string& language) {
    std::ifstream in(
        std::filesystem::path(MAHJONG_DEFAULT_ASSET_DIR) / "locale" / language / "resources.txt",
        std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_ParseLocaleFile(benchmark::State& state) {
    const std::string bytes = localeFile("ru");
    for (auto _ : state) {
        // The UTF-8 check sits inside the loop, so the result is the cost of check and parse
        // together.
        if (LocaleBundleParser::utf8Error(bytes)) state.SkipWithError("not UTF-8");
        benchmark::DoNotOptimize(LocaleBundleParser::parse(bytes, false));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseLocaleFile);

void BM_GetStringWithParameter(benchmark::State& state) {
    testsupport::PlatformState::setConsoleSink([](std::string_view) {});
    LocaleManager::initLocaleManager();
    LocaleManager::setBundleName("resources");
    LocaleManager::addBundle("de");
    LocaleManager::setLanguage("de");
    // Moves the timeline on before the loop, so that whatever the calls above left due on it runs
    // untimed.
    runtime::Timeline::instance().advance(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            LocaleManager::getString("game.ratebox.subtitle", {"Mahjong Pelorika"}));
    }
    LocaleManager::initLocaleManager();
    testsupport::PlatformState::setConsoleSink({});
}
BENCHMARK(BM_GetStringWithParameter);

}  // namespace
