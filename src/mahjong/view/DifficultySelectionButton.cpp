/*
 * Builds a button from a background, a name picture and a star text, and rewrites the text as
 * "held/offered" whenever either number is set. The constructor needs the text field in place
 * before its first writeStars(), which makes a new button show "0/0".
 */
#include "mahjong/view/DifficultySelectionButton.h"

#include <algorithm>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/view/BaseView.h"

DifficultySelectionButton::DifficultySelectionButton(const std::string& backgroundTexture,
                                                     const std::string& labelTexture,
                                                     const std::string& downStateBackgroundTexture)
    : display::Button(BaseView::gameTexture(backgroundTexture), std::string{},
                      BaseView::gameTexture(downStateBackgroundTexture)) {
    // A scale of 1 keeps the button at full size while it is pressed.
    setScaleWhenDown(1);
    // Read before the label and text are added, so that they cannot widen it.
    const double w = width();

    label_ = BaseView::gameImage(labelTexture);
    // A label 30 high lands at (40 - 30) / 2 + 2 = 7; one 50 high would land at -3 and is held at
    // 0.
    label_->setPosition((w - label_->width()) / 2,
                        std::max(0.0, (LABEL_BAND_HEIGHT - label_->height()) / 2 + 2));
    // Touches pass to the button instead of stopping at the picture.
    label_->setTouchable(false);
    addChild(label_);

    starText_ = std::make_shared<display::TextField>(w - STAR_TEXT_X - 8, STAR_TEXT_HEIGHT, "",
                                                     BitmapFonts::STAR_NUMBERS_FONT, STAR_TEXT_SIZE,
                                                     0xFFFFFF);
    starText_->setHAlign("left");
    starText_->setPosition(STAR_TEXT_X, STAR_TEXT_Y);
    starText_->setTouchable(false);
    addChild(starText_);
    writeStars();
}

void DifficultySelectionButton::setUserStars(int stars) {
    userStars_ = stars;
    writeStars();
}

void DifficultySelectionButton::setTotalStars(int stars) {
    totalStars_ = stars;
    writeStars();
}

void DifficultySelectionButton::writeStars() {
    starText_->setText(std::to_string(userStars_) + "/" + std::to_string(totalStars_));
}
