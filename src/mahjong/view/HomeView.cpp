/*
 * Lays out the home screen in its constructor and does nothing more; reacting to taps is left to
 * users of the public members. Device type and stage width decide the size and arrangement of the
 * two corner buttons, and the title's place decides that of the tap-to-play picture.
 */
#include "mahjong/view/HomeView.h"

#include "mobile/util/DeviceInfo.h"

namespace {

bool smallIosScreen(double stageWidth) {
    const int type = DeviceInfo::deviceType();
    const bool smallType = type == DeviceInfo::IPHONE_NON_RETINA ||
                           type == DeviceInfo::IPHONE_RETINA ||
                           type == DeviceInfo::IPAD_NON_RETINA || type == DeviceInfo::IPAD_RETINA;
    // Both conditions must hold: a listed device with a stage wider than 568 keeps full-size
    // buttons.
    return smallType && stageWidth <= 568;
}

}  // namespace

HomeView::HomeView() {
    const double w = currentStageWidth();
    const double h = currentStageHeight();

    pelorikaLogo = gameImage("Inicial_LogoPelorika");
    pelorikaLogo->setPosition(MARGIN, MARGIN);
    addChild(pelorikaLogo);

    infoBtn = std::make_shared<CompositeButton>(gameTexture("Inicial_Bt"),
                                                gameTexture("Inicial_Bt_Configs"));
    gameCenterBtn = std::make_shared<CompositeButton>(gameTexture("Inicial_Bt"),
                                                      gameTexture("Inicial_Bt_Ranking"));
    // Scaling comes before placing, because the positions below are computed from the buttons'
    // width and height.
    if (smallIosScreen(w)) {
        infoBtn->setScale(SMALL_SCREEN_BUTTON_SCALE);
        gameCenterBtn->setScale(SMALL_SCREEN_BUTTON_SCALE);
    }
    infoBtn->setPosition(MARGIN, h - MARGIN - infoBtn->height());
    // Android tablets stack the ranking button above the info button; other devices put it to the
    // right. With a stage 320 high and buttons 50 high, info stands at y 260 and a stacked ranking
    // button at 200.
    if (DeviceInfo::isAndroid() && DeviceInfo::isTablet()) {
        gameCenterBtn->setPosition(MARGIN, infoBtn->y() - MARGIN - gameCenterBtn->height());
    } else {
        gameCenterBtn->setPosition(infoBtn->x() + infoBtn->width() + MARGIN, infoBtn->y());
    }
    addChild(infoBtn);
    addChild(gameCenterBtn);

    // The title sits a little above the middle of the screen, the tap-to-play picture under it.
    gameLogo = gameImage("Txt_Mahjong");
    // Centres the title at 42% of the height, 134.4 on a stage 320 high.
    gameLogo->setPosition((w - gameLogo->width()) / 2, h * 0.42 - gameLogo->height() / 2);
    addChild(gameLogo);

    tapToPlayBtn = gameImage("Txt_TapToPlay");
    tapToPlayBtn->setPosition((w - tapToPlayBtn->width()) / 2,
                              gameLogo->y() + gameLogo->height() + h * 0.08);
    addChild(tapToPlayBtn);
}
