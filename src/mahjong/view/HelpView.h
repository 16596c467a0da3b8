#pragma once

#include <memory>

#include "mahjong/view/BaseView.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"

/// The rules, as two pages the player turns with the arrow buttons: page 2 waits just beyond
/// the right edge and slides in over 0.3 s while page 1 slides out to the left, and back. Two
/// dots under the page tell which one shows. The view keeps its page between visits.
class HelpView : public BaseView {
public:
    static constexpr double DIM_ALPHA = 0.6;
    static constexpr double SLIDE_SECONDS = 0.3;
    /// Space between page 1's right edge and the next button, and the previous button's
    /// distance from the left edge.
    static constexpr double ARROW_GAP = 25;
    /// Space between the page's bottom and the dots.
    static constexpr double DOTS_GAP = 10;
    static constexpr double MARGIN = 10;

    HelpView();

    /// Slides page 2 in; the arrows hide until it has arrived.
    void goToSecondPage();
    /// Slides page 1 back in.
    void goToFirstPage();
    /// The end of a slide to page 1: page 2 hidden, the next button back, the dots swapped.
    void showFirstPageItens();
    /// The end of a slide to page 2: page 1 hidden, the previous button back, the dots swapped.
    void showSecondPageItens();

    std::shared_ptr<display::Quad> dimLayer;
    std::shared_ptr<display::Image> title;
    std::shared_ptr<display::Image> page1;
    std::shared_ptr<display::Image> page2;
    std::shared_ptr<display::Image> currentPageDot;
    std::shared_ptr<display::Image> otherPageDot;
    std::shared_ptr<display::Button> next;
    std::shared_ptr<display::Button> previous;
    std::shared_ptr<display::Button> back;

    /// Where a shown page stands.
    double pageX() const { return pageX_; }

private:
    void placeDots(bool onFirstPage);

    double pageX_ = 0;
    double dotsCentreX_ = 0;
};
