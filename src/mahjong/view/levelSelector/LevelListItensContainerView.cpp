/*
 * Lays out the whole screen in the constructor; the setters then fill in the records, the title
 * and the totals. The list makes its cells through makeRenderer, which listens to each of them and
 * turns a tap into a LevelSelected event carrying the level number. Those connections gather in
 * rendererListeners_, which dispose clears before the children go. The back and page buttons get
 * no listeners here and are reachable as public members.
 */
#include "mahjong/view/levelSelector/LevelListItensContainerView.h"

#include <algorithm>
#include <any>
#include <string>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/view/levelSelector/LevelListCustomItemRenderer.h"

namespace {

const char* titleOf(int difficulty) {
    switch (difficulty) {
        case 1:
            return "Txt_DifficultyEasy";
        case 2:
            return "Txt_DifficultyMedium";
        case 3:
            return "Txt_DifficultyHard";
        default:
            // Null tells setTitle to leave the present title alone.
            return nullptr;
    }
}

std::shared_ptr<display::TextField> totalText(const char* align) {
    // The height of 26 is provisional: the constructor fits each field to its icon with setBox.
    auto field = std::make_shared<display::TextField>(
        LevelListItensContainerView::TOTAL_TEXT_WIDTH, 26, "", BitmapFonts::STAR_NUMBERS_FONT,
        LevelListItensContainerView::TOTAL_TEXT_SIZE, 0xFFFFFF);
    field->setHAlign(align);
    field->setTouchable(false);
    return field;
}

}  // namespace

LevelListItensContainerView::LevelListItensContainerView() {
    const double w = currentStageWidth();
    const double h = currentStageHeight();

    list = std::make_shared<controls::List>(w, LIST_HEIGHT);
    list->setY(LIST_Y);
    list->pageThrowDuration = PAGE_THROW_DURATION;
    // On a stage 480 wide the paddings leave 480 - 50 - 40 = 390 across and 250 - 0 - 60 = 190
    // down, room for 5 by 3 cells of 70 x 60 if no gaps are added.
    controls::TiledRowsLayout layout;
    layout.paddingLeft = PADDING_LEFT;
    layout.paddingRight = PADDING_RIGHT;
    layout.paddingBottom = PADDING_BOTTOM;
    layout.paddingTop = PADDING_TOP;
    list->setLayout(layout);
    // The factory holds a bare pointer to this view, so the list must not make cells once the view
    // is gone.
    list->setItemRendererFactory([this] { return makeRenderer(); });
    addChild(list);

    pageIndicator = std::make_shared<controls::PageIndicator>();
    pageIndicator->setNormalSymbolFactory([] { return gameImage("Level_Page01"); });
    pageIndicator->setSelectedSymbolFactory([] { return gameImage("Level_Page02"); });
    pageIndicator->setGap(DOT_GAP);
    pageIndicator->setPadding(DOT_PADDING);
    // The bottom padding starts at 58 + 250 - 60 = 248, so an indicator 20 high is placed at y =
    // 268 below.
    pageIndicator->setSize(w, 0);
    // The dots stand in the middle of the list's bottom padding.
    pageIndicator->setY(LIST_Y + LIST_HEIGHT - PADDING_BOTTOM +
                        (PADDING_BOTTOM - pageIndicator->height()) / 2);
    pageIndicator->setPageCount(list->horizontalPageCount());
    addChild(pageIndicator);

    backBtn = simpleButton("Level_Bt_Voltar");
    backBtn->setPosition(MARGIN, h - MARGIN - backBtn->height());
    addChild(backBtn);

    // The page buttons stand at the screen's sides, level with the middle of the tile grid.
    const double gridMiddle =
        LIST_Y + PADDING_TOP + (LIST_HEIGHT - PADDING_TOP - PADDING_BOTTOM) / 2;
    // gridMiddle is 58 + 0 + 190 / 2 = 153, so a button 40 high stands at y = 133.
    previousPageButton = simpleButton("Level_Bt_Left", "Level_Bt_Left");
    previousPageButton->setPosition(MARGIN, gridMiddle - previousPageButton->height() / 2);
    addChild(previousPageButton);
    nextPageButton = simpleButton("Level_Bt_Right", "Level_Bt_Right");
    nextPageButton->setPosition(w - MARGIN - nextPageButton->width(),
                                gridMiddle - nextPageButton->height() / 2);
    addChild(nextPageButton);

    starTotalIcon = gameImage("Level_StarBig");
    starTotalIcon->setPosition(w - MARGIN - starTotalIcon->width(), MARGIN);
    addChild(starTotalIcon);
    // Right alignment keeps the text next to its icon whatever its length. With a stage 480 wide
    // and an icon 30 wide, the icon is at x = 440 and the text box runs from 356 to 436.
    starTotalText = totalText("right");
    // The lower limit of 1 keeps the box from having no height if the icon measures 0.
    starTotalText->setBox(TOTAL_TEXT_WIDTH, std::max(1.0, starTotalIcon->height()));
    starTotalText->setPosition(starTotalIcon->x() - TOTAL_TEXT_GAP - TOTAL_TEXT_WIDTH, MARGIN);
    addChild(starTotalText);

    unlockedTotalIcon = gameImage("Level_Unlocked");
    unlockedTotalIcon->setPosition(MARGIN, MARGIN);
    addChild(unlockedTotalIcon);
    // Mirrors the star total: the icon comes first and the text runs rightwards from it.
    unlockedTotalText = totalText("left");
    unlockedTotalText->setBox(TOTAL_TEXT_WIDTH, std::max(1.0, unlockedTotalIcon->height()));
    unlockedTotalText->setPosition(
        unlockedTotalIcon->x() + unlockedTotalIcon->width() + TOTAL_TEXT_GAP, MARGIN);
    addChild(unlockedTotalText);
}

std::shared_ptr<controls::ListItemRenderer> LevelListItensContainerView::makeRenderer() {
    auto renderer = std::make_shared<LevelListCustomItemRenderer>();
    // A shared pointer inside the renderer's own listener would keep the renderer alive through
    // itself; the weak one avoids that cycle.
    std::weak_ptr<LevelListCustomItemRenderer> weak = renderer;
    rendererListeners_ +=
        renderer->addEventListener(events::Event::TRIGGERED, [this, weak](events::Event& e) {
            auto cell = weak.lock();
            // Only an event sent by the cell itself counts; one that came from a child has another
            // target.
            if (!cell || e.target() != cell.get()) return;
            // The level is read at the time of the tap, so a cell that has since been given
            // another record reports the level it shows now.
            dispatchEvent(LevelSelected::make(cell->item()->level()));
        });
    return renderer;
}

void LevelListItensContainerView::setListCollection(
    const std::vector<LevelListItemData>& collection) {
    // Each record is wrapped as a LevelListItemData, the exact type that the cell's any_cast asks
    // for.
    std::vector<std::any> items(collection.begin(), collection.end());
    list->setDataProvider(std::move(items));
}

void LevelListItensContainerView::setTitle(int difficulty) {
    const char* name = titleOf(difficulty);
    if (!name) return;
    // The old title goes first, so repeated calls do not stack pictures.
    if (title) removeChild(title.get(), true);
    title = gameImage(name);
    // A title 38 high goes to y = (58 - 38) / 2 = 10; one taller than 58 is held at 0 instead of
    // rising above the top edge.
    title->setPosition((currentStageWidth() - title->width()) / 2,
                       std::max(0.0, (LIST_Y - title->height()) / 2));
    title->setTouchable(false);
    addChild(title);
}

void LevelListItensContainerView::setTotalLevelStars(int stars, int total) {
    starTotalText->setText(std::to_string(stars) + "/" + std::to_string(total));
}

void LevelListItensContainerView::setTotalLevelsUnlocked(int unlocked, int total) {
    unlockedTotalText->setText(std::to_string(unlocked) + "/" + std::to_string(total));
}

void LevelListItensContainerView::disablePreviousBtn() {
    previousPageButton->setVisible(false);
    previousPageButton->setTouchable(false);
}

void LevelListItensContainerView::disableNextBtn() {
    nextPageButton->setVisible(false);
    nextPageButton->setTouchable(false);
}

// Undoes both disable methods, so to hide just one button call this first and the disable method
// after it.
void LevelListItensContainerView::ablePageBtns() {
    for (const auto& button : {previousPageButton, nextPageButton}) {
        button->setVisible(true);
        button->setTouchable(true);
    }
}

void LevelListItensContainerView::dispose() {
    if (disposed()) return;
    // The listeners capture this view, so they are cut before the renderers are taken down.
    rendererListeners_.clear();
    // Disposing the children takes the list down, and with it every renderer it made and each
    // renderer's tile.
    BaseView::dispose();
}
