#pragma once

#include <memory>

#include "mahjong/view/BaseView.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"

/// The vertical time bar at the top left of the game screen: the bar's height is the fraction
/// of the time model, three star marks stand beside it, a frozen overlay covers it while a time
/// freeze lasts, and a won match drains it with blinking.
///
/// Drawing order, bottom to top: background, bar, stars 1 to 3, the freeze animation; while a
/// freeze overlay exists, the frozen bar and the frozen stars 1 to 3 on top.
class GameTimerView : public BaseView {
public:
    /// Seconds of a bar height change.
    static constexpr double HEIGHT_CHANGE_DURATION = 0.3;
    /// Seconds of the frozen overlay's fade in and out.
    static constexpr double FROZEN_FADE_DURATION = 0.8;
    /// Alpha change of the blinking per frame.
    static constexpr double BLINK_STEP = 0.06;
    static constexpr double FREEZE_FPS = 30;

    GameTimerView();

    /// Places stars 2 and 3, shows the bar at full alpha and stops the blinking.
    void config();
    /// The bar image; its vertical scale is the fraction shown.
    const std::shared_ptr<display::Image>& timer() const { return _timer; }
    /// The bar's vertical scale goes to `current` (0 to 1) over 0.3 s.
    void changeTimerHeight(double current);
    /// The bar drains to 0 over `animationTime` seconds and blinks until the next config.
    void emptyTimeBar(double animationTime);
    /// Plays the freeze animation once and fades a frozen overlay in.
    void freeze();
    /// Fades the frozen overlay out and then takes it off the view.
    void unfreeze();

    void dispose() override;

    const std::shared_ptr<display::Image>& timerBkg() const { return _timerBkg; }
    const std::shared_ptr<display::Image>& star1() const { return _star1; }
    const std::shared_ptr<display::Image>& star2() const { return _star2; }
    const std::shared_ptr<display::Image>& star3() const { return _star3; }
    const std::shared_ptr<display::MovieClip>& freezeAnimation() const { return _freezeAnimation; }
    const std::shared_ptr<display::Image>& frozenBar() const { return _frozenBar; }
    const std::shared_ptr<display::Image>& frozenStar(int n) const;
    bool isBlinking() const { return blinkListener_.connected(); }
    double timerAlphaMultiplier() const { return timerAlphaMultiplier_; }

private:
    void blink();
    void stopBlinking();

    std::shared_ptr<display::Image> _timerBkg;
    std::shared_ptr<display::Image> _timer;
    std::shared_ptr<display::Image> invisibleTimer;
    std::shared_ptr<display::Image> _star1;
    std::shared_ptr<display::Image> _star2;
    std::shared_ptr<display::Image> _star3;
    std::shared_ptr<display::MovieClip> _freezeAnimation;
    std::shared_ptr<display::Image> _frozenBar;
    std::shared_ptr<display::Image> _frozenStar1;
    std::shared_ptr<display::Image> _frozenStar2;
    std::shared_ptr<display::Image> _frozenStar3;
    double timerAlphaMultiplier_ = -1;
    runtime::Connection blinkListener_;
    runtime::Connection freezeEndListener_;
};
