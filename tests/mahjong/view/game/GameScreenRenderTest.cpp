// The whole game screen drawn with the built assets, headless, while a real match is played
// through touches: game-screen.png mid-match with the time bar, game-screen-zoomed.png after
// a pinch zoom, both in the build folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/configuration/ContainerPackages.h"
#include "mahjong/configuration/ControllerConfig.h"
#include "mahjong/configuration/MediatorsConfig.h"
#include "mahjong/configuration/ModelConfig.h"
#include "mahjong/controller/MahjongGame.h"
#include "mahjong/mediator/GameMediator.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "mahjong/model/game/impl/LocalFileSavedGame.h"
#include "mahjong/screen/MahjongScreens.h"
#include "mahjong/view/game/GameTimerView.h"
#include "mahjong/view/game/GameView.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/di/Container.h"
#include "platform/di/ContentLayer.h"
#include "platform/di/ViewManager.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "platform/display/StageSize.h"
#include "platform/display/TouchPhase.h"
#include "platform/display/TouchProcessor.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/FreshStores.h"
#include "support/PlatformState.h"
#include "support/RealAssets.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

constexpr double kW = 568, kH = 320;

class GameScreenRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        runtime::DeviceFacts facts;
        facts.manufacturer = "Android Linux";
        facts.screenWidthPx = 1136;
        facts.screenHeightPx = 640;
        facts.dpi = 320;
        runtime::Device::setFacts(facts);
        testsupport::AppState::resetDeviceInfo();
        testsupport::PlatformState::resetStageSize();
        display::StageSize::set(kW, kH);
        testsupport::PlatformState::setRandomSource(
            std::make_shared<runtime::MersenneRandomSource>(11));
        ASSERT_TRUE(testsupport::loadGameAssets());

        engine = std::make_unique<display::DisplayEngine>(kW, kH);
        touches = std::make_unique<display::TouchProcessor>(engine->stage());
        auto background = BaseView::gameImage("Ingame_BG01");
        background->setWidth(kW);
        background->setHeight(kH);
        engine->stage()->addChild(background);

        di::BeanList beans;
        beans.append(ModelConfig(stores).beans);
        beans.append(ControllerConfig().beans);
        beans.append(MediatorsConfig().beans);
        beans.add(std::make_shared<MahjongScreens>())
            .dispatcher(&MahjongScreens::dispatcher)
            .postConstruct(&MahjongScreens::postContruct);
        beans.add(std::make_shared<di::ViewManager>(
            std::make_shared<di::ContentLayer>(std::make_shared<display::Sprite>())));
        container = std::make_unique<di::Container>(root, ContainerPackages::configuration(),
                                                    std::move(beans));
        mahjong = container->getBean<MahjongGame>();
        auto config = container->getBean<MatchConfig>();
        config->difficulty = MahjongDifficulty::HARD;
        config->level = 44;

        view = std::make_shared<GameView>();
        timer = std::make_shared<GameTimerView>();
        engine->stage()->addChild(view);
        container->viewAdded(view);
        engine->stage()->addChild(timer);
        container->viewAdded(timer);
    }

    void TearDown() override {
        container->viewRemoved(timer);
        container->viewRemoved(view);
        timer->dispose();
        view->dispose();
        container.reset();
        touches.reset();
        engine.reset();
        testsupport::PlatformState::setRandomSource(nullptr);
        for (const char* font : {BitmapFonts::DEFAULT_FONT, BitmapFonts::STAR_NUMBERS_FONT}) {
            testsupport::PlatformState::unregisterBitmapFont(font);
        }
        testsupport::AppState::resetGameAssets();
        runtime::Device::setFacts({});
        testsupport::AppState::resetDeviceInfo();
        testsupport::PlatformState::resetStageSize();
        testsupport::PlatformState::resetTimeline();
    }

    /// Frames of 20 ms of every clock and of the display engine.
    void frames(double ms) {
        for (double t = 0; t < ms; t += 20) {
            runtime::Timeline::instance().frame(20);
            engine->stage()->advanceTime(0.02);
        }
    }
    void touch(int finger, display::TouchPhase phase, display::Point p) {
        touches->enqueue(finger, phase, p.x, p.y);
    }
    void tap(display::Point p) {
        touch(0, display::TouchPhase::BEGAN, p);
        touches->advance();
        touch(0, display::TouchPhase::ENDED, p);
        touches->advance();
        frames(40);
    }
    display::Point centreOf(int id) const {
        auto tile = view->tileAt(id);
        return tile->localToGlobal({tile->width() / 2, tile->height() / 2});
    }
    /// Removes the next free pair by tapping both of its tiles.
    void playPair() {
        const auto pair = mahjong->hint(true);
        ASSERT_EQ(pair.size(), 2u);
        tap(centreOf(pair[0]->id));
        tap(centreOf(pair[1]->id));
    }

    fs::path save(const std::string& name) {
        display::OffscreenCanvas canvas(static_cast<int>(kW * 2), static_cast<int>(kH * 2));
        display::Painter painter(canvas.renderer(), 2.0);
        engine->render(painter);
        const fs::path file = testsupport::renderOutput(name);
        EXPECT_TRUE(canvas.savePng(file.string())) << file;
        return file;
    }

    testsupport::TempStorage storage;
    testsupport::ConsoleCapture console;
    ModelConfig::Stores stores{testsupport::FreshStores::playerInfo(),
                               ModelConfig::Stores::singletons().levelProvider,
                               testsupport::FreshStores::savedGame()};
    events::EventDispatcher root;
    std::unique_ptr<di::Container> container;
    std::unique_ptr<display::DisplayEngine> engine;
    std::unique_ptr<display::TouchProcessor> touches;
    std::shared_ptr<MahjongGame> mahjong;
    std::shared_ptr<GameView> view;
    std::shared_ptr<GameTimerView> timer;
};

TEST_F(GameScreenRenderTest, AMatchPlayedByTouchThenZoomedByAPinch) {
    frames(2000);   // the reveal
    frames(50000);  // a while of play: the bar has drained a part
    const unsigned total = mahjong->state()->board->piecesOnBoard;
    // Ten quick pairs: the multiplier climbs to 32 and the tenth pair freezes the bar.
    for (int pair = 0; pair < 10; ++pair) playPair();
    EXPECT_EQ(mahjong->state()->board->piecesOnBoard, total - 20);
    EXPECT_GT(mahjong->points(), 600);
    const auto free = mahjong->removablePieces().front();
    tap(centreOf(free->id));  // a free tile selected
    frames(900);
    ASSERT_NE(timer->frozenBar(), nullptr);
    EXPECT_LT(timer->timer()->scaleY(), 0.95);
    EXPECT_GT(timer->timer()->scaleY(), 0.5);
    EXPECT_TRUE(fs::exists(save("game-screen.png")));

    // Two fingers spread apart, step by step, in the middle of the board.
    const double before = view->resizableContainer()->scaleX();
    display::Point a{250, 160}, b{320, 160};
    touch(0, display::TouchPhase::BEGAN, a);
    touch(1, display::TouchPhase::BEGAN, b);
    touches->advance();
    for (int i = 0; i < 8; ++i) {
        a.x -= 4;
        b.x += 4;
        touch(0, display::TouchPhase::MOVED, a);
        touch(1, display::TouchPhase::MOVED, b);
        touches->advance();
        frames(20);
    }
    touch(0, display::TouchPhase::ENDED, a);
    touch(1, display::TouchPhase::ENDED, b);
    touches->advance();
    frames(500);
    EXPECT_GT(view->resizableContainer()->scaleX(), before);
    EXPECT_LE(view->resizableContainer()->scaleX(), 1);
    EXPECT_TRUE(fs::exists(save("game-screen-zoomed.png")));
}

}  // namespace
