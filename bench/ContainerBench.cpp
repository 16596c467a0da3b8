// Wiring of the game's beans at start-up: the bean providers built and the container created
// over them with the screen registry and the view manager, post-construct operations included
// (the stores read and write their files, the registry builds the views it keeps).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "mahjong/configuration/ContainerPackages.h"
#include "mahjong/configuration/ControllerConfig.h"
#include "mahjong/configuration/MediatorsConfig.h"
#include "mahjong/configuration/ModelConfig.h"
#include "mahjong/screen/MahjongScreens.h"
#include "platform/di/Container.h"
#include "platform/di/ContentLayer.h"
#include "platform/di/ViewManager.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Timeline.h"
#include "support/FreshStores.h"
#include "support/PlatformState.h"

namespace {

void BM_WireTheGameBeans(benchmark::State& state) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("mahjong-bench-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    testsupport::PlatformState::setStorageDirectory(dir);
    testsupport::PlatformState::setConsoleSink([](std::string_view) {});
    const auto levels =
        ModelConfig::Stores::singletons().levelProvider;  // loaded once, as at start

    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(dir / LocalFileSavedGame::FILE_NAME);
        std::filesystem::remove(dir / LocalFilePlayerInfo::FILE_NAME);
        ModelConfig::Stores stores{testsupport::FreshStores::playerInfo(), levels,
                                   testsupport::FreshStores::savedGame()};
        events::EventDispatcher root;
        state.ResumeTiming();

        di::BeanList beans = ModelConfig(stores).beans;
        beans.append(ControllerConfig().beans);
        beans.append(MediatorsConfig().beans);
        // Registered by the start-up root after the providers' beans.
        beans.add(std::make_shared<MahjongScreens>())
            .dispatcher(&MahjongScreens::dispatcher)
            .postConstruct(&MahjongScreens::postContruct);
        beans.add(std::make_shared<di::ViewManager>(
            std::make_shared<di::ContentLayer>(std::make_shared<display::Sprite>())));
        di::Container container(root, ContainerPackages::configuration(), std::move(beans));
        benchmark::DoNotOptimize(container.dispatcher());

        state.PauseTiming();
        testsupport::PlatformState::resetTimeline();
        state.ResumeTiming();
    }
    testsupport::PlatformState::setConsoleSink({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WireTheGameBeans)->Unit(benchmark::kMicrosecond);

}  // namespace
