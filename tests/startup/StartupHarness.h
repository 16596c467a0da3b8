#pragma once

// Boots the app headless, as the desktop host does, with the timeline driven by hand: no
// window and no renderer (the engine runs without a painter). The root is the Android root
// with one more bean in front of the others, which writes down every start-up event it hears
// (on the root and on the shared dispatcher) with the moment it came.

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "AndroidRootMain.h"
#include "App.h"
#include "Main.h"
#include "RootMain.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/configuration/ModelConfig.h"
#include "mahjong/controller/ScreenNavigationController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "mahjong/view/BaseView.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/di/Handler.h"
#include "platform/display/StageSize.h"
#include "platform/extensions/ExtensionSlot.h"
#include "platform/extensions/InstallAttribution.h"
#include "platform/extensions/KeepAwake.h"
#include "platform/extensions/SessionTracker.h"
#include "platform/extensions/SocialNetworkExtension.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Settings.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/FreshStores.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/TestSupport.h"

namespace startuptest {

/// One event heard, with the timeline's time and whether the game textures had loaded by then.
struct Heard {
    std::string type;
    std::optional<bool> data;
    double atMs = 0;
    bool gameAssetsLoaded = false;
};

/// A bean that hears every event the start-up sends or waits for.
class EventLog {
public:
    static const di::Handlers<EventLog>& eventHandlers() {
        static const di::Handlers<EventLog> handlers{
            {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_HOME), &EventLog::on},
            {DI_EVENT(ScreenNavigationEvent, NAVIGATE_TO_GAME), &EventLog::on},
            {DI_EVENT(SoundEvent, LOBBY_MUSIC), &EventLog::on},
            {DI_EVENT(GameEvent, GAME_PAUSE), &EventLog::on},
            {DI_EVENT(ScreenNavigationEvent, HANDLE_LOST_CONTEXT), &EventLog::on},
            {DI_EVENT(SoundEvent, MUSIC_SWITCHED_OFF), &EventLog::on},
            {DI_EVENT(GameEvent, GAME_RESUME), &EventLog::on},
            {DI_EVENT(ScreenNavigationEvent, HANDLE_RECREATED_CONTEXT), &EventLog::on},
            {DI_EVENT(SoundEvent, MUSIC_SWITCHED_ON), &EventLog::on},
            {DI_EVENT(GameEvent, TILES_LOADED), &EventLog::on},
        };
        return handlers;
    }

    void on(events::Event& event) {
        Heard h;
        h.type = event.type();
        // The two events it hears that carry a flag.
        h.data = ScreenNavigationEvent::NavigateToHome::read(event);
        if (!h.data) h.data = GameEvent::GamePause::read(event);
        h.atMs = runtime::Timeline::instance().nowMs();
        h.gameAssetsLoaded = root && root->gameAssetsLoaded();
        heard.push_back(h);
    }

    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& h : heard) out.push_back(h.type);
        return out;
    }
    int count(const std::string& type) const {
        int n = 0;
        for (const auto& h : heard) n += h.type == type;
        return n;
    }
    const Heard* first(const std::string& type) const {
        for (const auto& h : heard) {
            if (h.type == type) return &h;
        }
        return nullptr;
    }

    RootMain* root = nullptr;
    std::vector<Heard> heard;
};

/// The Android root with the event log listed first.
class LoggedRoot : public AndroidRootMain {
public:
    explicit LoggedRoot(std::shared_ptr<EventLog> log) {
        log->root = this;
        beans_.add(std::move(log));
    }
    using RootMain::onAppResume;
    using RootMain::onAppSuspend;
    using RootMain::removeSplash;
};

/// The program's entry, making the logged root.
class LoggedMain : public Main {
public:
    explicit LoggedMain(std::shared_ptr<EventLog> log) {
        rootClass_ = [log] { return std::make_shared<LoggedRoot>(log); };
    }
    LoggedRoot* root() const { return static_cast<LoggedRoot*>(App::root().get()); }
};

/// A package folder of links to the built assets, where one folder may hold extra files that
/// the asset registry skips but still has to go through: that folder's load finishes later.
class PackageCopy {
public:
    PackageCopy(const std::filesystem::path& real, const std::string& paddedFolder, int padding) {
        namespace fs = std::filesystem;
        std::random_device rd;
        dir_ = fs::temp_directory_path() /
               ("mahjong-package-" + std::to_string(rd()) + std::to_string(rd()));
        for (auto it = fs::recursive_directory_iterator(real);
             it != fs::recursive_directory_iterator(); ++it) {
            const fs::path target = dir_ / fs::relative(it->path(), real);
            if (it->is_directory()) {
                fs::create_directories(target);
            } else {
                fs::create_symlink(fs::absolute(it->path()), target);
            }
        }
        for (int i = 0; i < padding; ++i) {
            std::ofstream(dir_ / paddedFolder / ("padding" + std::to_string(i) + ".bin")) << i;
        }
    }
    ~PackageCopy() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    PackageCopy(const PackageCopy&) = delete;
    PackageCopy& operator=(const PackageCopy&) = delete;
    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};

/// Puts the process-wide state the start-up touches back as it was, around each test.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        packageDir_ = GameAssets::packageDirectory();
        testsupport::AppState::resetGameAssets();
        testsupport::PlatformState::setSettings({});
        setScreen(1136, 640, 0);
        RootMain::modelStores = [] {
            return ModelConfig::Stores{testsupport::FreshStores::playerInfo(),
                                       ModelConfig::Stores::singletons().levelProvider,
                                       testsupport::FreshStores::savedGame()};
        };
    }

    void TearDown() override {
        app.reset();
        testsupport::AppState::resetGameAssets();
        testsupport::AppState::setAssetPackageDirectory(packageDir_);
        testsupport::PlatformState::resetTimeline();
        RootMain::modelStores = nullptr;
        runtime::Device::setFacts({});
        testsupport::AppState::resetDeviceInfo();
        testsupport::PlatformState::resetStageSize();
        testsupport::PlatformState::setSettings({});
        testsupport::Services::install<extensions::SocialNetworkExtension>(nullptr);
        testsupport::Services::install<extensions::InstallAttribution>(nullptr);
        testsupport::Services::install<extensions::SessionTracker>(nullptr);
        testsupport::Services::install<extensions::KeepAwake>(nullptr);
    }

    static void setScreen(int widthPx, int heightPx, double dpi) {
        runtime::DeviceFacts facts;
        facts.screenWidthPx = widthPx;
        facts.screenHeightPx = heightPx;
        facts.dpi = dpi;
        runtime::Device::setFacts(facts);
        testsupport::AppState::resetDeviceInfo();
        testsupport::PlatformState::resetStageSize();
    }

    /// The match a previous run left behind: the first easy level, its continuing flag and its
    /// free-pair flag as given.
    static void leaveSavedMatch(bool continuing, bool canMove = true) {
        auto store = testsupport::FreshStores::savedGame();
        store->postConstruct();
        auto state = std::make_shared<GameState>();
        state->currentLevel = EmbeddedLevelProvider::instance().getLevel(1, 1);
        state->board = std::make_shared<MahjongBoard>();
        state->board->setLevelAndGenerateBoard(state->currentLevel);
        state->canMove = canMove;
        store->setLevelAndDifficulty(1, 1);
        store->updateGameState(state);
        store->setIsContinuingGame(continuing);
    }

    /// The saved-match file as the next start would read it.
    static std::shared_ptr<LocalFileSavedGame> reopenSavedMatch() {
        auto store = testsupport::FreshStores::savedGame();
        store->postConstruct();
        return store;
    }

    /// Makes the app; nothing runs until the timeline moves.
    void makeApp() { app = std::make_unique<LoggedMain>(log); }

    /// One frame of the host: time moves by `ms`, then the engine (when running) takes its
    /// frame, without drawing.
    void frame(double ms) {
        runtime::Timeline::instance().frame(ms);
        if (app && app->engine()) app->engine()->nextFrame(nullptr);
    }

    /// Frames at the app's own frame rate, until `ms` have passed.
    void runFor(double ms) {
        const double end = runtime::Timeline::instance().nowMs() + ms;
        while (runtime::Timeline::instance().nowMs() < end) frame(1000.0 / app->frameRate());
    }

    /// Makes the app and runs it until the first screen is decided.
    void boot() {
        makeApp();
        runFor(1000);
    }

    LoggedRoot* root() const { return app ? app->root() : nullptr; }

    testsupport::TempStorage storage;
    testsupport::ConsoleCapture console;
    std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
    std::unique_ptr<LoggedMain> app;

private:
    std::filesystem::path packageDir_;
};

}  // namespace startuptest
