#pragma once

#include <array>
#include <memory>

#include "mahjong/view/levelSelector/LevelListItemData.h"
#include "platform/controls/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

/// One level's tile: the skin of its difficulty with the level number along the top and up to
/// three stars below it, or the lock skin alone while the level is locked (then it takes no
/// touches).
class LevelItem : public controls::Button {
public:
    static constexpr int MAX_STARS = 3;
    static constexpr double NUMBER_HEIGHT = 40;
    static constexpr double NUMBER_SIZE = 24;
    static constexpr double STAR_GAP = 2;
    /// The top of the star row: on the dark strip of the skins.
    static constexpr double STAR_Y = 35.5;

    LevelItem();

    /// Takes a record: the level and its number, then the difficulty, the stars and the lock.
    void update(const LevelListItemData& data);

    int level() const { return level_; }
    int difficulty() const { return difficulty_; }
    /// Shows the skin of the difficulty with the number and the stars.
    void setDifficulty(int difficulty);
    int stars() const { return stars_; }
    /// Shows the first `stars` stars; above 3 is a data error ("Invalid star count").
    void setStars(int stars);
    bool locked() const { return locked_; }
    void setLocked(bool locked);

    const std::shared_ptr<display::TextField>& numberText() const { return number_; }
    const std::array<std::shared_ptr<display::Image>, MAX_STARS>& starImages() const {
        return starImages_;
    }

private:
    void showSkin(const char* texture);

    std::shared_ptr<display::TextField> number_;
    std::array<std::shared_ptr<display::Image>, MAX_STARS> starImages_;
    int level_ = 0;
    int difficulty_ = 0;
    int stars_ = 0;
    bool locked_ = false;
};
