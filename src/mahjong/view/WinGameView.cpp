/*
 * Builds all fixed parts of the popup once and then animates them on request. The constructor ends
 * in reset, which also puts the star slots into their container for the first time. updateLayout
 * has to run before animateScore, because the score text takes its place once from the star
 * container. The count-up runs on a frame ticker and the star pops on delayed calls and tweens,
 * and reset ends both kinds before it restores the hidden look.
 */
#include "mahjong/view/WinGameView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/view/LevelIndicator.h"
#include "mobile/util/DeviceInfo.h"
#include "platform/display/Juggler.h"
#include "platform/display/TweenProperties.h"
#include "platform/runtime/Device.h"
#include "platform/tween/Easing.h"

namespace {

// Without an asset manager the list is empty, and the bursts are then built with no frames.
std::vector<std::shared_ptr<display::Texture>> burstFrames() {
    if (!GameAssets::assetManager()) return {};
    return GameAssets::assetManager()->getTextures("Endgame_Stars");
}

// Makes position, rotation and scale work from the picture's middle. The pivot is taken from the
// current width and height, so call this while the object still has scale 1.
void centrePivot(display::DisplayObject& o) {
    o.setPivotX(o.width() / 2);
    o.setPivotY(o.height() / 2);
}

}  // namespace

WinGameView::WinGameView() {
    const double w = currentStageWidth();
    const double h = currentStageHeight();

    backdrop_ = std::make_shared<display::Quad>(w, h, 0x000000);
    backdrop_->setAlpha(BACKDROP_ALPHA);
    addChild(backdrop_);

    _currentLevel = LevelIndicator::makeLevelText("right");
    _currentLevel->setPosition(w - 42 - LEVEL_RIGHT_MARGIN, 5);
    addChild(_currentLevel);
    _currentDifficulty = LevelIndicator::makeDifficultyPicture();
    _currentDifficulty->setPosition(w - 207, 4);
    addChild(_currentDifficulty);

    _winTitle = gameImage("Txt_LevelCompleated");
    _winTitle->setScale(TITLE_SCALE);
    _winTitle->setPosition(5, 5);
    addChild(_winTitle);

    // Where the medium rectangle will stand: a box of fixed density-independent size on
    // Android, of fixed stage size elsewhere.
    double adWidth = AD_WIDTH, adHeight = AD_HEIGHT;
    // Used off Android: on a stage 320 high this gives 320 - 258 - 11 = 51.
    double adY = h - AD_HEIGHT - AD_BOTTOM_MARGIN;
    if (DeviceInfo::isAndroid()) {
        const runtime::DeviceFacts& facts = runtime::Device::facts();
        // Android defines a density-independent pixel as one pixel at 160 dpi, so 320 dpi gives a
        // density of 2.
        const double density = facts.dpi / 160;
        // Density-independent size to pixels, then to a share of the screen, then to stage units.
        // At density 2 the box is 616 pixels wide; on a screen 1232 pixels wide that is half, so
        // 240 units of a 480 wide stage.
        adWidth = AD_WIDTH * density / facts.screenWidthPx * w;
        adHeight = AD_HEIGHT * density / facts.screenHeightPx * h;
        // Centred vertically, but pushed down where a tall box would otherwise cover the title.
        adY = std::max((h - adHeight) / 2, _winTitle->y() + _winTitle->height() + AD_BELOW_TITLE);
    }
    _mediumRectBg = std::make_shared<display::Quad>(adWidth, adHeight, 0xFFFFFF);
    // Flush with the right edge, which is why updateLayout can treat the stage width less this
    // quad's width as the free room.
    _mediumRectBg->setPosition(w - adWidth, adY);
    addChild(_mediumRectBg);

    _container = std::make_shared<display::Sprite>();
    addChild(_container);

    _buttonContainer = std::make_shared<display::Sprite>();
    _levelSelect = std::make_shared<BasicRedButton>("Options_Bt_Levels");
    _retryBtn = std::make_shared<BasicRedButton>("Options_Bt_Reset");
    _ranking = std::make_shared<BasicRedButton>("Inicial_Bt_Ranking");
    _next = std::make_shared<BasicRedButton>("Endgame_Bt_Next");
    // Runs along the row: each button starts where the previous one ended plus the spacing, so the
    // row adapts to the widths of the pictures.
    double buttonX = 0;
    for (const auto& button : {_levelSelect, _retryBtn, _ranking, _next}) {
        button->setPosition(buttonX, 0);
        buttonX += button->width() + BUTTON_SPACING;
        _buttonContainer->addChild(button);
    }
    _container->addChild(_buttonContainer);

    _starContainer = std::make_shared<display::Sprite>();
    for (int j = 0; j < 3; ++j) {
        auto empty = gameImage("Endgame_StarEmpty");
        // The x and y are those of a slot's centre, since the pictures get centred pivots below.
        // With an empty star 100 wide the centres are 75 apart: 60, 135 and 210.
        const double x = STAR_X + (empty->width() - STAR_OVERLAP) * j;
        const double y = empty->height() * 0.5 + (j == 1 ? 0 : OUTER_STAR_DROP);
        // The factor j - 1 is -1, 0 and 1, so the slots lean by -15, 0 and 15 degrees, converted
        // to the radians setRotation takes.
        const double tilt = STAR_TILT_DEGREES * (j - 1) * std::numbers::pi / 180;

        auto burst = std::make_shared<display::MovieClip>(burstFrames(), BURST_FPS);
        burst->setLoop(false);
        burst->stop();
        burst->setAlpha(0);
        auto star = gameImage("Endgame_Star");
        star->setAlpha(0);
        for (const auto& picture : {std::static_pointer_cast<display::Image>(empty),
                                    std::static_pointer_cast<display::Image>(burst), star}) {
            centrePivot(*picture);
            picture->setPosition(x, y);
            picture->setRotation(tilt);
        }
        // Shrunk only after centrePivot has read the full size; the other way round the pivot
        // would be off the star's middle.
        star->setScale(HIDDEN_STAR_SCALE);
        // A burst's end leaves it invisible until the next pop, also when its frames run
        // out before its fade-in has ended.
        std::weak_ptr<display::MovieClip> weakBurst = burst;
        // The listener holds the clip weakly, because a strong pointer stored in the clip's own
        // listener would keep the clip alive for good.
        burst
            ->addEventListener(events::Event::COMPLETE,
                               [weakBurst](events::Event&) {
                                   if (auto b = weakBurst.lock()) {
                                       // The tweens go first: a fade-in still running would raise
                                       // the alpha again after it is set to 0.
                                       tween::library().killTweensOf(b);
                                       b->setAlpha(0);
                                   }
                               })
            .release();
        _emptyStars[j] = empty;
        _explosions[j] = burst;
        _stars[j] = star;
    }
    _container->addChild(_starContainer);
    reset();
}

WinGameView::~WinGameView() {
    // The ticker's callback uses a bare this, so it must not outlive the view.
    stopCount();
}

// Running animations are ended before the values they drive are written; otherwise a live tween
// would overwrite the hidden look on its next update.
void WinGameView::reset() {
    // Pops still waiting were scheduled under the previous token, so renewing it separates them
    // from the pops of the next run.
    animations_.renew();
    stopCount();
    if (_score) {
        _score->removeFromParent(true);
        _score.reset();
    }
    for (int j = 0; j < 3; ++j) {
        tween::library().killTweensOf(_stars[j]);
        tween::library().killTweensOf(_explosions[j]);
        _stars[j]->setAlpha(0);
        _stars[j]->setScale(HIDDEN_STAR_SCALE);
        _explosions[j]->stop();
        _explosions[j]->setScale(1);
        _explosions[j]->setAlpha(0);
        _explosions[j]->setVisible(true);
    }
    // The middle slot lies on top of its neighbours.
    _starContainer->removeChildren();
    // Later children are drawn on top, so slot 1 goes in last. Within a slot the order is empty
    // star, burst, earned star.
    for (int j : {0, 2, 1}) {
        _starContainer->addChild(_emptyStars[j]);
        _starContainer->addChild(_explosions[j]);
        _starContainer->addChild(_stars[j]);
    }
}

void WinGameView::setCurrentLevel(int difficulty, int level) {
    LevelIndicator::show(*_currentLevel, *_currentDifficulty, difficulty, level);
}

// Can be called again to switch between the two layouts: each branch sets the ad quad's visibility
// and places both containers anew.
void WinGameView::updateLayout(bool mediumRectVisible) {
    const double w = currentStageWidth();
    if (!mediumRectVisible) {
        _mediumRectBg->setVisible(false);
        _starContainer->setScale(1);
        _starContainer->setY(_starContainer->height() * 0.5);
        _starContainer->setX((w - _starContainer->width()) / 2);
        _buttonContainer->setX((w - _buttonContainer->width()) / 2);
        _buttonContainer->setY(BUTTON_ROW_Y);
        return;
    }
    const double room = w - _mediumRectBg->width();
    _mediumRectBg->setVisible(true);
    _buttonContainer->setX((room - _buttonContainer->width()) / 2);
    _buttonContainer->setY(BUTTON_ROW_Y_BESIDE_AD);
    _starContainer->setY(_starContainer->height() * 0.5);
    // Setting the width changes only the horizontal scale; copying it to the vertical one keeps
    // the stars' proportions. Stars 250 wide in a room of 200 get scale 0.8. In a room of 300 they
    // would get 1.2, which the next check brings back to 1, so the stars shrink to fit but are not
    // enlarged.
    _starContainer->setWidth(room);
    _starContainer->setScaleY(_starContainer->scaleX());
    if (_starContainer->scaleX() > 1) _starContainer->setScale(1);
    // Measured after the final scale is known, since width() changes with it.
    _starContainer->setX((room - _starContainer->width()) / 2);
}

// The text is placed just under the stars and centred on them. Only whole numbers are shown: the
// cast drops the fraction, so 99.7 reads 99.
void WinGameView::animateScore(double score, double finalScore, int interval) {
    _score = std::make_shared<display::TextField>(
        SCORE_WIDTH, SCORE_HEIGHT, std::to_string(static_cast<long long>(score)),
        BitmapFonts::DEFAULT_FONT, SCORE_FONT_SIZE, SCORE_COLOR);
    _score->setAutoScale(true);
    _score->setHAlign("center");
    _score->setVAlign("center");
    _score->setPosition(_starContainer->x() + (_starContainer->width() - SCORE_WIDTH) / 2,
                        _starContainer->y() + _starContainer->height());
    _container->addChild(_score);
    shownScore_ = score;
    // Ends an earlier count before its target and interval are replaced, so two tickers do not
    // advance the same score.
    stopCount();
    countFinal_ = finalScore;
    countInterval_ = interval;
    // Each step falls due 0.01 s after the previous one, and the frame loop delivers it: a
    // frame takes at most one step, so the count runs over about 200 frames whatever their
    // length.
    runtime::Clock& frames = runtime::Timeline::instance().frameClock();
    lastStepAt_ = frames.nowSeconds();
    countTicker_ = frames.hold(frames.addTicker([this](double) {
        const double now = runtime::Timeline::instance().frameClock().nowSeconds();
        // The small tolerance keeps a gap of exactly one step from being missed through rounding.
        // At 60 frames a second every frame is late enough to step; at 120 a frame lasts about
        // 0.0083 s, so every second one steps.
        if (now - lastStepAt_ < COUNT_STEP_SECONDS - 1e-9) return;
        lastStepAt_ = now;
        countStep();
    }));
}

void WinGameView::stopCount() {
    countTicker_.disconnect();
}

// From 100 to 250 with an interval of 60 the text shows 160, 220 and 280, and the following step
// sets it to exactly 250 and stops the ticker.
void WinGameView::countStep() {
    if (!_score) return stopCount();
    // An interval of 0 or less, or a start at or above the final score, skips the counting: the
    // first step shows the final score.
    if (countInterval_ > 0 && shownScore_ < countFinal_) {
        // The last sum can pass the final score by less than one step, for one step.
        shownScore_ += countInterval_;
        _score->setText(std::to_string(static_cast<long long>(shownScore_)));
        return;
    }
    shownScore_ = countFinal_;
    _score->setText(std::to_string(static_cast<long long>(countFinal_)));
    stopCount();
}

// The delay is always in thirds, whatever qtd is: with an animationTime of 3 the stars start at 0,
// 1 and 2 seconds, and with a qtd of 2 only the first two of these happen. A qtd above 3 is cut to
// the three slots, and 0 or less pops nothing.
void WinGameView::animateStars(int qtd, double animationTime) {
    const std::weak_ptr<void> token = animations_.token();
    for (int i = 0; i < std::min(qtd, 3); ++i) {
        tween::library().delayedCall(
            i * animationTime / 3,
            [this, i] {
                auto star = _stars[i];
                auto burst = _explosions[i];
                tween::TweenOptions pop;
                // This easing runs a little past its goal and then settles, so the star swells
                // beyond full size for a moment. The burst below grows with the default easing
                // instead.
                pop.ease = tween::Easing::backOut;
                tween::library().to(star, POP_SECONDS,
                                    {{display::TweenProperties::alpha(star), 1},
                                     {display::TweenProperties::scaleX(star), 1},
                                     {display::TweenProperties::scaleY(star), 1}},
                                    pop);
                tween::library().to(burst, POP_SECONDS,
                                    {{display::TweenProperties::scaleX(burst), BURST_SCALE},
                                     {display::TweenProperties::scaleY(burst), BURST_SCALE},
                                     {display::TweenProperties::alpha(burst), 1}});
                burst->stop();
                burst->play();
            },
            token);
    }
}

// The button stays in the row as a child, so the other buttons keep their places within it.
void WinGameView::hideNextBtn() {
    _next->setVisible(false);
    _next->setTouchable(false);
}
