/*
 * Checks the difficulty screen, the level tiles and the level list directly, without a mediator
 * between test and view. Each test builds a view over the fixture's grey pictures, feeds it
 * records or numbers and reads back positions, texts and visibility. Records go from the list's
 * collection through a cell renderer to a tile, and a tap travels back the other way as a
 * level-selected event. Expected positions are worked out for a stage of 568 x 320.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "mahjong/view/DifficultySelectionView.h"
#include "mahjong/view/levelSelector/LevelItem.h"
#include "mahjong/view/levelSelector/LevelListCustomItemRenderer.h"
#include "mahjong/view/levelSelector/LevelListItensContainerView.h"
#include "mahjong/view/levelSelector/LevelScreensFixture.h"

namespace {

using LevelScreensViewTest = testsupport::LevelScreensFixture;

TEST_F(LevelScreensViewTest, TheDifficultyButtonsStandInOneCentredRow) {
    DifficultySelectionView view;
    const double gap = DifficultySelectionView::BUTTON_GAP;
    // Each button starts where the one before it ends plus the gap, so the row follows the widths
    // of the pictures rather than fixed positions.
    EXPECT_DOUBLE_EQ(view.mediumBtn->x(), view.easyBtn->x() + view.easyBtn->width() + gap);
    EXPECT_DOUBLE_EQ(view.hardBtn->x(), view.mediumBtn->x() + view.mediumBtn->width() + gap);
    EXPECT_DOUBLE_EQ(view.easyBtn->y(), view.hardBtn->y());
    const double left = view.easyBtn->x();
    // Free space right of the last button; when it equals the first button's x, the row as a whole
    // is centred, even if the three widths differ.
    const double right = 568 - (view.hardBtn->x() + view.hardBtn->width());
    EXPECT_DOUBLE_EQ(left, right);
    EXPECT_DOUBLE_EQ(view.title->x(), (568 - view.title->width()) / 2);
    EXPECT_LT(view.title->y() + view.title->height(), view.easyBtn->y());
    EXPECT_DOUBLE_EQ(view.backBtn->x(), DifficultySelectionView::MARGIN);
    EXPECT_DOUBLE_EQ(view.backBtn->y() + view.backBtn->height(),
                     320 - DifficultySelectionView::MARGIN);
    // The markers start hidden, so a screen that is never told about new levels shows none of
    // them.
    for (const auto& marker : {view.newEasy, view.newMedium, view.newHard}) {
        EXPECT_FALSE(marker->visible());
        EXPECT_FALSE(marker->touchable());
    }
    // The flags go in the order easy, medium, hard; leaving out the middle one would expose a
    // swapped pair.
    view.setNewFirstSeasonLevelsIndicator(true, false, true);
    EXPECT_TRUE(view.newEasy->visible());
    EXPECT_FALSE(view.newMedium->visible());
    EXPECT_TRUE(view.newHard->visible());
}

TEST_F(LevelScreensViewTest, TheStarTextOfADifficultyButtonIsUserSlashTotal) {
    DifficultySelectionButton button("Level_BtEasy01", "Txt_BtEasy", "Level_BtEasy01");
    // Both numbers start at zero, and each setter rewrites the text while keeping the other
    // number: 180 gives 0/180, then 17 gives 17/180.
    EXPECT_EQ(button.starText()->text(), "0/0");
    button.setTotalStars(180);
    EXPECT_EQ(button.starText()->text(), "0/180");
    button.setUserStars(17);
    EXPECT_EQ(button.starText()->text(), "17/180");
    EXPECT_EQ(button.starText()->hAlign(), "left");
    EXPECT_DOUBLE_EQ(button.label()->x(), (button.width() - button.label()->width()) / 2);
    // A scale of 1 means the button keeps its size while it is pressed.
    EXPECT_DOUBLE_EQ(button.scaleWhenDown(), 1);
}

TEST_F(LevelScreensViewTest, ALevelItemShowsItsRecord) {
    struct Case {
        // The level number comes first, the stars third and the lock last in a record.
        LevelListItemData data;
        bool numberShown;
        int starsShown;
        bool touchable;
    };
    // The order matters because the item is reused: three stars are followed by none, so old stars
    // must be cleared. The last record is locked and still carries one star, which must stay
    // hidden along with the number.
    const std::vector<Case> cases = {
        {{7, 1, 2, false}, true, 2, true},
        {{8, 2, 3, false}, true, 3, true},
        {{9, 3, 0, false}, true, 0, true},
        {{10, 3, 1, true}, false, 0, false},
    };
    LevelItem item;  // one item, reused as the list reuses it
    for (const auto& c : cases) {
        item.update(c.data);
        EXPECT_EQ(item.level(), c.data.level);
        // The text is set for a locked level too; only its visibility changes.
        EXPECT_EQ(item.numberText()->text(), std::to_string(c.data.level));
        EXPECT_EQ(item.numberText()->visible(), c.numberShown) << c.data.level;
        int shown = 0;
        for (const auto& star : item.starImages()) shown += star->visible() ? 1 : 0;
        EXPECT_EQ(shown, c.starsShown) << c.data.level;
        EXPECT_EQ(item.touchable(), c.touchable) << c.data.level;
        // The size stays that of the tile picture whatever is shown or hidden on it, so the grid
        // does not shift with the records.
        EXPECT_DOUBLE_EQ(item.width(), 53);
        EXPECT_DOUBLE_EQ(item.height(), 53);
    }
}

TEST_F(LevelScreensViewTest, TooManyStarsAreADataError) {
    LevelItem item;
    item.update({1, 1, 3, false});
    // Caught by hand instead of with EXPECT_THROW because the message is checked as well.
    try {
        item.setStars(4);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Invalid star count");
    }
    // A record goes through the same limit as a direct call, so bad data is refused when it is
    // drawn.
    EXPECT_THROW(item.update({2, 1, 5, false}), std::invalid_argument);
    // Only the upper end is an error: a negative count is accepted and shows no star.
    item.setStars(-1);
    for (const auto& star : item.starImages()) EXPECT_FALSE(star->visible());
}

TEST_F(LevelScreensViewTest, TheRendererRedrawsOnlyForADifferentRecord) {
    LevelListCustomItemRenderer cell;
    // The cell is larger than its 53 x 53 tile, which sits in the top left corner; the remaining
    // 17 across and 7 down are the space between tiles.
    EXPECT_DOUBLE_EQ(cell.width(), 70);
    EXPECT_DOUBLE_EQ(cell.height(), 60);
    EXPECT_DOUBLE_EQ(cell.item()->x(), 0);
    EXPECT_DOUBLE_EQ(cell.item()->y(), 0);
    cell.setData(std::any(LevelListItemData{4, 2, 1, false}));
    EXPECT_EQ(cell.item()->level(), 4);
    // Changing the tile behind the cell's back makes a redraw visible: if the equal record were
    // drawn again, the count would fall back from 3 to 1.
    cell.item()->setStars(3);  // drawn otherwise since
    cell.setData(std::any(LevelListItemData{4, 2, 1, false}));
    EXPECT_EQ(cell.item()->stars(), 3) << "the same record is not drawn again";
    // Only the star count differs from the last record, and that is enough to draw again.
    cell.setData(std::any(LevelListItemData{4, 2, 2, false}));
    EXPECT_EQ(cell.item()->stars(), 2);
}

TEST_F(LevelScreensViewTest, ATileTapBecomesLevelSelectedWithItsNumber) {
    auto view = std::make_shared<LevelListItensContainerView>();
    stage->addChild(view);
    std::vector<LevelListItemData> items;
    // Levels 1 to 3 are open and 4 to 30 locked, so a tap on any later tile must select nothing.
    for (int n = 1; n <= 30; ++n) items.emplace_back(n, 2, 0, n > 3);
    view->setListCollection(items);
    std::vector<int> selected;
    int bubbledToStage = 0;
    view->addEventListener(LevelListItensContainerView::LEVEL_SELECTED,
                           [&](events::Event& e) {
                               const auto level =
                                   LevelListItensContainerView::LevelSelected::read(e);
                               ASSERT_TRUE(level.has_value());
                               EXPECT_FALSE(e.bubbles());
                               selected.push_back(*level);
                           })
        .release();
    // Counts button events that reach the stage; the view has to keep the tiles' own events to
    // itself and send only its level event.
    stage->addEventListener(events::Event::TRIGGERED, [&](events::Event&) { ++bubbledToStage; })
        .release();
    for (const auto& r : view->list->activeRenderers()) {
        const display::Rectangle b = r->getBounds(stage.get());
        // Down and up at the same point, near the middle of the 53 x 53 tile, make a tap and not a
        // swipe between pages.
        gesture({{b.x + 26, b.y + 26}, {b.x + 26, b.y + 26}});
    }
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bubbledToStage, 0);
}

TEST_F(LevelScreensViewTest, TheGridHoldsSixColumnsAndThreeRowsAPage) {
    LevelListItensContainerView view;
    std::vector<LevelListItemData> items;
    for (int n = 1; n <= 60; ++n) items.emplace_back(n, 1, 0, false);
    view.setListCollection(items);
    EXPECT_DOUBLE_EQ(view.list->y(), LevelListItensContainerView::LIST_Y);
    EXPECT_DOUBLE_EQ(view.list->listWidth(), 568);
    EXPECT_DOUBLE_EQ(view.list->listHeight(), 250);
    // Pages hold 6 x 3 = 18 levels, so 60 levels fill three pages and leave 6 for a fourth.
    EXPECT_EQ(view.list->horizontalPageCount(), 4);
    const auto cells = view.list->activeRenderers();
    // Asserted, not just expected, because the cells are indexed below.
    ASSERT_EQ(cells.size(), 18u);
    // Rows of six, 70 apart, centred between the paddings; rows 60 apart.
    EXPECT_DOUBLE_EQ(cells[1]->x() - cells[0]->x(), 70);
    EXPECT_DOUBLE_EQ(cells[6]->y() - cells[0]->y(), 60);
    // Paddings of 50 and 40 leave 478 of the 568; six columns take 420, and half of the remaining
    // 58 puts the first cell at 79.
    EXPECT_DOUBLE_EQ(cells[0]->x(), 50 + (568 - 50 - 40 - 6 * 70) / 2.0);
    // Three rows take 180 of the 190 above the bottom padding, so the first row starts 5 down.
    EXPECT_DOUBLE_EQ(cells[0]->y(), (190 - 180) / 2.0);
    // The page buttons stand level with each other at the screen's sides, the dots in the
    // list's bottom padding.
    EXPECT_DOUBLE_EQ(view.previousPageButton->y(), view.nextPageButton->y());
    EXPECT_LT(view.previousPageButton->x() + view.previousPageButton->width(), cells[0]->x());
    EXPECT_GT(view.nextPageButton->x(), cells[5]->x() + 70);
    // The list starts at 58 and its bottom padding is 60 high, so the dots have to lie between 248
    // and 308.
    EXPECT_GE(view.pageIndicator->y(), 58 + 190);
    EXPECT_LE(view.pageIndicator->y() + view.pageIndicator->height(), 58 + 250);
}

TEST_F(LevelScreensViewTest, TotalsTitleAndPageButtons) {
    LevelListItensContainerView view;
    view.setTotalLevelStars(12, 495);
    view.setTotalLevelsUnlocked(9, 165);
    EXPECT_EQ(view.starTotalText->text(), "12/495");
    EXPECT_EQ(view.unlockedTotalText->text(), "9/165");
    EXPECT_EQ(view.starTotalText->hAlign(), "right");
    EXPECT_EQ(view.unlockedTotalText->hAlign(), "left");
    // There is no title image until setTitle picks the picture for a difficulty, so callers must
    // allow for null before that.
    EXPECT_EQ(view.title, nullptr);
    view.setTitle(2);
    ASSERT_NE(view.title, nullptr);
    EXPECT_EQ(view.title->texture(), BaseView::gameTexture("Txt_DifficultyMedium"));
    EXPECT_DOUBLE_EQ(view.title->x(), (568 - view.title->width()) / 2);

    // Disabling hides a button and also stops its touches, and it affects one side only;
    // ablePageBtns brings both back whichever was disabled.
    view.disablePreviousBtn();
    EXPECT_FALSE(view.previousPageButton->visible());
    EXPECT_FALSE(view.previousPageButton->touchable());
    EXPECT_TRUE(view.nextPageButton->visible());
    view.disableNextBtn();
    EXPECT_FALSE(view.nextPageButton->touchable());
    view.ablePageBtns();
    for (const auto& b : {view.previousPageButton, view.nextPageButton}) {
        EXPECT_TRUE(b->visible());
        EXPECT_TRUE(b->touchable());
    }
}

}  // namespace
