#pragma once

#include <memory>

#include "mahjong/view/BaseView.h"
#include "mahjong/view/DifficultySelectionButton.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"

/// The choice of easy, medium or hard: the title at the top, the three difficulty buttons in
/// a row under it, a new-levels marker over the corner of each button, and the back button in
/// the bottom-left corner. Laid out once, from the stage size.
class DifficultySelectionView : public BaseView {
public:
    /// Space between the difficulty buttons.
    static constexpr double BUTTON_GAP = 16;
    /// Space between the screen's edges and the title and the back button.
    static constexpr double MARGIN = 10;

    DifficultySelectionView();

    /// Shows or hides the new-levels marker of each difficulty.
    void setNewFirstSeasonLevelsIndicator(bool easy, bool medium, bool hard);

    std::shared_ptr<display::Image> title;
    std::shared_ptr<DifficultySelectionButton> easyBtn;
    std::shared_ptr<DifficultySelectionButton> mediumBtn;
    std::shared_ptr<DifficultySelectionButton> hardBtn;
    std::shared_ptr<display::Button> backBtn;
    std::shared_ptr<display::Image> newEasy;
    std::shared_ptr<display::Image> newMedium;
    std::shared_ptr<display::Image> newHard;
};
