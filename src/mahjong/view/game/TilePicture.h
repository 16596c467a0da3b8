#pragma once

#include <cstdint>
#include <string>

#include "platform/display/Image.h"

namespace testsupport {
struct Widgets;
}

/// A picture of the board (a tile face or the depth under it) with the board's tint rule: the
/// selection colour while selected, else the highlight colour while highlighted, else white
/// (the picture unchanged). The rule is applied again after every change of the four
/// switches and after changeImage.
class TilePicture : public display::Image {
public:
    static constexpr std::uint32_t DEFAULT_SELECTION_COLOR = 0x22EA53;
    static constexpr std::uint32_t DEFAULT_HIGHLIGHT_COLOR = 0x999999;

    /// The texture of that name from the game's asset registry, at alpha 0.999.
    explicit TilePicture(const std::string& textureName);

    void setSelected(bool selected);
    void setHighlighted(bool highlighted);
    void setHighlightColor(std::uint32_t rgb);

    /// Takes the texture of that name and keeps the picture's size and tint.
    void changeImage(const std::string& textureName);

private:
    friend struct testsupport::Widgets;

    void applyTint();

    bool selected_ = false;
    bool highlighted_ = false;
    std::uint32_t selectionColor_ = DEFAULT_SELECTION_COLOR;
    std::uint32_t highlightColor_ = DEFAULT_HIGHLIGHT_COLOR;
};
