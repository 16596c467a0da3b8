#pragma once

#include <array>
#include <memory>

#include "mahjong/view/MahjongPopup.h"
#include "mahjong/view/widgets/BasicRedButton.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/runtime/Timeline.h"
#include "platform/tween/TweenManager.h"

/// The end-of-match popup over the hidden board: the title, the level and difficulty, three
/// star slots whose earned stars pop in one after another, the score counting up from the
/// match points to the points plus the time bonus, and the buttons Levels, Retry, Ranking and
/// Next. It can make room on its right for the medium-rectangle ad. A new one is made for
/// every won match.
class WinGameView : public MahjongPopup {
public:
    static constexpr double BACKDROP_ALPHA = 0.5;
    /// Room between the right-aligned level number and the screen's edge: a number that ends
    /// at the edge is cut by rounded screen corners and reads as part of the frame.
    static constexpr double LEVEL_RIGHT_MARGIN = 8;
    static constexpr double TITLE_SCALE = 0.9;
    static constexpr double BUTTON_SPACING = 5;
    static constexpr double BUTTON_ROW_Y = 210;
    static constexpr double BUTTON_ROW_Y_BESIDE_AD = 250;
    /// The medium rectangle, in density-independent pixels (Android) or stage units.
    static constexpr double AD_WIDTH = 308;
    static constexpr double AD_HEIGHT = 258;
    static constexpr double AD_BOTTOM_MARGIN = 11;
    static constexpr double AD_BELOW_TITLE = 5;
    static constexpr double STAR_X = 60;
    /// How much neighbouring star slots overlap.
    static constexpr double STAR_OVERLAP = 25;
    /// The outer slots stand lower and lean outwards.
    static constexpr double OUTER_STAR_DROP = 13;
    static constexpr double STAR_TILT_DEGREES = 15;
    static constexpr double BURST_FPS = 24;
    static constexpr double HIDDEN_STAR_SCALE = 0.1;
    static constexpr double POP_SECONDS = 0.3;
    static constexpr double BURST_SCALE = 2;
    static constexpr double SCORE_WIDTH = 120;
    static constexpr double SCORE_HEIGHT = 25;
    static constexpr double SCORE_FONT_SIZE = 32;
    static constexpr std::uint32_t SCORE_COLOR = 0xFFCC00;
    /// Least seconds between two steps of the count-up; a frame takes at most one step.
    static constexpr double COUNT_STEP_SECONDS = 0.01;

    WinGameView();
    ~WinGameView() override;

    /// Back to the look of a new popup: no score text, hidden stars, bursts ready.
    void reset();
    void setCurrentLevel(int difficulty, int level);
    /// Lays the stars and the buttons out without or beside the medium rectangle.
    void updateLayout(bool mediumRectVisible = false);
    /// Shows `score` and counts it up by `interval` every 0.01 s, at most once a frame, until
    /// `finalScore` shows.
    void animateScore(double score, double finalScore, int interval);
    /// Pops the first `qtd` stars one after another over `animationTime` seconds (star i
    /// after i thirds of it).
    void animateStars(int qtd, double animationTime);
    /// After the last level of the game there is no next one.
    void hideNextBtn();

    const std::shared_ptr<BasicRedButton>& levelSelect() const { return _levelSelect; }
    const std::shared_ptr<BasicRedButton>& retryBtn() const { return _retryBtn; }
    const std::shared_ptr<BasicRedButton>& ranking() const { return _ranking; }
    const std::shared_ptr<BasicRedButton>& next() const { return _next; }

    const std::shared_ptr<display::Quad>& mediumRectBg() const { return _mediumRectBg; }
    const std::shared_ptr<display::Sprite>& buttonContainer() const { return _buttonContainer; }
    const std::shared_ptr<display::Sprite>& starContainer() const { return _starContainer; }
    const std::array<std::shared_ptr<display::Image>, 3>& stars() const { return _stars; }
    const std::array<std::shared_ptr<display::MovieClip>, 3>& explosions() const {
        return _explosions;
    }
    /// The counting score; null before the count-up starts.
    const std::shared_ptr<display::TextField>& score() const { return _score; }
    const std::shared_ptr<display::TextField>& currentLevel() const { return _currentLevel; }
    const std::shared_ptr<display::Image>& currentDifficulty() const { return _currentDifficulty; }

private:
    void countStep();
    void stopCount();

    std::shared_ptr<display::Quad> backdrop_;
    std::shared_ptr<display::TextField> _currentLevel;
    std::shared_ptr<display::Image> _currentDifficulty;
    std::shared_ptr<display::Image> _winTitle;
    std::shared_ptr<display::Quad> _mediumRectBg;
    std::shared_ptr<display::Sprite> _container;
    std::shared_ptr<display::Sprite> _buttonContainer;
    std::shared_ptr<display::Sprite> _starContainer;
    std::array<std::shared_ptr<display::Image>, 3> _emptyStars;
    std::array<std::shared_ptr<display::MovieClip>, 3> _explosions;
    std::array<std::shared_ptr<display::Image>, 3> _stars;
    std::shared_ptr<BasicRedButton> _levelSelect;
    std::shared_ptr<BasicRedButton> _retryBtn;
    std::shared_ptr<BasicRedButton> _ranking;
    std::shared_ptr<BasicRedButton> _next;
    std::shared_ptr<display::TextField> _score;
    double shownScore_ = 0;
    double countFinal_ = 0;
    int countInterval_ = 0;
    double lastStepAt_ = 0;            // frame-clock seconds of the last step
    runtime::Connection countTicker_;  // the count-up's frame ticker while it counts
    /// The target of the count-up's and the pops' delayed calls: renewed by reset.
    runtime::Lifetime animations_;
};
