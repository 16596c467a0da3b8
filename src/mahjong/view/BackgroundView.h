#pragma once

#include <memory>
#include <string>

#include "mahjong/view/BaseView.h"
#include "platform/display/Image.h"

/// The bottom layer of the display: the home picture, or one of the six in-game themes. Each
/// change cross-fades over 0.3 s on the tweening library's clock; the picture always covers
/// the whole stage.
class BackgroundView : public BaseView {
public:
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr const char* HOME_BACKGROUND = "Inicial_BG";

    BackgroundView();

    /// The texture of theme number `bgIndex` (1 to 6): "Ingame_BG01" to "Ingame_BG06".
    static std::string themeTextureName(int bgIndex);

    /// Cross-fades to the picture of theme number `bgIndex`.
    void changeGameBackground(int bgIndex);
    /// Cross-fades to the home picture.
    void changeHomeBackground();

    /// The picture on screen; during a fade, the outgoing one.
    std::shared_ptr<display::Image> background;
    /// The incoming picture of the fade under way, or of the last one.
    std::shared_ptr<display::Image> backgroundReplacement;

private:
    std::shared_ptr<display::Image> fullScreenImage(const std::string& name) const;
    void crossFadeTo(const std::string& name);
    void finishFade(const std::shared_ptr<display::Image>& incoming);
};
