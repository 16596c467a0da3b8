#include "mahjong/view/BackgroundView.h"

#include <cstdio>

#include "platform/display/TweenProperties.h"
#include "platform/tween/TweenManager.h"

using display::TweenProperties;

BackgroundView::BackgroundView() : background(fullScreenImage(HOME_BACKGROUND)) {
    addChild(background);
}

std::string BackgroundView::themeTextureName(int bgIndex) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", bgIndex);
    return std::string("Ingame_BG") + digits;
}

void BackgroundView::changeGameBackground(int bgIndex) {
    crossFadeTo(themeTextureName(bgIndex));
}

void BackgroundView::changeHomeBackground() {
    crossFadeTo(HOME_BACKGROUND);
}

std::shared_ptr<display::Image> BackgroundView::fullScreenImage(const std::string& name) const {
    auto image = gameImage(name);
    image->setWidth(currentStageWidth());
    image->setHeight(currentStageHeight());
    return image;
}

void BackgroundView::crossFadeTo(const std::string& name) {
    auto incoming = fullScreenImage(name);
    incoming->setAlpha(0);
    addChild(incoming);
    backgroundReplacement = incoming;

    auto& tweens = tween::library();
    tweens.to(incoming, FADE_SECONDS, {{TweenProperties::alpha(incoming), 1}});
    // A fade started while another runs fades the same outgoing picture, which takes over
    // (and so drops) the earlier fade-out: only the newest fade finishes.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    std::weak_ptr<display::Image> weakIncoming = incoming;
    tween::TweenOptions options;
    options.onComplete = [this, self, weakIncoming] {
        auto alive = self.lock();
        auto next = weakIncoming.lock();
        if (alive && next) finishFade(next);
    };
    tweens.to(background, FADE_SECONDS, {{TweenProperties::alpha(background), 0}}, options);
}

void BackgroundView::finishFade(const std::shared_ptr<display::Image>& incoming) {
    if (incoming != backgroundReplacement) return;  // a newer fade finishes the change
    // Everything under the new picture goes: the old one and any incoming picture of a fade
    // that a newer one overtook.
    while (numChildren() > 0 && getChildAt(0) != incoming) removeChildAt(0, true);
    background = incoming;
}
