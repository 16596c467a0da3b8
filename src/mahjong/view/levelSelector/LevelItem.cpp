/*
 * Builds the number and star children once and afterwards only changes their text and visibility
 * and the skin behind them. A record passes from update through the setters, with the lock last
 * because it hides what the others have just shown. Level, difficulty and stars stay stored while
 * the tile is locked, so unlocking can redraw it from them.
 */
#include "mahjong/view/levelSelector/LevelItem.h"

#include <stdexcept>
#include <string>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/view/BaseView.h"

namespace {

const char* skinOf(int difficulty) {
    switch (difficulty) {
        case 1:
            return "Level_BtEasy02";
        case 2:
            return "Level_BtMedium02";
        case 3:
            return "Level_BtHard02";
        default:
            return "Level_BtLocked";
    }
}

}  // namespace

LevelItem::LevelItem() {
    showSkin("Level_BtLocked");
    // Read after the skin is set, since a kit button measures as its skin; the number field and
    // the star row are both laid out on this width.
    const double w = width();

    number_ = std::make_shared<display::TextField>(w, NUMBER_HEIGHT, "", BitmapFonts::DEFAULT_FONT,
                                                   NUMBER_SIZE, 0xFFFFFF);
    number_->setHAlign("center");
    number_->setTouchable(false);
    addChild(number_);

    double starWidth = 0;
    for (auto& star : starImages_) {
        star = BaseView::gameImage("Level_Star");
        star->setTouchable(false);
        starWidth = star->width();
    }
    // With stars 16 wide the row is 3 * 16 + 2 * 2 = 52, so on a tile 60 wide it starts at x = 4.
    const double rowWidth = MAX_STARS * starWidth + (MAX_STARS - 1) * STAR_GAP;
    double x = (w - rowWidth) / 2;
    for (auto& star : starImages_) {
        star->setPosition(x, STAR_Y);
        star->setVisible(false);
        addChild(star);
        x += starWidth + STAR_GAP;
    }
}

void LevelItem::showSkin(const char* texture) {
    // The same picture stands for the resting and the pressed state.
    setDefaultSkin(BaseView::gameImage(texture));
    setDownSkin(BaseView::gameImage(texture));
}

void LevelItem::update(const LevelListItemData& data) {
    level_ = data.level;
    number_->setText(std::to_string(data.level));
    // This still draws the previous star count; setStars on the next line corrects it.
    setDifficulty(data.difficulty);
    setStars(data.stars);
    setLocked(data.locked);
}

void LevelItem::setDifficulty(int difficulty) {
    difficulty_ = difficulty;
    showSkin(skinOf(difficulty));
    number_->setVisible(true);
    for (int i = 0; i < MAX_STARS; ++i) starImages_[i]->setVisible(i < stars_);
}

void LevelItem::setStars(int stars) {
    // Checked before the store, so a refused count leaves the old stars in place. A negative count
    // passes and shows none.
    if (stars > MAX_STARS) throw std::invalid_argument("Invalid star count");
    stars_ = stars;
    for (int i = 0; i < MAX_STARS; ++i) starImages_[i]->setVisible(i < stars);
}

void LevelItem::setLocked(bool locked) {
    locked_ = locked;
    setTouchable(!locked);
    if (locked) {
        showSkin("Level_BtLocked");
        number_->setVisible(false);
        for (auto& star : starImages_) star->setVisible(false);
    } else {
        // Brings back skin, number and stars together from the stored fields.
        setDifficulty(difficulty_);
    }
}
