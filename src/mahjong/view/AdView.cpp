/*
 * Converts the banner's size from density-independent units through native pixels to stage units,
 * then builds a frame slightly larger than that, centred on the bottom edge. The result goes into
 * static fields, which hold 0 until the first instance is built.
 */
#include "mahjong/view/AdView.h"

#include "mobile/util/DeviceInfo.h"
#include "platform/runtime/Device.h"

AdView::AdView() {
    setVisible(false);
    setTouchable(false);

    const auto& facts = runtime::Device::facts();
    const bool androidTablet = DeviceInfo::isAndroid() && DeviceInfo::isTablet();
    const double dpWidth = androidTablet ? 728 : 320;
    const double dpHeight = androidTablet ? 90 : 50;
    // An unknown density counts as the baseline of 160 dpi.
    const double dpi = facts.dpi > 0 ? facts.dpi : 160;
    const double pxWidth = dpWidth * dpi / 160;
    const double pxHeight = dpHeight * dpi / 160;
    const double stageWidth = currentStageWidth();
    const double stageHeight = currentStageHeight();
    // At 320 dpi, 320 dp is 640 px; on a 1280 px wide screen and a 480 unit stage that gives 240.
    // An unknown screen size yields 0 instead of dividing by zero.
    BANNER_WIDTH = facts.screenWidthPx > 0 ? pxWidth / facts.screenWidthPx * stageWidth : 0;
    BANNER_HEIGHT = facts.screenHeightPx > 0 ? pxHeight / facts.screenHeightPx * stageHeight : 0;

    bannerBackground = gameImage(FRAME_TEXTURE);
    if (DeviceInfo::isIOS()) {
        // On iOS the frame has a fixed size and does not follow BANNER_WIDTH or BANNER_HEIGHT.
        bannerBackground->setWidth(330);
        bannerBackground->setHeight(55);
    } else if (androidTablet) {
        bannerBackground->setWidth(BANNER_WIDTH + 16);
        bannerBackground->setHeight(BANNER_HEIGHT + 8);
    } else {
        bannerBackground->setWidth(BANNER_WIDTH + 18);
        bannerBackground->setHeight(BANNER_HEIGHT + 9);
    }
    bannerBackground->setX((stageWidth - bannerBackground->width()) / 2);
    bannerBackground->setY(stageHeight - bannerBackground->height());
    addChild(bannerBackground);
}
