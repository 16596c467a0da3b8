/*
 * The setters only store their value and leave the colour to applyTint, which works it out from
 * the stored fields, so the order of the calls does not change the final tint.
 */
#include "mahjong/view/game/TilePicture.h"

#include "mahjong/view/BaseView.h"

TilePicture::TilePicture(const std::string& textureName)
    : display::Image(BaseView::gameTexture(textureName)) {
    setAlpha(0.999);
}

void TilePicture::setSelected(bool selected) {
    selected_ = selected;
    applyTint();
}

void TilePicture::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    applyTint();
}

void TilePicture::setHighlightColor(std::uint32_t rgb) {
    highlightColor_ = rgb;
    applyTint();
}

void TilePicture::changeImage(const std::string& textureName) {
    setTexture(BaseView::gameTexture(textureName));
    applyTint();
}

void TilePicture::applyTint() {
    // Selection wins: a picture both selected and highlighted shows the selection colour and falls
    // back to the highlight colour once deselected.
    setColor(selected_ ? selectionColor_ : highlighted_ ? highlightColor_ : 0xFFFFFF);
}
