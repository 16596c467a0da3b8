// The popups of a match drawn headless from the built art, each over an in-game background:
// pause-menu.png, end-popup-animating.png and end-popup.png, no-moves.png and zoom-tutorial.png
// in the build folder, as a phone of 1136 x 640 pixels shows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/model/game/MahjongBoard.h"
#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
#include "mahjong/view/MenuView.h"
#include "mahjong/view/ShufflePopupView.h"
#include "mahjong/view/WinGameView.h"
#include "mahjong/view/ZoomTutorialView.h"
#include "mahjong/view/game/GameView.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "platform/display/StageSize.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/PlatformState.h"
#include "support/RealAssets.h"

namespace fs = std::filesystem;

namespace {

constexpr double kW = 568, kH = 320;

class PopupsRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        runtime::Device::setFacts({});
        testsupport::AppState::resetDeviceInfo();
        testsupport::PlatformState::resetStageSize();
        display::StageSize::set(kW, kH);
        ASSERT_TRUE(testsupport::loadGameAssets("en"));

        engine = std::make_unique<display::DisplayEngine>(kW, kH);
        auto background = BaseView::gameImage("Ingame_BG03");
        background->setWidth(kW);
        background->setHeight(kH);
        engine->stage()->addChild(background);
    }

    void TearDown() override {
        engine.reset();
        testsupport::PlatformState::setRandomSource(nullptr);
        for (const char* font : {BitmapFonts::DEFAULT_FONT, BitmapFonts::STAR_NUMBERS_FONT}) {
            testsupport::PlatformState::unregisterBitmapFont(font);
        }
        testsupport::AppState::resetGameAssets();
        testsupport::PlatformState::resetStageSize();
        testsupport::PlatformState::resetTimeline();
    }

    /// Moves every clock and the stage's animations by `seconds`, 20 ms a frame.
    void frames(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.02) {
            runtime::Timeline::instance().frame(20);
            engine->nextFrame(nullptr);
        }
    }

    /// A board of an easy level under the popup, as the match left it.
    std::shared_ptr<GameView> addBoard() {
        testsupport::PlatformState::setRandomSource(
            std::make_shared<runtime::MersenneRandomSource>(11));
        MahjongBoard board;
        board.setLevelAndGenerateBoard(EmbeddedLevelProvider::instance().getLevel(1, 12));
        auto view = std::make_shared<GameView>();
        engine->stage()->addChild(view);
        view->configLevel(board.piecesLayerMap, board.pieces);
        view->resizeAndAdjustPosition(board.piecesLayerMap);
        frames(1);
        return view;
    }

    void save(const std::string& name) {
        canvas_ = std::make_unique<display::OffscreenCanvas>(static_cast<int>(kW * 2),
                                                             static_cast<int>(kH * 2));
        display::Painter painter(canvas_->renderer(), 2.0);
        engine->render(painter);
        const fs::path file = testsupport::renderOutput(name);
        ASSERT_TRUE(canvas_->savePng(file.string())) << file;
    }

    /// The colour of the last saved picture at a stage point, without alpha.
    std::uint32_t rgb(double x, double y) const {
        return canvas_->pixel(int(x * 2), int(y * 2)) >> 8;
    }

    /// Whether the last saved picture shows something other than `around` inside the box.
    bool drawnIn(const display::Rectangle& box) const {
        const std::uint32_t first = rgb(box.x + 1, box.y + box.height / 2);
        for (double x = box.x + 1; x < box.right() - 1; x += 2) {
            if (rgb(x, box.y + box.height / 2) != first) return true;
        }
        return false;
    }

    /// The rows and columns, in pixels of the last saved picture, of the light ink (the level
    /// indicator's white letters) inside a stage box; top is -1 when there is none.
    struct Ink {
        int top = -1, bottom = -1, left = -1, right = -1;
    };
    Ink lightInk(const display::Rectangle& box) const {
        Ink ink;
        const int x0 = std::max(0, int(box.x * 2)),
                  x1 = std::min(int(kW * 2), int(box.right() * 2));
        const int y0 = std::max(0, int(box.y * 2)),
                  y1 = std::min(int(kH * 2), int(box.bottom() * 2));
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t c = canvas_->pixel(x, y) >> 8;
                if (((c >> 16) & 0xFF) < 200 || ((c >> 8) & 0xFF) < 200 || (c & 0xFF) < 200)
                    continue;
                if (ink.top < 0) ink.top = y;
                ink.bottom = y;
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
        return ink;
    }
    /// Where a text field's glyphs are drawn, on the stage (the field is neither scaled nor
    /// turned).
    display::Rectangle drawnBox(display::TextField& field) const {
        const display::Rectangle drawn = field.textBounds();
        const display::Point at = field.localToGlobal({drawn.x, drawn.y});
        return {at.x, at.y, drawn.width, drawn.height};
    }
    /// The level number and the difficulty word beside it stand on one baseline: the number's
    /// lowest row and that of the word's capital (the word's first columns: no descender).
    void expectOneBaseline(display::TextField& number, const display::Image& word) {
        const display::Rectangle w = word.getBounds(engine->stage().get());
        const Ink digits = lightInk(drawnBox(number));
        const Ink capital = lightInk({w.x, w.y, w.width * 0.15, w.height});
        ASSERT_GE(digits.top, 0);
        ASSERT_GE(capital.top, 0);
        EXPECT_NEAR(digits.bottom, capital.bottom, 3)
            << "pixel rows: number " << digits.bottom << ", word " << capital.bottom;
    }

    std::unique_ptr<display::DisplayEngine> engine;
    std::unique_ptr<display::OffscreenCanvas> canvas_;
};

TEST_F(PopupsRenderTest, ThePauseMenu) {
    for (const char* name : {"Txt_GamePaused", "Options_LineVertical", "Options_Theme04",
                             "Options_Tile01", "Options_Bt_Continue", "Txt_OptionsAuto"}) {
        ASSERT_NE(BaseView::gameTexture(name), nullptr) << name;
    }
    auto menu = std::make_shared<MenuView>();
    engine->stage()->addChild(menu);
    menu->configHandlers(true, false, false);
    menu->addAndEnableThemeSelection(2);
    menu->selectTile(0);
    menu->setCurrentLevel(2, 17);
    frames(0.5);
    save("pause-menu.png");

    // Everything lies on the stage.
    for (const auto& control :
         {std::static_pointer_cast<display::DisplayObject>(menu->homeBtn()),
          std::static_pointer_cast<display::DisplayObject>(menu->themes()[5]),
          std::static_pointer_cast<display::DisplayObject>(menu->tileTypes()[2])}) {
        const display::Rectangle b = control->getBounds(engine->stage().get());
        EXPECT_GE(b.x, 0);
        EXPECT_LE(b.right(), kW);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.bottom(), kH);
    }
    EXPECT_TRUE(drawnIn(menu->playBtn()->getBounds(engine->stage().get())));
    expectOneBaseline(*menu->currentLevel(), *menu->currentDifficulty());
}

TEST_F(PopupsRenderTest, TheEndOfMatchPopupWhileItCountsAndAtRest) {
    for (const char* name : {"Txt_LevelCompleated", "Endgame_Star", "Endgame_StarEmpty",
                             "Endgame_Bt_Next", "Txt_DifficultyEasy"}) {
        ASSERT_NE(BaseView::gameTexture(name), nullptr) << name;
    }
    ASSERT_FALSE(GameAssets::assetManager()->getTextures("Endgame_Stars").empty());
    auto popup = std::make_shared<WinGameView>();
    engine->stage()->addChild(popup);
    popup->reset();
    popup->setCurrentLevel(1, 12);
    popup->updateLayout(false);
    popup->animateScore(600, 1000, 5);
    popup->animateStars(3, 2);
    // The first star has popped, the second is popping; the count has taken one step in each
    // of the 37 frames.
    frames(0.74);
    save("end-popup-animating.png");
    ASSERT_NE(popup->score(), nullptr);
    EXPECT_EQ(popup->score()->text(), "785");

    frames(3);
    save("end-popup.png");
    EXPECT_EQ(popup->score()->text(), "1000");
    for (const auto& star : popup->stars()) EXPECT_DOUBLE_EQ(star->alpha(), 1);
    expectOneBaseline(*popup->currentLevel(), *popup->currentDifficulty());
    const Ink number = lightInk(drawnBox(*popup->currentLevel()));
    EXPECT_LE(number.right, (kW - 5) * 2) << "the level number keeps off the screen's edge";
    for (const auto& button : {popup->levelSelect(), popup->next()}) {
        const display::Rectangle b = button->getBounds(engine->stage().get());
        EXPECT_GE(b.x, 0);
        EXPECT_LE(b.right(), kW);
        EXPECT_LE(b.bottom(), kH);
        EXPECT_TRUE(drawnIn(b));
    }
}

TEST_F(PopupsRenderTest, TheNoMovesPopupOverTheBoard) {
    addBoard();
    auto popup = std::make_shared<ShufflePopupView>();
    engine->stage()->addChild(popup);
    frames(0.1);
    save("no-moves.png");
    EXPECT_TRUE(drawnIn(popup->title()->getBounds(engine->stage().get())));
    EXPECT_TRUE(drawnIn(popup->shuffle()->getBounds(engine->stage().get())));
}

TEST_F(PopupsRenderTest, TheZoomTutorialOverTheBoard) {
    addBoard();
    auto tutorial = std::make_shared<ZoomTutorialView>();
    engine->stage()->addChild(tutorial);
    tutorial->init();
    frames(0.35);  // the second step: the tiles half grown under the hand
    save("zoom-tutorial.png");
    EXPECT_EQ(tutorial->step(), 2);
    EXPECT_TRUE(drawnIn(tutorial->deviceBkg->getBounds(engine->stage().get())));
}

}  // namespace
