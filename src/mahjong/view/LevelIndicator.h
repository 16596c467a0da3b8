#pragma once

#include <memory>

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"

/// The current level and difficulty that the pause and the end-of-match popups show in their
/// top right corner: a level number and the difficulty's name picture, both brightened and
/// dulled by the same filter.
namespace LevelIndicator {

constexpr double TEXT_SIZE = 40;
constexpr double FONT_SIZE = 16;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFE;
constexpr double PICTURE_SCALE = 0.6;
/// The space between the difficulty picture and the level number right of it.
constexpr double PICTURE_GAP = 4;

/// The level text: 40 x 40, first text "100", scaled down to fit, top-aligned.
std::shared_ptr<display::TextField> makeLevelText(const char* hAlign);
/// The difficulty picture, "Txt_DifficultyEasy" at first, at scale 0.6.
std::shared_ptr<display::Image> makeDifficultyPicture();
/// Brightness raised by 0.4, saturation lowered by 0.6.
std::shared_ptr<const display::ColorMatrixFilter> filter();

/// Difficulty 1, 2 or 3 sets its picture (another value keeps the picture), the level text
/// shows the level, and the picture ends just left of the drawn number.
void show(display::TextField& levelText, display::Image& difficulty, int difficultyId, int level);

}  // namespace LevelIndicator
