#pragma once

#include <memory>

#include "mahjong/view/MahjongPopup.h"
#include "platform/controls/Button.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/Image.h"

/// The popup shown when no pair can be taken: a small panel a little above the middle of the
/// screen with its title and one button that deals the remaining tiles anew.
class ShufflePopupView : public MahjongPopup {
public:
    static constexpr double PANEL_WIDTH = 260;
    static constexpr double PANEL_HEIGHT = 100;
    /// How far the panel stands above the stage's middle.
    static constexpr double RAISE = 30;
    static constexpr double TITLE_TOP = 10;
    /// From the title's top to the button's top.
    static constexpr double BUTTON_BELOW_TITLE = 35;
    /// The button's text sits a little right of the skin's middle, where its art balances.
    static constexpr double ICON_SHIFT = 2;

    ShufflePopupView();

    /// Sends the kit's "triggered" when tapped.
    const std::shared_ptr<controls::Button>& shuffle() const { return shuffle_; }

    const std::shared_ptr<controls::Scale9Image>& panel() const { return panel_; }
    const std::shared_ptr<display::Image>& title() const { return title_; }

private:
    std::shared_ptr<controls::Scale9Image> panel_;
    std::shared_ptr<display::Image> title_;
    std::shared_ptr<controls::Button> shuffle_;
};
