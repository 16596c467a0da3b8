/*
 * Requests a picture for each state and skips the icon lookup when the name is empty.
 */
#include "mahjong/view/widgets/BasicRedButton.h"

#include "mahjong/view/BaseView.h"

BasicRedButton::BasicRedButton(const std::string& icon) {
    setDefaultSkin(BaseView::gameImage(SKIN));
    setDownSkin(BaseView::gameImage(SKIN));
    if (!icon.empty()) setDefaultIcon(BaseView::gameImage(icon));
}
