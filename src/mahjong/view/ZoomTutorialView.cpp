/*
 * Shows a looping pinch animation that drives itself: init builds the pictures and calls showStep,
 * and each showStep schedules the next through a delayed call. The hand's picture and the tiles'
 * scale both follow the step number.
 */
#include "mahjong/view/ZoomTutorialView.h"

#include <string>

#include "platform/tween/TweenManager.h"

void ZoomTutorialView::init() {
    const double w = currentStageWidth();
    const double h = currentStageHeight();

    blackBkg = std::make_shared<display::Quad>(w, h, 0x000000);
    blackBkg->setAlpha(BACKDROP_ALPHA);
    addChild(blackBkg);

    deviceBkg = gameImage("Ingame_PintchMobile");
    deviceBkg->setScale(ipadScaleMultiplier);
    deviceBkg->setPosition((w - deviceBkg->width()) / 2, (h - deviceBkg->height()) / 2);
    addChild(deviceBkg);

    tiles = gameImage("Ingame_PintchTiles");
    // A centred pivot makes the tiles grow and shrink around the stage's middle.
    tiles->setPivotX(tiles->width() / 2);
    tiles->setPivotY(tiles->height() / 2);
    tiles->setPosition(w / 2, h / 2);
    addChild(tiles);

    pinchHand = gameImage("Ingame_PintchHand01");
    pinchHand->setScale(ipadScaleMultiplier);
    pinchHand->setPosition(w / 2 + HAND_OFFSET_X, h / 2 + HAND_OFFSET_Y);
    addChild(pinchHand);

    stepIncrement = 1;
    showStep(1);
}

// The step has to be 1 to 3, as it picks both the texture name and the entry of STEP_SCALES.
// Turning the increment round at 1 and 3 keeps it there: after 3 comes 3 - 1 = 2.
void ZoomTutorialView::showStep(int step) {
    step_ = step;
    pinchHand->setTexture(gameTexture("Ingame_PintchHand0" + std::to_string(step)));
    pinchHand->readjustSize();
    tiles->setScale(STEP_SCALES[step - 1] * ipadScaleMultiplier);
    if (step == 1) stepIncrement = 1;
    if (step == 3) stepIncrement = -1;
    // Runs 1, 2, 3, 2, 1, 2, ... for as long as the view lives.
    std::weak_ptr<void> self = weak_from_this();
    tween::library().delayedCall(
        STEP_SECONDS,
        [this, self] {
            // The weak pointer lets the loop end with the view. It needs a view already owned by a
            // shared_ptr when init runs; otherwise the lock fails and the animation stays at step
            // 1.
            if (self.lock()) showStep(step_ + stepIncrement);
        },
        self);
}
