#pragma once

#include <memory>

#include "mahjong/view/BaseView.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Rectangle.h"

/// The header of the feedback page: a black bar across the top with the back button and the
/// comments title. The form itself is a native web view under the bar, outside the display
/// tree; where the platform has no web views (the desktop) the screen under the bar stays in
/// sight.
class FeedbackView : public BaseView {
public:
    static constexpr double HEADER_HEIGHT = 40;
    static constexpr double BACK_WIDTH = 36;
    static constexpr double BACK_HEIGHT = 30;
    /// The link picture ends in a chevron that the page's title must not show: a black block
    /// this wide covers the picture's right end.
    static constexpr double TITLE_COVER_WIDTH = 50;
    /// Native pixels added under the header's scaled height, so the web view never touches
    /// the bar.
    static constexpr double HEADER_PIXEL_MARGIN = 5;

    FeedbackView();

    /// The header in the device's native pixels: the whole screen wide, and its share of the
    /// screen's height plus the margin.
    display::Rectangle getHeaderBounds() const;

    std::shared_ptr<display::Quad> header;
    std::shared_ptr<display::Button> back;
    std::shared_ptr<display::Image> title;
    std::shared_ptr<display::Quad> titleCover;
};
