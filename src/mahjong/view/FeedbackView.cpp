#include "mahjong/view/FeedbackView.h"

#include "platform/runtime/Device.h"

namespace {

/// Space of the back button from the left edge.
constexpr double kBackInset = 4;

}  // namespace

FeedbackView::FeedbackView() {
    const double w = currentStageWidth();

    header = std::make_shared<display::Quad>(w, HEADER_HEIGHT, 0x000000);
    addChild(header);

    back = simpleButton("Level_Bt_Voltar");
    back->setWidth(BACK_WIDTH);
    back->setHeight(BACK_HEIGHT);
    back->setPosition(kBackInset, (HEADER_HEIGHT - BACK_HEIGHT) / 2);
    addChild(back);

    title = gameImage("Txt_InfoComments");
    // The part of the title left uncovered stands in the middle of the bar.
    const double shownWidth = title->width() - TITLE_COVER_WIDTH;
    title->setPosition((w - shownWidth) / 2, (HEADER_HEIGHT - title->height()) / 2);
    addChild(title);

    titleCover = std::make_shared<display::Quad>(TITLE_COVER_WIDTH, HEADER_HEIGHT, 0x000000);
    titleCover->setPosition(title->x() + title->width() - TITLE_COVER_WIDTH, 0);
    addChild(titleCover);
}

display::Rectangle FeedbackView::getHeaderBounds() const {
    const auto& device = runtime::Device::facts();
    const double height =
        HEADER_HEIGHT / currentStageHeight() * device.screenHeightPx + HEADER_PIXEL_MARGIN;
    return {0, 0, double(device.screenWidthPx), height};
}
