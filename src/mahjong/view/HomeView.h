#pragma once

#include <memory>

#include "lib/custom/CompositeButton.h"
#include "mahjong/view/BaseView.h"
#include "platform/display/Image.h"

/// The home screen: the maker's logo in the top-left corner, the game's title with the
/// tap-to-play picture under it in the middle, and the info and ranking buttons in the
/// bottom-left corner. Laid out once, from the stage size and the device.
class HomeView : public BaseView {
public:
    /// Space between the screen's edges and the corner pictures, and between the buttons.
    static constexpr double MARGIN = 10;
    /// The buttons' scale on the small iPhone and iPad screens.
    static constexpr double SMALL_SCREEN_BUTTON_SCALE = 0.8;

    HomeView();

    std::shared_ptr<display::Image> pelorikaLogo;
    std::shared_ptr<CompositeButton> infoBtn;
    std::shared_ptr<CompositeButton> gameCenterBtn;
    std::shared_ptr<display::Image> gameLogo;
    std::shared_ptr<display::Image> tapToPlayBtn;
};
