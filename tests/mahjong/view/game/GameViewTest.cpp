#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "mahjong/assets/GameAssets.h"
#include "mahjong/view/game/GameView.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/display/AssetManager.h"
#include "platform/display/StageSize.h"
#include "platform/runtime/Device.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/AssetRegistry.h"
#include "support/PlatformState.h"
#include "support/Widgets.h"

namespace {

constexpr double kTileW = 40;  // units: the pictures below are 80 x 104 pixels at scale 2
constexpr double kTileH = 52;
constexpr double kStepX = kTileW / 2 - 4;
constexpr double kStepY = kTileH / 2 - 4;

double deg(double d) {
    return d * std::numbers::pi / 180;
}

struct Cell {
    int layer, x, y;
    int value = 0;
    int order = 0;
};

/// A grid with a piece at each cell given, ids in the order given.
struct Board {
    PieceGrid grid;
    PieceList pieces;

    explicit Board(const std::vector<Cell>& cells, int layers = 0, int rows = 0, int columns = 0) {
        for (const auto& s : cells) {
            layers = std::max(layers, s.layer + 1);
            rows = std::max(rows, s.y + 2);
            columns = std::max(columns, s.x + 2);
        }
        grid.assign(layers, std::vector<std::vector<MahjongPiecePtr>>(
                                rows, std::vector<MahjongPiecePtr>(columns)));
        for (const auto& s : cells) {
            auto p = std::make_shared<MahjongPiece>();
            p->layer = s.layer, p->indexX = s.x, p->indexY = s.y;
            p->value = s.value, p->addedToBoardAt = s.order;
            p->id = static_cast<int>(pieces.size());
            pieces.push_back(p);
            grid[s.layer][s.y][s.x] = p;
        }
    }
    void remove(int id) {
        auto& p = pieces[id];
        grid[p->layer][p->indexY][p->indexX] = nullptr;
        p = nullptr;
    }
};

class GameViewTest : public ::testing::Test {
protected:
    void SetUp() override { setUpWithStage(568, {}); }

    void setUpWithStage(double width, runtime::DeviceFacts facts) {
        testsupport::PlatformState::resetTimeline();
        runtime::Device::setFacts(facts);
        testsupport::AppState::resetDeviceInfo();
        testsupport::PlatformState::resetStageSize();
        display::StageSize::set(width, 320);
        testsupport::AppState::resetGameAssets();
        GameAssets::assetManager() = std::make_shared<display::AssetManager>(2.0);
        auto& assets = *GameAssets::assetManager();
        for (int face = 1; face <= 42; ++face) {
            testsupport::AssetRegistry::addTexture(assets, Tile::textureNameFor(face - 1),
                                                   display::Texture::solid(80, 104, 0xF0F0F0FF));
        }
        testsupport::AssetRegistry::addTexture(assets, "Tiles_Depth",
                                               display::Texture::solid(80, 104, 0x603010FF));
        testsupport::AssetRegistry::addTexture(assets, "Inicial_Bt",
                                               display::Texture::solid(92, 92, 0xC02020FF));
        for (const char* icon :
             {"Ingame_Bt_Pause", "Ingame_Bt_Undo", "Ingame_Bt_Hint", "Ingame_Bt_Highlight_On"}) {
            testsupport::AssetRegistry::addTexture(assets, icon,
                                                   display::Texture::solid(52, 52, 0xFFFFFFFF));
        }
        view = std::make_shared<GameView>();
    }

    void TearDown() override {
        if (view) view->dispose();
        view.reset();
        testsupport::PlatformState::setRandomSource(nullptr);
        runtime::Device::setFacts({});
        testsupport::AppState::resetDeviceInfo();
        testsupport::AppState::resetGameAssets();
        testsupport::PlatformState::resetStageSize();
        testsupport::PlatformState::resetTimeline();
    }

    static void advance(double ms) { runtime::Timeline::instance().advance(ms); }
    /// Frames of `step` ms for `ms` in all.
    static void frames(double ms, double step = 10) {
        for (double t = 0; t < ms - 1e-9; t += step) runtime::Timeline::instance().frame(step);
    }

    /// The ids of the tiles shown.
    std::set<int> shown() const {
        std::set<int> ids;
        for (const auto& t : view->tiles()) {
            if (t && t->visible()) ids.insert(t->id());
        }
        return ids;
    }

    /// A point on the view in a tile's own space.
    display::Point onView(const display::DisplayObject& o, display::Point local) const {
        return view->globalToLocal(o.localToGlobal(local));
    }

    std::shared_ptr<GameView> view;
};

// --- tiles ----------------------------------------------------------------------------------

TEST_F(GameViewTest, FaceTextureNamesCountFromOneWithTwoDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "Tiles_01"}, {8, "Tiles_09"}, {9, "Tiles_10"}, {41, "Tiles_42"}, {99, "Tiles_100"}};
    for (const auto& [value, name] : cases) EXPECT_EQ(Tile::textureNameFor(value), name) << value;
}

TEST_F(GameViewTest, TintRuleSelectionWinsOverHighlight) {
    struct Case {
        bool selected, highlighted;
        std::uint32_t selectionColor, highlightColor, expected;
    };
    const Case cases[] = {
        {false, false, 0, 0, 0xFFFFFF},
        {true, false, 0, 0, TilePicture::DEFAULT_SELECTION_COLOR},
        {false, true, 0, 0, TilePicture::DEFAULT_HIGHLIGHT_COLOR},
        {true, true, 0, 0, TilePicture::DEFAULT_SELECTION_COLOR},
        {false, true, 0, 0xFF9999, 0xFF9999},
        {true, true, 0x123456, 0xFF9999, 0x123456},
    };
    for (const auto& c : cases) {
        Tile tile("Tiles_01", 3, 0);
        TileDepth depth;
        for (TilePicture* picture :
             {static_cast<TilePicture*>(&tile), static_cast<TilePicture*>(&depth)}) {
            if (c.selectionColor)
                testsupport::Widgets::setSelectionColor(*picture, c.selectionColor);
            if (c.highlightColor) picture->setHighlightColor(c.highlightColor);
            picture->setSelected(c.selected);
            picture->setHighlighted(c.highlighted);
            EXPECT_EQ(picture->color(), c.expected) << c.selected << c.highlighted;
            EXPECT_DOUBLE_EQ(picture->alpha(), 0.999);
        }
    }
}

TEST_F(GameViewTest, ChangeImageKeepsSizeAndTint) {
    testsupport::AssetRegistry::addTexture(*GameAssets::assetManager(), "Wide",
                                           display::Texture::solid(200, 50, 0xFFFFFFFF));
    Tile tile("Tiles_01", 0, 0);
    tile.setHighlighted(true);
    tile.changeImage("Wide");
    EXPECT_EQ(tile.texture(), GameAssets::assetManager()->getTexture("Wide"));
    EXPECT_DOUBLE_EQ(tile.width(), kTileW);
    EXPECT_DOUBLE_EQ(tile.height(), kTileH);
    EXPECT_EQ(tile.color(), TilePicture::DEFAULT_HIGHLIGHT_COLOR);
    tile.setHighlighted(false);
    EXPECT_EQ(tile.color(), 0xFFFFFFu);
}

// --- controls -------------------------------------------------------------------------------

TEST_F(GameViewTest, ControlsStandInTheirDrawingOrderAndPlaces) {
    const auto& kids = view->children();
    ASSERT_EQ(kids.size(), 9u);
    EXPECT_EQ(kids[0], view->touchArea());
    EXPECT_EQ(kids[1], view->resizableContainer());
    EXPECT_EQ(kids[4], view->pauseBtn());
    EXPECT_EQ(kids[5], view->highlightBtn());
    EXPECT_EQ(kids[6], view->hintBtn());
    EXPECT_EQ(kids[7], view->undoBtn());
    EXPECT_EQ(kids[8], view->score());
    EXPECT_DOUBLE_EQ(view->touchArea()->width(), 568);
    EXPECT_DOUBLE_EQ(view->touchArea()->height(), 320);
    EXPECT_DOUBLE_EQ(view->touchArea()->alpha(), 0);
    EXPECT_EQ(view->bottomBar()->parent(), nullptr);
    EXPECT_DOUBLE_EQ(view->bottomBar()->y(), 319);

    const auto& score = *view->score();
    EXPECT_EQ(score.text(), "0");
    EXPECT_EQ(score.fontName(), "defaultFont");
    EXPECT_DOUBLE_EQ(score.fontSize(), 28);
    EXPECT_EQ(score.hAlign(), "right");
    EXPECT_FALSE(score.touchable());
    EXPECT_DOUBLE_EQ(score.x(), 408);
    EXPECT_DOUBLE_EQ(score.y(), 0);

    auto combo = std::static_pointer_cast<display::TextField>(kids[2]);
    auto comboX = std::static_pointer_cast<display::TextField>(kids[3]);
    EXPECT_EQ(combo->color(), 0xFFFFFEu);
    EXPECT_EQ(combo->hAlign(), "right");
    EXPECT_DOUBLE_EQ(combo->x(), 408);
    EXPECT_DOUBLE_EQ(combo->y(), 19);
    EXPECT_EQ(comboX->text(), "x");
    EXPECT_EQ(comboX->hAlign(), "left");
    EXPECT_DOUBLE_EQ(comboX->x(), 508);
    EXPECT_DOUBLE_EQ(comboX->y(), 23);
    for (const auto& field : {combo, comboX}) {
        EXPECT_FALSE(field->visible());
        EXPECT_FALSE(field->touchable());
        EXPECT_NE(field->filter(), nullptr);
    }
}

TEST_F(GameViewTest, AndroidButtonsStandInALeftColumnFromTheBottomUp) {
    ASSERT_TRUE(DeviceInfo::isAndroid());
    const double h = 46 * 0.95;
    double y = 320 - h - 1.5;
    for (const auto& button :
         {view->pauseBtn(), view->undoBtn(), view->hintBtn(), view->highlightBtn()}) {
        EXPECT_DOUBLE_EQ(button->scaleX(), 0.95);
        EXPECT_DOUBLE_EQ(button->height(), h);
        EXPECT_DOUBLE_EQ(button->x(), 2);
        EXPECT_NEAR(button->y(), y, 1e-9);
        y -= h + 1.5;
    }
}

TEST_F(GameViewTest, IosButtonsStandBesideTheBanner) {
    struct Case {
        double stageWidth;
        int widthPx, heightPx;
        double size, pause, undo, hint, highlight;
    };
    // Banner width 320 x 326 / 160 x W / screen width = 326 units on both.
    const Case cases[] = {
        {568, 1136, 640, 45, 18, 66, 457, 505},  // iPhone 5: full-size buttons
        {480, 960, 640, 33, 3, 38, 409, 444},    // older iPhone below 568 units: small ones
    };
    for (const auto& c : cases) {
        runtime::DeviceFacts facts;
        facts.manufacturer = "Apple iOS";
        facts.screenWidthPx = c.widthPx;
        facts.screenHeightPx = c.heightPx;
        facts.dpi = 326;
        view->dispose();
        setUpWithStage(c.stageWidth, facts);
        ASSERT_FALSE(DeviceInfo::isAndroid());
        EXPECT_NEAR(view->pauseBtn()->x(), c.pause, 1e-9) << c.stageWidth;
        EXPECT_NEAR(view->undoBtn()->x(), c.undo, 1e-9) << c.stageWidth;
        EXPECT_NEAR(view->hintBtn()->x(), c.hint, 1e-9) << c.stageWidth;
        EXPECT_NEAR(view->highlightBtn()->x(), c.highlight, 1e-9) << c.stageWidth;
        for (const auto& b :
             {view->pauseBtn(), view->undoBtn(), view->hintBtn(), view->highlightBtn()}) {
            EXPECT_NEAR(b->width(), c.size, 1e-9);
            EXPECT_NEAR(b->height(), c.size, 1e-9);
            EXPECT_DOUBLE_EQ(b->y(), 297);
        }
    }
}

TEST_F(GameViewTest, ComboTextShowsAboveOneWithAGrowingSize) {
    auto combo = std::static_pointer_cast<display::TextField>(view->getChildAt(2));
    auto comboX = view->getChildAt(3);
    const std::pair<int, double> shownCases[] = {{2, 20}, {8, 22}, {32, 26}};
    for (const auto& [value, size] : shownCases) {
        view->changeComboText(value);
        EXPECT_TRUE(combo->visible()) << value;
        EXPECT_TRUE(comboX->visible()) << value;
        EXPECT_EQ(combo->text(), " " + std::to_string(value));
        EXPECT_DOUBLE_EQ(combo->fontSize(), size);
    }
    for (int value : {1, 0, -3}) {
        view->changeComboText(value);
        EXPECT_FALSE(combo->visible()) << value;
        EXPECT_FALSE(comboX->visible()) << value;
    }
}

// --- building and the reveal ----------------------------------------------------------------

TEST_F(GameViewTest, ConfigLevelBuildsEveryLayerHiddenAtItsPlace) {
    // Layer 1 holds no tile and still gets its container.
    Board b({{0, 0, 0, 8, 0}, {0, 2, 0, 9, 1}, {2, 1, 0, 0, 2}, {2, 4, 2, 3, 3}}, 3);
    view->configLevel(b.grid, b.pieces);
    ASSERT_EQ(view->tileLayers().size(), 3u);
    const auto& board = *view->tileContainer();
    ASSERT_EQ(board.numChildren(), 3);
    for (int l = 0; l < 3; ++l) EXPECT_EQ(board.getChildAt(l), view->tileLayers()[l]);
    EXPECT_EQ(view->tileLayers()[1]->numChildren(), 1);  // the empty depth container only

    EXPECT_EQ(view->tileAt(0)->texture(), GameAssets::assetManager()->getTexture("Tiles_09"));
    EXPECT_EQ(view->tileAt(1)->texture(), GameAssets::assetManager()->getTexture("Tiles_10"));
    for (const auto& piece : b.pieces) {
        auto tile = view->tileAt(piece->id);
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->value(), piece->value);
        EXPECT_EQ(tile->layer, piece->layer);
        EXPECT_EQ(tile->indexX, piece->indexX);
        EXPECT_EQ(tile->indexY, piece->indexY);
        EXPECT_DOUBLE_EQ(tile->addedToBoardAt, piece->addedToBoardAt);
        EXPECT_DOUBLE_EQ(tile->x(), piece->indexX * kStepX - 6 * piece->layer);
        EXPECT_DOUBLE_EQ(tile->y(), piece->indexY * kStepY - 6 * piece->layer);
        EXPECT_FALSE(tile->visible());
        EXPECT_DOUBLE_EQ(tile->alpha(), 0.999);
        auto depth = view->depthImage(tile.get());
        ASSERT_NE(depth, nullptr);
        EXPECT_DOUBLE_EQ(depth->x(), tile->x());
        EXPECT_DOUBLE_EQ(depth->y(), tile->y());
        EXPECT_FALSE(depth->visible());
        const auto& layer = view->tileLayers()[piece->layer];
        EXPECT_EQ(tile->parent(), layer.get());
        EXPECT_EQ(depth->parent(), layer->getChildAt(0).get());
    }
    EXPECT_EQ(view->tiles().size(), 500u);
    EXPECT_EQ(view->tileAt(4), nullptr);
}

TEST_F(GameViewTest, RevealShowsTilesInDescendingDealOrderFromPointFourSeconds) {
    // Orders by id 1, 3, 0, 2: the first pass finds 3 (id 1) then 2 (id 3), the second pass
    // 1 (id 0) then 0 (id 2).
    Board b({{0, 0, 0, 0, 1}, {0, 2, 0, 0, 3}, {0, 4, 0, 1, 0}, {0, 6, 0, 1, 2}});
    view->configLevel(b.grid, b.pieces);
    advance(400);
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(view->isRevealing());
    advance(1);
    EXPECT_EQ(shown(), (std::set<int>{1, 3}));
    EXPECT_TRUE(view->depthImage(view->tileAt(1).get())->visible());
    EXPECT_FALSE(view->depthImage(view->tileAt(0).get())->visible());
    advance(1);
    EXPECT_EQ(shown(), (std::set<int>{0, 1, 2, 3}));
    advance(1);
    EXPECT_FALSE(view->isRevealing());
}

TEST_F(GameViewTest, RevealOfAPieceListWithGapsStillShowsEveryTileAndStops) {
    Board b({{0, 0, 0, 0, 0}, {0, 2, 0, 0, 1}, {0, 4, 0, 1, 2}, {0, 6, 0, 1, 3}});
    b.remove(1);  // orders 0, 2 and 3 remain with a list of four
    view->configLevel(b.grid, b.pieces);
    advance(420);
    EXPECT_EQ(shown(), (std::set<int>{0, 2, 3}));
    EXPECT_FALSE(view->isRevealing());
}

TEST_F(GameViewTest, ANewBuildStopsTheRevealOfThePreviousOne) {
    Board first({{0, 0, 0, 0, 0}, {0, 2, 0, 0, 1}});
    view->configLevel(first.grid, first.pieces);
    advance(300);
    Board second({{0, 0, 0, 0, 0}, {0, 4, 0, 0, 1}});
    view->configLevel(second.grid, second.pieces);
    advance(200);  // the first board's start time has passed
    EXPECT_TRUE(shown().empty());
    advance(210);
    EXPECT_EQ(shown(), (std::set<int>{0, 1}));
    EXPECT_DOUBLE_EQ(view->tileAt(1)->x(), 4 * kStepX);

    view->configLevel(first.grid, first.pieces);
    advance(401);  // reveal running
    view->continueLevel(second.grid, second.pieces);
    EXPECT_FALSE(view->isRevealing());
    EXPECT_EQ(shown(), (std::set<int>{0, 1}));
}

TEST_F(GameViewTest, ContinueLevelShowsThePiecesAtOnceAtTheirOwnCells) {
    // Ids that do not follow the grid order, as after a shuffle that moved pieces.
    Board b({{1, 2, 2, 5, 0}, {0, 0, 0, 6, 1}, {0, 4, 2, 5, 2}, {0, 2, 2, 6, 3}});
    b.remove(1);
    view->continueLevel(b.grid, b.pieces);
    EXPECT_EQ(shown(), (std::set<int>{0, 2, 3}));
    EXPECT_FALSE(view->isRevealing());
    EXPECT_EQ(view->tileLayers().size(), 2u);
    for (int id : {0, 2, 3}) {
        const auto& p = *b.pieces[id];
        auto tile = view->tileAt(id);
        EXPECT_DOUBLE_EQ(tile->x(), p.indexX * kStepX - 6 * p.layer) << id;
        EXPECT_DOUBLE_EQ(tile->y(), p.indexY * kStepY - 6 * p.layer) << id;
        EXPECT_TRUE(view->depthImage(tile.get())->visible());
    }
    // Added in list order within the layer: id 2 before id 3.
    const auto& layer0 = *view->tileLayers()[0];
    EXPECT_LT(layer0.getChildIndex(view->tileAt(2).get()),
              layer0.getChildIndex(view->tileAt(3).get()));
}

TEST_F(GameViewTest, ConfigLevelPlacesEveryTileAtItsPieceAfterAShuffle) {
    Board b({{0, 0, 0, 1, 0}, {0, 2, 0, 1, 1}, {1, 1, 0, 2, 2}, {1, 3, 2, 2, 3}});
    // Move the pieces around as a shuffle does, keeping fields and cells alike.
    auto moved = b.pieces[3];
    b.grid[1][2][3] = nullptr;
    moved->layer = 0, moved->indexX = 6, moved->indexY = 2;
    b.grid[0][2].resize(8);
    for (auto& row : b.grid[0]) row.resize(8);
    b.grid[0][2][6] = moved;
    view->configLevel(b.grid, b.pieces);
    for (const auto& p : b.pieces) {
        auto tile = view->tileAt(p->id);
        EXPECT_DOUBLE_EQ(tile->x(), p->indexX * kStepX - 6 * p->layer) << p->id;
        EXPECT_DOUBLE_EQ(tile->y(), p->indexY * kStepY - 6 * p->layer) << p->id;
        EXPECT_EQ(tile->parent(), view->tileLayers()[p->layer].get());
    }
}

TEST_F(GameViewTest, MoreThanFiveHundredPiecesKeepEveryTile) {
    std::vector<Cell> cells;
    for (int i = 0; i < 502; ++i) cells.push_back({0, 2 * (i % 30), 2 * (i / 30), 0, i});
    Board b(cells);
    view->continueLevel(b.grid, b.pieces);
    EXPECT_EQ(shown().size(), 502u);
    EXPECT_EQ(view->tileAt(501)->id(), 501);
}

// --- tile area and fit ----------------------------------------------------------------------

TEST_F(GameViewTest, TileAreaShiftsOnlyTheTopAndLeftEdgesByTheirHighestLayer) {
    struct Case {
        std::vector<Cell> cells;
        display::Rectangle expected;
    };
    const Case cases[] = {
        {{{0, 0, 0}}, {0, 0, kTileW, kTileH}},
        {{{0, 2, 4}, {0, 10, 6}},
         {2 * kStepX, 4 * kStepY, 8 * kStepX + kTileW, 2 * kStepY + kTileH}},
        // Layer 2 holds a piece in the first column and row: both edges shift by 12.
        {{{0, 0, 0}, {2, 0, 0}, {0, 6, 4}},
         {-12, -12, 6 * kStepX + kTileW + 12, 4 * kStepY + kTileH + 12}},
        // Layer 1 only reaches the first row: the top shifts, the left does not.
        {{{0, 0, 2}, {1, 4, 0}, {0, 8, 2}}, {0, -6, 8 * kStepX + kTileW, 2 * kStepY + kTileH + 6}},
    };
    for (const auto& c : cases) {
        Board b(c.cells);
        const auto area = GameView::tileAreaOf(b.grid, kTileW, kTileH);
        ASSERT_TRUE(area);
        EXPECT_DOUBLE_EQ(area->x, c.expected.x);
        EXPECT_DOUBLE_EQ(area->y, c.expected.y);
        EXPECT_DOUBLE_EQ(area->width, c.expected.width);
        EXPECT_DOUBLE_EQ(area->height, c.expected.height);
    }
    EXPECT_FALSE(GameView::tileAreaOf(Board({}, 2, 4, 4).grid, kTileW, kTileH));
}

TEST_F(GameViewTest, FitKeepsScaleOneOrLimitsByWidthOrHeightOnEveryStageSize) {
    struct Case {
        double stageWidth;
        int columns, rows;  // tiles across and down on layer 0
        double scale;       // expected
    };
    // Area width = 16 (c - 1) * 2 + 40 = 32 c + 8; height = 44 r + 8.
    const Case cases[] = {
        {568, 4, 3, 1},                     // small: 136 x 140
        {568, 20, 3, (568 - 58) / 648.0},   // wide: 648 x 140
        {568, 4, 9, (320 - 11) / 404.0},    // tall: 136 x 404
        {480, 14, 12, (320 - 11) / 536.0},  // both, height wins: 456 x 536
        {480, 30, 7, (480 - 58) / 968.0},   // both, width wins: 968 x 316
        {1024, 4, 3, 1},
        {426, 15, 6, (426 - 58) / 488.0},
    };
    for (const auto& c : cases) {
        view->dispose();
        setUpWithStage(c.stageWidth, {});
        std::vector<Cell> cells;
        for (int r = 0; r < c.rows; ++r) {
            for (int col = 0; col < c.columns; ++col) cells.push_back({0, 2 * col, 2 * r});
        }
        Board b(cells);
        view->continueLevel(b.grid, b.pieces);
        view->resizeAndAdjustPosition(b.grid, false);
        const double w = 32.0 * c.columns + 8, h = 44.0 * c.rows + 8;
        const auto& board = *view->resizableContainer();
        SCOPED_TRACE(testing::Message() << c.stageWidth << " " << c.columns << "x" << c.rows);
        EXPECT_NEAR(board.scaleX(), c.scale, 1e-12);
        EXPECT_DOUBLE_EQ(board.scaleY(), board.scaleX());
        EXPECT_NEAR(board.x(), 48 + (c.stageWidth - 48 - w * c.scale) / 2, 1e-9);
        EXPECT_NEAR(board.y(), (320 - h * c.scale - 11) / 2 + 5, 1e-9);
        EXPECT_DOUBLE_EQ(view->tileContainer()->x(), 0);
        // On screen the board lies right of the band and above the bottom margin.
        const auto bounds = view->tileContainer()->getBounds(view.get());
        EXPECT_GE(bounds.x, 48 + 5 - 1e-9);
        EXPECT_LE(bounds.right(), c.stageWidth - 5 + 1e-9);
        EXPECT_GE(bounds.y, 5 - 1e-9);
        EXPECT_LE(bounds.bottom(), 320 - 6 + 1e-9);
        if (c.scale == 1) {  // centred between 48 and W, and between 0 and H - 1
            EXPECT_NEAR(bounds.x - 48, c.stageWidth - bounds.right(), 1e-9);
            EXPECT_NEAR(bounds.y, 319 - bounds.bottom(), 1e-9);
        }
    }
}

TEST_F(GameViewTest, FitAnimatesOverPointThreeSecondsAndMovesTheAreaCornerToTheOrigin) {
    Board b({{1, 2, 2}, {0, 2, 4}, {0, 40, 4}});
    view->continueLevel(b.grid, b.pieces);
    const auto area = GameView::tileAreaOf(b.grid, kTileW, kTileH);
    const double s = (568 - 58) / area->width;
    ASSERT_LT(s, 1);
    view->resizeAndAdjustPosition(b.grid);
    frames(150);
    const auto& board = *view->resizableContainer();
    EXPECT_GT(board.scaleX(), s);
    EXPECT_LT(board.scaleX(), 1);
    frames(160);
    EXPECT_DOUBLE_EQ(board.scaleX(), s);
    EXPECT_DOUBLE_EQ(board.scaleY(), s);
    EXPECT_DOUBLE_EQ(view->tileContainer()->x(), -area->x);
    EXPECT_DOUBLE_EQ(view->tileContainer()->y(), -area->y);
    EXPECT_EQ(view->tileArea(), *area);
}

TEST_F(GameViewTest, AFitRightAfterABuildScalesTheHiddenBoard) {
    std::vector<Cell> cells;
    for (int col = 0; col < 20; ++col) cells.push_back({0, 2 * col, 0, 0, col});
    Board b(cells);
    view->configLevel(b.grid, b.pieces);
    view->resizeAndAdjustPosition(b.grid);
    frames(320);
    EXPECT_NEAR(view->resizableContainer()->scaleX(), 510.0 / 648, 1e-12);
}

TEST_F(GameViewTest, AnEmptyGridLeavesTheBoardUntouched) {
    Board b({{0, 0, 0}, {0, 4, 0}});
    view->continueLevel(b.grid, b.pieces);
    view->resizeAndAdjustPosition(b.grid, false);
    auto& board = *view->resizableContainer();
    const double x = board.x(), y = board.y(), s = board.scaleX();
    const double tx = view->tileContainer()->x();
    const auto area = view->tileArea();
    view->removePieces(view->tileAt(0), view->tileAt(1));
    b.remove(0), b.remove(1);
    view->resizeAndAdjustPosition(b.grid);
    view->updateTileArea(b.grid);
    frames(400);
    EXPECT_DOUBLE_EQ(board.x(), x);
    EXPECT_DOUBLE_EQ(board.y(), y);
    EXPECT_DOUBLE_EQ(board.scaleX(), s);
    EXPECT_DOUBLE_EQ(view->tileContainer()->x(), tx);
    EXPECT_EQ(view->tileArea(), area);
}

TEST_F(GameViewTest, UpdateTileAreaKeepsTheTilesWhereTheyAreOnScreen) {
    Board b({{0, 0, 0}, {0, 2, 4}, {1, 6, 4}, {0, 12, 6}});
    view->continueLevel(b.grid, b.pieces);
    view->resizeAndAdjustPosition(b.grid, false);
    auto& board = *view->resizableContainer();
    // The player zoomed and panned.
    board.setScale(0.7);
    board.setPivotX(30);
    board.setPivotY(-10);
    board.setPosition(120, 40);
    const auto before = onView(*view->tileAt(2), {0, 0});
    view->removePieces(view->tileAt(0), view->tileAt(3));
    b.remove(0), b.remove(3);
    view->updateTileArea(b.grid);
    const auto area = GameView::tileAreaOf(b.grid, kTileW, kTileH);
    EXPECT_DOUBLE_EQ(view->tileContainer()->x(), -area->x);
    EXPECT_DOUBLE_EQ(view->tileContainer()->y(), -area->y);
    const auto after = onView(*view->tileAt(2), {0, 0});
    EXPECT_NEAR(after.x, before.x, 1e-9);
    EXPECT_NEAR(after.y, before.y, 1e-9);
    EXPECT_DOUBLE_EQ(board.scaleX(), 0.7);
}

// --- removal, undo and shake ----------------------------------------------------------------

class GameViewPlayTest : public GameViewTest {
protected:
    void SetUp() override {
        GameViewTest::SetUp();
        b = std::make_unique<Board>(std::vector<Cell>{
            {0, 0, 0, 4, 0}, {0, 2, 0, 5, 1}, {0, 4, 0, 5, 2}, {0, 8, 2, 4, 3}, {1, 2, 0, 6, 4}});
        view->continueLevel(b->grid, b->pieces);
        view->resizeAndAdjustPosition(b->grid, false);
    }
    std::unique_ptr<Board> b;
};

TEST_F(GameViewPlayTest, RemovePiecesLetsCopiesFallFromTheTilesPlacesOnScreen) {
    auto& board = *view->resizableContainer();
    board.setScale(0.8);
    board.setPivotX(20);
    board.setPivotY(10);
    board.setPosition(100, 50);
    auto first = view->tileAt(3), second = view->tileAt(0);
    first->setHighlighted(true);
    const auto firstAt = onView(*first, {0, 0});
    const auto secondAt = onView(*second, {0, 0});
    testsupport::PlatformState::setRandomSource(
        std::make_shared<runtime::SequenceRandomSource>(std::vector<double>{0.75, 0.25}));
    const int before = view->numChildren();

    view->removePieces(first, second);

    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(view->depthImage(first.get())->parent(), nullptr);
    EXPECT_EQ(view->tileAt(3), first);  // kept for undo
    ASSERT_EQ(view->numChildren(), before + 4);
    auto depth1 = view->getChildAt(before), depth2 = view->getChildAt(before + 1);
    auto face1 = std::dynamic_pointer_cast<Tile>(view->getChildAt(before + 2));
    auto face2 = std::dynamic_pointer_cast<Tile>(view->getChildAt(before + 3));
    ASSERT_TRUE(face1 && face2);
    EXPECT_EQ(face1->id(), 3);
    EXPECT_EQ(face1->value(), 4);
    EXPECT_EQ(face1->texture(), first->texture());
    EXPECT_EQ(face1->color(), 0xFFFFFFu);  // untinted
    EXPECT_EQ(std::dynamic_pointer_cast<display::Image>(depth1)->texture(),
              GameAssets::assetManager()->getTexture("Tiles_Depth"));
    for (const auto& [copy, at] : std::vector<std::pair<display::DisplayObjectPtr, display::Point>>{
             {face1, firstAt}, {depth1, firstAt}, {face2, secondAt}, {depth2, secondAt}}) {
        EXPECT_NEAR(copy->x(), at.x, 1e-9);
        EXPECT_NEAR(copy->y(), at.y, 1e-9);
        EXPECT_DOUBLE_EQ(copy->scaleX(), 0.8);
        EXPECT_DOUBLE_EQ(copy->alpha(), 0.999);
    }

    frames(990);
    // 22.5 and -22.5 degrees: the first turns over 1.2 s, the second over 1 s.
    EXPECT_NEAR(face1->rotation(), deg(22.5) * 0.99 / 1.2, 1e-6);
    EXPECT_NEAR(depth1->rotation(), deg(22.5) * 0.99 / 1.2, 1e-6);
    EXPECT_NEAR(face2->rotation(), deg(-22.5) * 0.99, 1e-6);
    EXPECT_GT(face1->y(), 250);  // back-in: most of the way down late in the fall
    frames(10);
    EXPECT_EQ(view->numChildren(), before);
    EXPECT_EQ(face1->parent(), nullptr);
    EXPECT_DOUBLE_EQ(face1->y(), 320);
    EXPECT_NEAR(face1->rotation(), deg(22.5) * 5 / 6, 1e-6);  // still turning as it left
    EXPECT_NEAR(face2->rotation(), deg(-22.5), 1e-9);
}

TEST_F(GameViewPlayTest, ARebuildDuringTheFallLetsTheCopiesFinish) {
    view->removePieces(view->tileAt(1), view->tileAt(2));
    auto copy = view->getChildAt(view->numChildren() - 1);
    frames(300);
    Board next({{0, 0, 0, 1, 0}, {0, 2, 0, 1, 1}});
    view->configLevel(next.grid, next.pieces);
    EXPECT_EQ(copy->parent(), view.get());
    EXPECT_EQ(view->getChildIndex(view->resizableContainer().get()), 1);
    const double y = copy->y();
    frames(300);
    EXPECT_GT(copy->y(), y);
    frames(410);
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(view->numChildren(), 9);
}

TEST_F(GameViewPlayTest, UndoPutsTheKeptTilesBackOnTopOfTheirLayer) {
    auto t0 = view->tileAt(0), t3 = view->tileAt(3);
    auto d0 = view->depthImage(t0.get());
    view->removePieces(t0, t3);
    frames(1000);
    view->addPieces(b->pieces[0], b->pieces[3]);
    EXPECT_EQ(view->tileAt(0), t0);
    EXPECT_EQ(view->depthImage(t0.get()), d0);
    const auto& layer = *view->tileLayers()[0];
    const auto& depths = *std::static_pointer_cast<display::Sprite>(layer.getChildAt(0));
    EXPECT_EQ(layer.getChildAt(layer.numChildren() - 2), t0);
    EXPECT_EQ(layer.getChildAt(layer.numChildren() - 1), t3);
    EXPECT_EQ(depths.getChildAt(depths.numChildren() - 2), d0);
    EXPECT_DOUBLE_EQ(t0->x(), 0);
    EXPECT_TRUE(t0->visible());
    // Drawn over the neighbour that overlaps it: a hit on the overlap finds the tile put back.
    auto t1 = view->tileAt(1);
    const auto overlap = onView(*t0, {kTileW - 2, kTileH - 3});
    EXPECT_EQ(view->hitTest(overlap), t0.get());
    // The copies still falling over the board take no touch either.
    view->removePieces(t1, view->tileAt(2));
    EXPECT_EQ(view->hitTest(overlap), t0.get());
    view->addPieces(b->pieces[1], b->pieces[2]);
    EXPECT_EQ(view->hitTest(overlap), t1.get());
}

TEST_F(GameViewPlayTest, UndoOfAPairFromBeforeAResumeMakesNewTilesWithALowerDepth) {
    // The resumed board lacks the pair 1 and 2, which the undo list still holds.
    auto p1 = b->pieces[1], p2 = b->pieces[2];
    b->remove(1), b->remove(2);
    view->continueLevel(b->grid, b->pieces);
    ASSERT_EQ(view->tileAt(1), nullptr);
    view->addPieces(p1, p2);
    for (const auto& p : {p1, p2}) {
        auto tile = view->tileAt(p->id);
        ASSERT_NE(tile, nullptr);
        auto depth = view->depthImage(tile.get());
        ASSERT_NE(depth, nullptr);
        EXPECT_TRUE(tile->visible());
        EXPECT_TRUE(depth->visible());
        EXPECT_DOUBLE_EQ(tile->alpha(), 0.999);
        EXPECT_DOUBLE_EQ(tile->x(), p->indexX * kStepX);
        EXPECT_DOUBLE_EQ(depth->width(), tile->width());
        EXPECT_DOUBLE_EQ(depth->height(), tile->height() - 2);
        EXPECT_EQ(tile->texture(), GameAssets::assetManager()->getTexture(Tile::textureNameFor(5)));
        const auto& layer = *view->tileLayers()[0];
        EXPECT_EQ(tile->parent(), &layer);
    }
    const auto& layer = *view->tileLayers()[0];
    EXPECT_EQ(layer.getChildAt(layer.numChildren() - 1), view->tileAt(2));
}

TEST_F(GameViewPlayTest, AShakenTileEndsWhereItWasAndBlocksTheTilesUnderItMeanwhile) {
    auto top = view->tileAt(4);    // layer 1 at (2, 0)
    auto under = view->tileAt(1);  // layer 0 at (2, 0)
    auto beside = view->tileAt(0);
    auto depth = view->depthImage(top.get());
    const double x = top->x(), y = top->y();
    const auto centre = onView(*top, {kTileW / 2, kTileH / 2});
    ASSERT_EQ(view->hitTest(centre), top.get());
    auto random =
        std::make_shared<runtime::SequenceRandomSource>(std::vector<double>{0.9, 0.1, 0.6, 0.3});
    testsupport::PlatformState::setRandomSource(random);

    view->shakeTile(top);
    EXPECT_DOUBLE_EQ(top->pivotX(), kTileW / 2);
    EXPECT_DOUBLE_EQ(top->x(), x + kTileW / 2);
    EXPECT_NEAR(onView(*top, {0, 0}).x, onView(*under, {0, 0}).x - 6, 1e-9);  // in place
    EXPECT_FALSE(top->touchable());
    EXPECT_FALSE(depth->touchable());
    EXPECT_FALSE(under->touchable());
    EXPECT_TRUE(beside->touchable());
    // The tap finds neither the shaking tile nor the one under it.
    const auto* hit = view->hitTest(centre);
    EXPECT_NE(hit, top.get());
    EXPECT_NE(hit, under.get());

    double previous = top->rotation();
    for (int i = 0; i < 10; ++i) {
        runtime::Timeline::instance().frame(20);
        EXPECT_LE(std::abs(top->rotation()), deg(5) + 1e-9);
    }
    EXPECT_NE(top->rotation(), previous);
    frames(1000);
    EXPECT_EQ(random->drawn(), 19u);
    EXPECT_DOUBLE_EQ(top->x(), x);
    EXPECT_DOUBLE_EQ(top->y(), y);
    EXPECT_DOUBLE_EQ(top->rotation(), 0);
    EXPECT_DOUBLE_EQ(top->pivotX(), 0);
    EXPECT_DOUBLE_EQ(top->pivotY(), 0);
    EXPECT_DOUBLE_EQ(depth->x(), x);
    EXPECT_DOUBLE_EQ(depth->y(), y);
    EXPECT_DOUBLE_EQ(depth->rotation(), 0);
    EXPECT_DOUBLE_EQ(depth->pivotX(), 0);
    EXPECT_TRUE(top->touchable());
    EXPECT_TRUE(depth->touchable());
    EXPECT_TRUE(under->touchable());
    EXPECT_EQ(view->hitTest(centre), top.get());
}

TEST_F(GameViewPlayTest, TheDepthPictureFollowsTheShakeOneStepBehind) {
    auto top = view->tileAt(4);
    auto depth = view->depthImage(top.get());
    testsupport::PlatformState::setRandomSource(
        std::make_shared<runtime::SequenceRandomSource>(std::vector<double>{0.9, 0.1, 0.7, 0.2}));
    view->shakeTile(top);
    // A frame of 20 ms ends the first step at 4 degrees (0.9); the second, towards -4
    // degrees (0.1), starts with the depth picture at 4 degrees, where it stays meanwhile.
    runtime::Timeline::instance().frame(20);
    EXPECT_NEAR(top->rotation(), deg(4), 1e-9);
    EXPECT_NEAR(depth->rotation(), deg(4), 1e-9);
    runtime::Timeline::instance().frame(10);
    EXPECT_NEAR(top->rotation(), deg(4 - 8 * 0.75), 1e-9);  // quadOut halfway
    EXPECT_NEAR(depth->rotation(), deg(4), 1e-9);
    runtime::Timeline::instance().frame(10);
    EXPECT_NEAR(top->rotation(), deg(-4), 1e-9);
    EXPECT_NEAR(depth->rotation(), deg(-4), 1e-9);
}

TEST_F(GameViewPlayTest, ShakingAShakingTileAgainDoesNotMoveIt) {
    auto top = view->tileAt(4);
    const double x = top->x();
    view->shakeTile(top);
    frames(100);
    view->shakeTile(top);
    frames(1000);
    EXPECT_DOUBLE_EQ(top->x(), x);
    EXPECT_DOUBLE_EQ(top->pivotX(), 0);
}

TEST_F(GameViewPlayTest, RemovingAShakingTileDropsItsCopyFromItsRestingPlace) {
    auto top = view->tileAt(4);
    const auto at = onView(*top, {0, 0});
    view->shakeTile(top);
    frames(60);
    view->removePieces(top, view->tileAt(3));
    auto face1 = view->getChildAt(view->numChildren() - 2);
    EXPECT_NEAR(face1->x(), at.x, 1e-9);
    EXPECT_NEAR(face1->y(), at.y, 1e-9);
    frames(1000);
    // The shake ends on the tile kept for undo; put back, it stands at its place.
    view->addPieces(b->pieces[4], b->pieces[3]);
    EXPECT_DOUBLE_EQ(top->pivotX(), 0);
    EXPECT_NEAR(onView(*top, {0, 0}).x, at.x, 1e-9);
    EXPECT_TRUE(top->touchable());
}

TEST_F(GameViewPlayTest, RedrawTilesTakesThePicturesAgainAndKeepsPlacesAndTints) {
    auto tile = view->tileAt(3);
    auto depth = view->depthImage(tile.get());
    tile->setSelected(true);
    depth->setSelected(true);
    view->removePieces(view->tileAt(1), view->tileAt(2));
    auto newFace = display::Texture::solid(80, 104, 0x0000FFFF);
    auto newDepth = display::Texture::solid(80, 104, 0x00FF00FF);
    testsupport::AssetRegistry::addTexture(*GameAssets::assetManager(), Tile::textureNameFor(4),
                                           newFace);
    testsupport::AssetRegistry::addTexture(*GameAssets::assetManager(), "Tiles_Depth", newDepth);
    testsupport::AssetRegistry::addTexture(*GameAssets::assetManager(), Tile::textureNameFor(5),
                                           newFace);
    const double x = tile->x();
    view->redrawTiles();
    EXPECT_EQ(tile->texture(), newFace);
    EXPECT_EQ(depth->texture(), newDepth);
    EXPECT_EQ(view->tileAt(1)->texture(), newFace);  // kept for undo as well
    EXPECT_EQ(tile->color(), TilePicture::DEFAULT_SELECTION_COLOR);
    EXPECT_DOUBLE_EQ(tile->x(), x);
}

// --- disposal -------------------------------------------------------------------------------

TEST_F(GameViewTest, ResetDisposesEveryTileIncludingThoseKeptForUndo) {
    Board b({{0, 0, 0, 0, 0}, {0, 2, 0, 0, 1}, {0, 4, 0, 1, 2}, {0, 6, 0, 1, 3}});
    view->continueLevel(b.grid, b.pieces);
    auto kept = view->tileAt(0);
    auto keptDepth = view->depthImage(kept.get());
    auto onBoard = view->tileAt(2);
    auto oldBoard = view->resizableContainer();
    view->removePieces(kept, view->tileAt(1));
    view->reset();
    EXPECT_TRUE(kept->disposed());
    EXPECT_TRUE(keptDepth->disposed());
    EXPECT_TRUE(onBoard->disposed());
    EXPECT_TRUE(oldBoard->disposed());
    EXPECT_EQ(oldBoard->parent(), nullptr);
    EXPECT_NE(view->resizableContainer(), oldBoard);
    EXPECT_EQ(view->getChildAt(1), view->resizableContainer());
    EXPECT_TRUE(view->tileLayers().empty());
    EXPECT_EQ(view->tileAt(2), nullptr);
    EXPECT_TRUE(view->depthImages().empty());
}

TEST_F(GameViewTest, DisposalStopsTheRevealTheFallAndTheShake) {
    struct Case {
        const char* when;
        double afterMs;
    };
    for (const auto& c : {Case{"waiting", 200}, Case{"revealing", 401}}) {
        Board b({{0, 0, 0, 0, 0}, {0, 2, 0, 0, 1}, {1, 0, 0, 1, 2}, {0, 4, 0, 1, 3}});
        view->configLevel(b.grid, b.pieces);
        advance(c.afterMs);
        auto tile = view->tileAt(0);
        const auto before = shown();
        view->dispose();
        EXPECT_TRUE(tile->disposed()) << c.when;
        advance(500);  // nothing runs on the dead view
        EXPECT_EQ(shown(), before) << c.when;
        EXPECT_LT(before.size(), 4u) << c.when;
        view.reset();
        setUpWithStage(568, {});
    }
    Board b({{0, 0, 0, 0, 0}, {0, 2, 0, 0, 1}, {1, 0, 0, 1, 2}, {0, 4, 0, 1, 3}});
    view->continueLevel(b.grid, b.pieces);
    view->removePieces(view->tileAt(1), view->tileAt(3));
    view->shakeTile(view->tileAt(2));
    frames(100);
    std::weak_ptr<GameView> weak = view;
    view->dispose();
    view.reset();
    frames(1500);
    EXPECT_TRUE(weak.expired());
}

}  // namespace
