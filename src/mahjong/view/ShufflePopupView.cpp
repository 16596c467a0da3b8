/*
 * Lays out the whole popup in its constructor, from the panel down: the title is placed from the
 * panel, and the button takes its x from the panel and its y from the title. Moving the panel
 * later does not carry the other two along, since all three are siblings.
 */
#include "mahjong/view/ShufflePopupView.h"

ShufflePopupView::ShufflePopupView() {
    const double w = currentStageWidth();
    const double h = currentStageHeight();

    panel_ = std::make_shared<controls::Scale9Image>(gameTexture("Popup_9slice"),
                                                     display::Rectangle{5, 5, 30, 30});
    panel_->setSize(PANEL_WIDTH, PANEL_HEIGHT);
    // On a stage 320 high the panel's top is at (320 - 100) / 2 - 30 = 80.
    panel_->setPosition((w - PANEL_WIDTH) / 2, (h - PANEL_HEIGHT) / 2 - RAISE);
    addChild(panel_);

    title_ = gameImage("Txt_NoMoves");
    title_->setPosition(panel_->x() + (PANEL_WIDTH - title_->width()) / 2, panel_->y() + TITLE_TOP);
    addChild(title_);

    shuffle_ = std::make_shared<controls::Button>();
    shuffle_->setDefaultSkin(gameImage("Popup_BtShuffe"));
    shuffle_->setDownSkin(gameImage("Popup_BtShuffe_Down"));
    auto icon = gameImage("Txt_BtShuffle");
    shuffle_->setDefaultIcon(icon);
    // The kit centres the icon when it lays the button out; pressing does not lay it out again.
    icon->setX(icon->x() + ICON_SHIFT);
    shuffle_->setPosition(panel_->x() + (PANEL_WIDTH - shuffle_->width()) / 2,
                          title_->y() + BUTTON_BELOW_TITLE);
    addChild(shuffle_);
}
