/*
 * Places the title, then the row of buttons below it, then the back button and finally the
 * markers, each step using positions fixed by the one before. The markers start hidden and change
 * only through setNewFirstSeasonLevelsIndicator().
 */
#include "mahjong/view/DifficultySelectionView.h"

#include <algorithm>

namespace {

// Both names are texture names; the stars stay at 0 of 0 until they are set on the button.
std::shared_ptr<DifficultySelectionButton> difficultyButton(const char* background,
                                                            const char* label) {
    // The pressed picture is the same as the resting one.
    return std::make_shared<DifficultySelectionButton>(background, label, background);
}

}  // namespace

DifficultySelectionView::DifficultySelectionView() {
    const double w = currentStageWidth();
    const double h = currentStageHeight();

    title = gameImage("Txt_SelectDifficulty");
    title->setPosition((w - title->width()) / 2, MARGIN);
    addChild(title);

    easyBtn = difficultyButton("Level_BtEasy01", "Txt_BtEasy");
    mediumBtn = difficultyButton("Level_BtMedium01", "Txt_BtMedium");
    hardBtn = difficultyButton("Level_BtHard01", "Txt_BtHard");
    // One row, centred horizontally, in the middle of what the title leaves below it.
    const double rowWidth =
        easyBtn->width() + mediumBtn->width() + hardBtn->width() + 2 * BUTTON_GAP;
    const double top = title->y() + title->height();
    // Height is judged by the easy button alone, and the row sits MARGIN above the exact middle.
    // With h = 320, top = 50 and buttons 150 high, the offset is 120 / 2 - 10 = 50, so rowY is
    // 100. Buttons too tall for the space start right at `top` instead of sliding under the title.
    const double rowY = top + std::max(0.0, (h - top - easyBtn->height()) / 2 - MARGIN);
    double x = (w - rowWidth) / 2;
    for (const auto& button : {easyBtn, mediumBtn, hardBtn}) {
        button->setPosition(x, rowY);
        addChild(button);
        x += button->width() + BUTTON_GAP;
    }

    backBtn = simpleButton("Level_Bt_Voltar");
    backBtn->setPosition(MARGIN, h - MARGIN - backBtn->height());
    addChild(backBtn);

    auto marker = [this](const std::shared_ptr<DifficultySelectionButton>& button) {
        auto image = gameImage("Txt_NewLevels");
        // Over the button's top-left corner, reaching a little beyond it.
        image->setPosition(button->x() - image->width() * 0.15,
                           button->y() - image->height() * 0.5);
        // The marker overlaps its button and lies above it, so it must let taps through.
        image->setTouchable(false);
        image->setVisible(false);
        addChild(image);
        return image;
    };
    // Needs the buttons already positioned, since each marker copies its place from one; being
    // added last also keeps the markers on top.
    newEasy = marker(easyBtn);
    newMedium = marker(mediumBtn);
    newHard = marker(hardBtn);
}

void DifficultySelectionView::setNewFirstSeasonLevelsIndicator(bool easy, bool medium, bool hard) {
    newEasy->setVisible(easy);
    newMedium->setVisible(medium);
    newHard->setVisible(hard);
}
