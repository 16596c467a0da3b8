// Start-up with the built assets, headless, from the construction of the app to the home
// screen being on, the timeline driven frame by frame as fast as the work allows. Each run is
// a first start: the private storage is a new empty folder.
//
// StartupToHome stops the clock the moment navigation puts the home view on. The loads that
// follow it (game textures, backgrounds, tile atlas, sound effects) fall due at the same
// moment of game time and so run in the same host frame; StartupToEndOfHomeFrame times that
// whole frame too, which is how long the window waits before it shows the home screen.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "AndroidRootMain.h"
#include "Main.h"
#include "RootMain.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/configuration/ModelConfig.h"
#include "mahjong/view/BaseView.h"
#include "mahjong/view/HomeView.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/display/StageSize.h"
#include "platform/events/Event.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Storage.h"
#include "platform/runtime/Timeline.h"
#include "platform/sound/Mixer.h"
#include "support/AppState.h"
#include "support/FreshStores.h"
#include "support/PlatformState.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The Android root, noting the moment the home view enters the tree.
class TimedRoot : public AndroidRootMain {
public:
    explicit TimedRoot(std::optional<Clock::time_point>& homeOn) {
        addEventListener(events::Event::ADDED, [&homeOn](events::Event& e) {
            if (!homeOn && dynamic_cast<HomeView*>(e.target())) homeOn = Clock::now();
        }).release();
    }
};

class TimedMain : public Main {
public:
    explicit TimedMain(std::optional<Clock::time_point>& homeOn) {
        rootClass_ = [&homeOn] { return std::make_shared<TimedRoot>(homeOn); };
    }
};

/// A fresh private storage folder for one start.
class FreshStorage {
public:
    FreshStorage() {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() /
               ("mahjong-bench-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
        testsupport::PlatformState::setStorageDirectory(dir_);
    }
    ~FreshStorage() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

private:
    std::filesystem::path dir_;
};

void startup(benchmark::State& state, bool wholeFrame) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The host opens the mixer before it makes the app.
    const bool mixer = sound::Mixer::open();
    testsupport::PlatformState::setConsoleSink([](std::string_view) {});
    runtime::DeviceFacts facts;  // the host's window: 1136 x 640 pixels
    runtime::Device::setFacts(facts);
    RootMain::modelStores = [] {
        return ModelConfig::Stores{testsupport::FreshStores::playerInfo(),
                                   ModelConfig::Stores::singletons().levelProvider,
                                   testsupport::FreshStores::savedGame()};
    };
    int frames = 0;
    for (auto _ : state) {
        testsupport::PlatformState::resetTimeline();
        testsupport::AppState::resetGameAssets();
        testsupport::AppState::resetDeviceInfo();
        testsupport::PlatformState::resetStageSize();
        FreshStorage storage;
        std::optional<Clock::time_point> homeOn;

        const Clock::time_point start = Clock::now();
        auto app = std::make_unique<TimedMain>(homeOn);
        frames = 0;
        while (!homeOn && frames < 1000) {
            runtime::Timeline::instance().frame(1000.0 / app->frameRate());
            if (app->engine()) app->engine()->nextFrame(nullptr);
            ++frames;
        }
        const Clock::time_point end = wholeFrame ? Clock::now() : homeOn.value_or(Clock::now());
        if (!homeOn) {
            state.SkipWithError("the home screen never came");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        app.reset();
    }
    state.counters["frames"] = frames;
    testsupport::AppState::resetGameAssets();
    testsupport::PlatformState::resetTimeline();
    RootMain::modelStores = [] { return ModelConfig::Stores::singletons(); };
    testsupport::PlatformState::setConsoleSink({});
    if (mixer) sound::Mixer::close();
}

void BM_StartupToHome(benchmark::State& state) {
    startup(state, false);
}
void BM_StartupToEndOfHomeFrame(benchmark::State& state) {
    startup(state, true);
}

}  // namespace

BENCHMARK(BM_StartupToHome)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5);
BENCHMARK(BM_StartupToEndOfHomeFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5);
