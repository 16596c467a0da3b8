/*
 * Builds the two-page rules view and moves between its pages. The constructor places both pages,
 * the dots and the buttons, with page 1 shown and page 2 parked off the stage. A turn has two
 * halves: a goTo method hides the arrow just used and starts a pair of slides, and when the
 * incoming page arrives the matching show method hides the outgoing page, brings up the opposite
 * arrow and moves the dots. Since neither arrow is touchable during a slide, a turn cannot be
 * started from them while another runs.
 */
#include "mahjong/view/HelpView.h"

#include "platform/display/TweenProperties.h"
#include "platform/tween/TweenManager.h"

namespace {

std::shared_ptr<display::Button> arrow(const char* picture) {
    return BaseView::simpleButton(picture, picture);
}

}  // namespace

HelpView::HelpView() {
    const double w = currentStageWidth();
    const double h = currentStageHeight();

    dimLayer = std::make_shared<display::Quad>(w, h, 0x000000);
    dimLayer->setAlpha(DIM_ALPHA);
    addChild(dimLayer);

    title = gameImage("Txt_Help");
    title->setPosition((w - title->width()) / 2, MARGIN);
    addChild(title);

    page1 = gameImage("Txt_Help01");
    pageX_ = (w - page1->width()) / 2;
    page1->setPosition(pageX_, title->y() + title->height());
    addChild(page1);

    page2 = gameImage("Txt_Help02");
    // Parked at the stage's full width, so the left edge of page 2 touches the right edge of the
    // stage; goToFirstPage sends it back to the same place.
    page2->setPosition(w, page1->y());
    page2->setVisible(false);
    addChild(page2);

    currentPageDot = gameImage("Level_Page01");
    otherPageDot = gameImage("Level_Page02");
    dotsCentreX_ = w / 2;
    const double dotsY = page1->y() + page1->height() + DOTS_GAP;
    currentPageDot->setY(dotsY);
    otherPageDot->setY(dotsY);
    // Needs dotsCentreX_ and the current dot's picture, so both are set before this call.
    placeDots(true);
    addChild(currentPageDot);
    addChild(otherPageDot);

    next = arrow("Level_Bt_Right");
    next->setPosition(page1->x() + page1->width() + ARROW_GAP, (h - next->height()) / 2);
    addChild(next);

    previous = arrow("Level_Bt_Left");
    previous->setPosition(ARROW_GAP, (h - previous->height()) / 2);
    previous->setVisible(false);
    previous->setTouchable(false);
    addChild(previous);

    back = simpleButton("Level_Bt_Voltar");
    back->setPosition(MARGIN, h - MARGIN - back->height());
    addChild(back);
}

void HelpView::placeDots(bool onFirstPage) {
    // Each dot stands one dot width left or right of the centred position.
    const double dotWidth = currentPageDot->width();
    // With the centre at 240 and a dot 10 wide, centred is 235 and the dots go to 225 and 245,
    // leaving one dot width free between them.
    const double centred = dotsCentreX_ - dotWidth / 2;
    const double left = centred - dotWidth;
    const double right = centred + dotWidth;
    currentPageDot->setX(onFirstPage ? left : right);
    otherPageDot->setX(onFirstPage ? right : left);
}

// The incoming page must be visible before it moves; the outgoing one stays visible until
// showSecondPageItens, so both are seen sliding.
void HelpView::goToSecondPage() {
    page2->setVisible(true);
    next->setVisible(false);
    next->setTouchable(false);
    auto& tweens = tween::library();
    // The callback holds the view weakly: a slide that outlives the view ends without effect
    // instead of keeping it alive. shared_from_this requires a view already owned by a shared_ptr.
    const std::weak_ptr<HelpView> self = std::static_pointer_cast<HelpView>(shared_from_this());
    tween::TweenOptions options;
    options.onComplete = [self] {
        if (auto view = self.lock()) view->showSecondPageItens();
    };
    tweens.to(page2, SLIDE_SECONDS, {{display::TweenProperties::x(page2), pageX_}}, options);
    // Ends with the page's right edge at 0: a page 400 wide goes to -400. Only the other slide
    // carries the callback, so the finish runs once.
    tweens.to(page1, SLIDE_SECONDS, {{display::TweenProperties::x(page1), -page1->width()}});
}

void HelpView::goToFirstPage() {
    page1->setVisible(true);
    previous->setVisible(false);
    previous->setTouchable(false);
    auto& tweens = tween::library();
    const std::weak_ptr<HelpView> self = std::static_pointer_cast<HelpView>(shared_from_this());
    tween::TweenOptions options;
    options.onComplete = [self] {
        if (auto view = self.lock()) view->showFirstPageItens();
    };
    tweens.to(page1, SLIDE_SECONDS, {{display::TweenProperties::x(page1), pageX_}}, options);
    tweens.to(page2, SLIDE_SECONDS, {{display::TweenProperties::x(page2), currentStageWidth()}});
}

void HelpView::showSecondPageItens() {
    page1->setVisible(false);
    previous->setVisible(true);
    previous->setTouchable(true);
    placeDots(false);
}

void HelpView::showFirstPageItens() {
    page2->setVisible(false);
    next->setVisible(true);
    next->setTouchable(true);
    placeDots(true);
}
