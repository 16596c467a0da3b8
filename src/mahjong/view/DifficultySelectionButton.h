#pragma once

#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

/// One difficulty of the difficulty screen: its name along the top of the button and, in the
/// strip at the bottom, the stars the player holds in it out of the stars it offers.
class DifficultySelectionButton : public display::Button {
public:
    /// The star text's box inside the button, right of the star drawn in the background.
    static constexpr double STAR_TEXT_X = 42;
    static constexpr double STAR_TEXT_Y = 122;
    static constexpr double STAR_TEXT_HEIGHT = 24;
    static constexpr double STAR_TEXT_SIZE = 20;
    /// The band along the top edge that the name is centred in.
    static constexpr double LABEL_BAND_HEIGHT = 40;

    DifficultySelectionButton(const std::string& backgroundTexture, const std::string& labelTexture,
                              const std::string& downStateBackgroundTexture);

    int userStars() const { return userStars_; }
    void setUserStars(int stars);
    int totalStars() const { return totalStars_; }
    void setTotalStars(int stars);

    const std::shared_ptr<display::Image>& label() const { return label_; }
    const std::shared_ptr<display::TextField>& starText() const { return starText_; }

private:
    void writeStars();

    std::shared_ptr<display::Image> label_;
    std::shared_ptr<display::TextField> starText_;
    int userStars_ = 0;
    int totalStars_ = 0;
};
