// Real levels drawn with the built assets, headless, into board-*.png in the build folder, so
// the board can be looked at: a full hard board, an easy one, and a pair falling off.
#include <gtest/gtest.h>

#include <filesystem>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/model/game/MahjongBoard.h"
#include "mahjong/model/game/MahjongDifficulty.h"
#include "mahjong/model/game/impl/EmbeddedLevelProvider.h"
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

class GameViewRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        runtime::Device::setFacts({});
        testsupport::AppState::resetDeviceInfo();
        testsupport::PlatformState::resetStageSize();
        display::StageSize::set(kW, kH);
        ASSERT_TRUE(testsupport::loadGameAssets());
        ASSERT_NE(BaseView::gameTexture("Tiles_01"), nullptr);
        ASSERT_NE(BaseView::gameTexture("Tiles_Depth"), nullptr);

        engine = std::make_unique<display::DisplayEngine>(kW, kH);
        auto background = BaseView::gameImage("Ingame_BG01");
        background->setWidth(kW);
        background->setHeight(kH);
        engine->stage()->addChild(background);
        view = std::make_shared<GameView>();
        engine->stage()->addChild(view);
    }

    void TearDown() override {
        view->dispose();
        view.reset();
        engine.reset();
        testsupport::PlatformState::setRandomSource(nullptr);
        for (const char* font : {BitmapFonts::DEFAULT_FONT, BitmapFonts::STAR_NUMBERS_FONT}) {
            testsupport::PlatformState::unregisterBitmapFont(font);
        }
        testsupport::AppState::resetGameAssets();
        testsupport::PlatformState::resetStageSize();
        testsupport::PlatformState::resetTimeline();
    }

    static void frames(double ms) {
        for (double t = 0; t < ms; t += 20) runtime::Timeline::instance().frame(20);
    }

    /// A dealt board of a packaged level, the same for every run.
    static MahjongBoard deal(int difficulty, int level, std::uint64_t seed) {
        testsupport::PlatformState::setRandomSource(
            std::make_shared<runtime::MersenneRandomSource>(seed));
        MahjongBoard board;
        board.setLevelAndGenerateBoard(
            EmbeddedLevelProvider::instance().getLevel(difficulty, level));
        return board;
    }

    void play(const MahjongBoard& board) {
        view->configLevel(board.piecesLayerMap, board.pieces);
        view->resizeAndAdjustPosition(board.piecesLayerMap);
        frames(1000);
    }

    fs::path save(const std::string& name) {
        display::OffscreenCanvas canvas(static_cast<int>(kW * 2), static_cast<int>(kH * 2));
        display::Painter painter(canvas.renderer(), 2.0);
        engine->render(painter);
        const fs::path file = testsupport::renderOutput(name);
        EXPECT_TRUE(canvas.savePng(file.string())) << file;
        return file;
    }

    /// Every tile of the board lies on the stage, right of the button band.
    void expectBoardOnStage(const MahjongBoard& board) {
        for (const auto& piece : board.pieces) {
            if (!piece) continue;
            auto tile = view->tileAt(piece->id);
            ASSERT_NE(tile, nullptr);
            EXPECT_TRUE(tile->visible());
            const auto bounds = tile->getBounds(engine->stage().get());
            EXPECT_GE(bounds.x, 48) << piece->toString();
            EXPECT_LE(bounds.right(), kW) << piece->toString();
            EXPECT_GE(bounds.y, 0) << piece->toString();
            EXPECT_LE(bounds.bottom(), kH - 1) << piece->toString();
        }
    }

    std::unique_ptr<display::DisplayEngine> engine;
    std::shared_ptr<GameView> view;
};

TEST_F(GameViewRenderTest, AFullHardBoardFitsAndIsDrawn) {
    // 144 tiles on five layers, the largest boards of the game.
    const MahjongBoard board = deal(MahjongDifficulty::HARD, 119, 7);
    ASSERT_EQ(board.totalPieces, 144u);
    play(board);
    expectBoardOnStage(board);
    // The highlight mode greys what is blocked; one free tile is selected.
    for (const auto& piece : board.pieces) {
        const bool free = MahjongUtils::canRemovePiece(board.piecesLayerMap, piece);
        auto tile = view->tileAt(piece->id);
        tile->setHighlighted(!free);
        view->depthImage(tile.get())->setHighlighted(!free);
    }
    auto selected = view->tileAt(board.removablePieces.front()->id);
    selected->setSelected(true);
    view->depthImage(selected.get())->setSelected(true);
    view->score()->setText("12340");
    view->changeComboText(4);
    RecordProperty("scale", std::to_string(view->resizableContainer()->scaleX()));
    EXPECT_GT(view->resizableContainer()->scaleX(), 0.5);
    EXPECT_TRUE(fs::exists(save("board-hard119.png")));
}

// The combo reads as one word, "x" then the number, at every size the multiplier gives it: the
// "x" just left of the digits and on their baseline.
TEST_F(GameViewRenderTest, TheComboXStandsBesideItsNumberOnItsBaseline) {
    view->score()->setText("");
    for (int value : {2, 8, 32}) {
        view->changeComboText(value);
        display::OffscreenCanvas canvas(static_cast<int>(kW * 2), static_cast<int>(kH * 2));
        display::Painter painter(canvas.renderer(), 2.0);
        engine->render(painter);
        // The light pixels of the combo's band, by column: the "x" is the first run of columns,
        // the number the rest.
        const int x0 = int((kW - 170) * 2), x1 = int(kW * 2), y0 = 30 * 2, y1 = 75 * 2;
        std::vector<int> bottomOfColumn(x1 - x0, -1);
        for (int x = x0; x < x1; ++x) {
            for (int y = y0; y < y1; ++y) {
                const std::uint32_t c = canvas.pixel(x, y) >> 8;
                if (((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) > 200 && (c & 0xFF) > 200)
                    bottomOfColumn[x - x0] = y;
            }
        }
        int i = 0;
        while (i < int(bottomOfColumn.size()) && bottomOfColumn[i] < 0) ++i;
        int xBottom = -1;
        for (; i < int(bottomOfColumn.size()) && bottomOfColumn[i] >= 0; ++i)
            xBottom = std::max(xBottom, bottomOfColumn[i]);
        const int xEnd = i;
        while (i < int(bottomOfColumn.size()) && bottomOfColumn[i] < 0) ++i;
        ASSERT_LT(i, int(bottomOfColumn.size())) << value << ": no number beside the x";
        const int numberStart = i;
        int numberBottom = -1;
        for (; i < int(bottomOfColumn.size()); ++i)
            numberBottom = std::max(numberBottom, bottomOfColumn[i]);
        EXPECT_LE(numberStart - xEnd, 12)
            << value << ": " << numberStart - xEnd << " pixels between the x and the number";
        EXPECT_NEAR(xBottom, numberBottom, 2) << value << ": pixel rows of their baselines";
    }
}

TEST_F(GameViewRenderTest, HardAndEasyBoardsAreDrawnAtTheirFit) {
    const struct {
        int difficulty, level;
        const char* file;
    } cases[] = {{MahjongDifficulty::HARD, 100, "board-hard100.png"},
                 {MahjongDifficulty::EASY, 1, "board-easy1.png"}};
    for (const auto& c : cases) {
        const MahjongBoard board = deal(c.difficulty, c.level, 3);
        play(board);
        expectBoardOnStage(board);
        EXPECT_LE(view->resizableContainer()->scaleX(), 1);
        EXPECT_TRUE(fs::exists(save(c.file)));
    }
}

TEST_F(GameViewRenderTest, APairFallsOffTheBoard) {
    MahjongBoard board = deal(MahjongDifficulty::HARD, 100, 7);
    play(board);
    // The first free pair of equal faces.
    std::shared_ptr<Tile> first, second;
    for (std::size_t i = 0; i < board.removablePieces.size() && !second; ++i) {
        for (std::size_t j = i + 1; j < board.removablePieces.size() && !second; ++j) {
            if (board.removablePieces[i]->value != board.removablePieces[j]->value) continue;
            first = view->tileAt(board.removablePieces[i]->id);
            second = view->tileAt(board.removablePieces[j]->id);
        }
    }
    ASSERT_TRUE(first && second);
    testsupport::PlatformState::setRandomSource(
        std::make_shared<runtime::SequenceRandomSource>(std::vector<double>{0.9, 0.2}));
    view->removePieces(first, second);
    frames(600);
    EXPECT_EQ(view->numChildren(), 13);  // the copies are still falling
    EXPECT_TRUE(fs::exists(save("board-falling.png")));
    frames(500);
    EXPECT_EQ(view->numChildren(), 9);
}

}  // namespace
