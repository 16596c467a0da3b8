/*
 * Draws the time bar by scaling one picture vertically and lays the freeze effect over it. The
 * constructor places all but the heights of stars 2 and 3, which config sets, so config has to run
 * before freeze copies the star positions. Height changes and fades are tweens, while the blinking
 * is a per-frame listener that emptyTimeBar connects and config or dispose disconnects. Each
 * freeze builds new overlay pictures, and unfreeze fades out the ones the members hold at that
 * moment.
 */
#include "mahjong/view/game/GameTimerView.h"

#include <algorithm>

#include "mahjong/assets/GameAssets.h"
#include "platform/display/TweenProperties.h"
#include "platform/events/Event.h"
#include "platform/tween/TweenManager.h"

namespace {

using display::TweenProperties;

/// How far the frozen bar sits from the background, and each frozen star from its star.
constexpr double kFrozenBarDx = -1, kFrozenBarDy = -4;
constexpr double kFrozenStarDx = 5, kFrozenStarDy = -1;
constexpr double kStarInset = 10;  // the stars overlap the bar's right edge by this much

// Gives no frames when there is no asset manager, so the view can still be built.
std::vector<std::shared_ptr<display::Texture>> freezeFrames() {
    if (!GameAssets::assetManager()) return {};
    return GameAssets::assetManager()->getTextures("freeze");
}

}  // namespace

GameTimerView::GameTimerView() {
    _timerBkg = gameImage("Ingame_Timer_BG");
    _timerBkg->setPosition(3, 3);

    _timer = gameImage("Ingame_Timer_Bar");
    // Not added to the view and never scaled: it keeps the full bar's height available to config
    // while the visible bar is shrunk.
    invisibleTimer = gameImage("Ingame_Timer_Bar");
    const double bgX = _timerBkg->x(), bgY = _timerBkg->y();
    const double bgW = _timerBkg->width(), bgH = _timerBkg->height();
    // The bar shrinks toward its bottom edge, and the full bar is centred in the background.
    _timer->setPivotY(_timer->height());
    _timer->setX(bgX + (bgW - _timer->width()) / 2 - 0.5);
    // With the pivot at the bottom, y is the bar's lower edge: the background's bottom less half
    // the height difference. For a background 160 high and a bar 150 high the edge is 5 above the
    // background's bottom.
    _timer->setY(bgY + bgH - (bgH - _timer->height()) / 2);

    _star1 = gameImage("Ingame_Timer_Star");
    _star2 = gameImage("Ingame_Timer_Star");
    _star3 = gameImage("Ingame_Timer_Star");
    const double starX = _timer->x() + _timer->width() - kStarInset;
    for (const auto& star : {_star1, _star2, _star3}) star->setX(starX);
    // The bar's y is its lower edge, so this star is centred on the empty end of the bar.
    _star1->setY(_timer->y() - _star1->height() / 2);

    _freezeAnimation = std::make_shared<display::MovieClip>(freezeFrames(), FREEZE_FPS);
    _freezeAnimation->setAlpha(PICTURE_ALPHA);
    _freezeAnimation->setLoop(false);
    _freezeAnimation->setScale(2);
    // Overrides the vertical part of the scale just set, so the clip is doubled in width but
    // exactly as high as the background.
    _freezeAnimation->setHeight(bgH);
    _freezeAnimation->setPosition(bgX, bgY);
    _freezeAnimation->setVisible(false);
    _freezeAnimation->pause();
    _freezeAnimation->setTouchable(false);

    addChild(_timerBkg);
    addChild(_timer);
    addChild(_star1);
    addChild(_star2);
    addChild(_star3);
    addChild(_freezeAnimation);
}

void GameTimerView::config() {
    // The marks stand at one and two thirds of the full bar, measured from the top.
    const double hb = invisibleTimer->height();
    // With a bar 150 high and the background at y 3, star 2 stands at 103 and star 3 at 53. The
    // shrinking bar's top therefore passes near star 3 at about two thirds of the time and near
    // star 2 at about one third.
    _star2->setY(_timerBkg->y() + 2 * hb / 3);
    _star3->setY(_timerBkg->y() + hb / 3);
    _timer->setAlpha(1);
    stopBlinking();
}

// The value is used as the scale itself and is not clamped: 0.5 shows the lower half of the bar's
// height.
void GameTimerView::changeTimerHeight(double current) {
    tween::library().to(_timer, HEIGHT_CHANGE_DURATION,
                        {{TweenProperties::scaleY(_timer), current}});
}

void GameTimerView::emptyTimeBar(double animationTime) {
    tween::library().to(_timer, animationTime, {{TweenProperties::scaleY(_timer), 0}});
    // Connects one listener at most. A second one would run blink twice a frame and double the
    // speed.
    if (!blinkListener_) {
        blinkListener_ =
            addEventListener(events::Event::ENTER_FRAME, [this](events::Event&) { blink(); });
    }
}

// Alpha moves back and forth between 1 and 0, turning at the ends. The clamp makes it land exactly
// on them: from 1, sixteen steps of 0.06 leave 0.04 and the seventeenth gives 0, where the
// direction flips.
void GameTimerView::blink() {
    const double alpha = _timer->alpha();
    if (alpha >= 1) timerAlphaMultiplier_ = -1;
    if (alpha <= 0) timerAlphaMultiplier_ = 1;
    _timer->setAlpha(std::clamp(alpha + BLINK_STEP * timerAlphaMultiplier_, 0.0, 1.0));
}

// Leaves the alpha where the last blink put it; config sets it back to 1.
void GameTimerView::stopBlinking() {
    blinkListener_.disconnect();
}

void GameTimerView::freeze() {
    // Rewinds the clip, so a repeated freeze plays it from the start.
    _freezeAnimation->setCurrentFrame(0);
    _freezeAnimation->setVisible(true);
    _freezeAnimation->play();
    // Connected at the first freeze and kept, so later freezes do not pile up listeners that hide
    // the clip.
    if (!freezeEndListener_) {
        freezeEndListener_ = _freezeAnimation->addEventListener(
            events::Event::COMPLETE,
            [this](events::Event&) { _freezeAnimation->setVisible(false); });
    }

    // A new overlay each time; one still fading out finishes and removes itself.
    _frozenBar = gameImage("Ingame_Timer_Freeze");
    _frozenBar->setPosition(_timerBkg->x() + kFrozenBarDx, _timerBkg->y() + kFrozenBarDy);
    _frozenStar1 = gameImage("Ingame_Timer_Star_Freeze");
    _frozenStar2 = gameImage("Ingame_Timer_Star_Freeze");
    _frozenStar3 = gameImage("Ingame_Timer_Star_Freeze");
    const std::shared_ptr<display::Image> stars[] = {_star1, _star2, _star3};
    const std::shared_ptr<display::Image> frozen[] = {_frozenStar1, _frozenStar2, _frozenStar3};
    for (int i = 0; i < 3; ++i) {
        frozen[i]->setPosition(stars[i]->x() + kFrozenStarDx, stars[i]->y() + kFrozenStarDy);
    }
    for (const auto& picture : {_frozenBar, _frozenStar1, _frozenStar2, _frozenStar3}) {
        picture->setAlpha(0);
        picture->setTouchable(false);
        addChild(picture);
        tween::library().to(picture, FROZEN_FADE_DURATION, {{TweenProperties::alpha(picture), 1}});
    }
}

void GameTimerView::unfreeze() {
    // Nothing to fade before the first freeze. The members are not cleared afterwards, so they
    // still name the last overlay once it has left the view.
    if (!_frozenBar) return;
    for (const auto& star : {_frozenStar1, _frozenStar2, _frozenStar3}) {
        tween::library().to(star, FROZEN_FADE_DURATION, {{TweenProperties::alpha(star), 0}});
    }
    // The overlay of this moment goes, even when a new freeze has made another meanwhile.
    std::weak_ptr<display::Image> bar = _frozenBar;
    std::weak_ptr<display::Image> s1 = _frozenStar1, s2 = _frozenStar2, s3 = _frozenStar3;
    std::weak_ptr<display::DisplayObject> self = weak_from_this();
    tween::TweenOptions options;
    // All four fades last equally long, so one callback on the bar's tween removes the whole
    // overlay. It holds weak pointers only and thus keeps neither the view nor the pictures alive.
    options.onComplete = [self, bar, s1, s2, s3] {
        if (!self.lock()) return;
        for (const auto& weak : {bar, s1, s2, s3}) {
            if (auto picture = weak.lock()) picture->removeFromParent();
        }
    };
    tween::library().to(_frozenBar, FROZEN_FADE_DURATION, {{TweenProperties::alpha(_frozenBar), 0}},
                        options);
}

// Any n other than 1 or 2 gives star 3. The pointer is null until the first freeze.
const std::shared_ptr<display::Image>& GameTimerView::frozenStar(int n) const {
    return n == 1 ? _frozenStar1 : n == 2 ? _frozenStar2 : _frozenStar3;
}

void GameTimerView::dispose() {
    stopBlinking();
    // The frozen pictures are null if no freeze has happened, hence the check in the loop. The
    // tweens are ended before the base class disposes of the view.
    for (const auto& picture : {_timer, _frozenBar, _frozenStar1, _frozenStar2, _frozenStar3}) {
        if (picture) tween::library().killTweensOf(picture);
    }
    BaseView::dispose();
}
