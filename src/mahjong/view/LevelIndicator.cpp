#include "mahjong/view/LevelIndicator.h"

#include <string>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/view/BaseView.h"

namespace LevelIndicator {

std::shared_ptr<display::TextField> makeLevelText(const char* hAlign) {
    auto text = std::make_shared<display::TextField>(
        TEXT_SIZE, TEXT_SIZE, "100", BitmapFonts::DEFAULT_FONT, FONT_SIZE, TEXT_COLOR);
    text->setAutoScale(true);
    text->setHAlign(hAlign);
    text->setVAlign("top");
    text->setFilter(filter());
    return text;
}

std::shared_ptr<display::Image> makeDifficultyPicture() {
    auto picture = BaseView::gameImage("Txt_DifficultyEasy");
    picture->setScale(PICTURE_SCALE);
    picture->setFilter(filter());
    return picture;
}

std::shared_ptr<const display::ColorMatrixFilter> filter() {
    return display::ColorMatrixFilter::brightnessSaturation(0.4, -0.6);
}

void show(display::TextField& levelText, display::Image& difficulty, int difficultyId, int level) {
    static const char* const names[] = {"Txt_DifficultyEasy", "Txt_DifficultyMedium",
                                        "Txt_DifficultyHard"};
    if (difficultyId >= 1 && difficultyId <= 3) {
        difficulty.setTexture(BaseView::gameTexture(names[difficultyId - 1]));
        difficulty.readjustSize();
        difficulty.setScale(PICTURE_SCALE);
    }
    levelText.setText(std::to_string(level));
    // Placed from where the number is drawn, so that neither the number's alignment in its
    // box nor its length makes the two overlap or pushes the picture off the screen.
    const display::Rectangle drawn = levelText.textBounds();
    const double numberLeft = levelText.x() + (drawn.width > 0 ? drawn.x : 0);
    difficulty.setX(numberLeft - PICTURE_GAP - difficulty.width());
}

}  // namespace LevelIndicator
