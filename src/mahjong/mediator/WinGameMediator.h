#pragma once

#include <memory>
#include <string>

#include "mahjong/mediator/BaseMediator.h"
#include "mahjong/model/ScreenState.h"
#include "mobile/ads/controller/AdTargetingAnswers.h"
#include "platform/di/Handler.h"
#include "platform/events/Event.h"
#include "platform/tween/TweenManager.h"

class AdMediatorADX;
class LevelProvider;
class MahjongGame;
class MatchConfig;
class PlayerInfo;
class SmartAdController;
class SoundController;
class WinGameView;

/// The end-of-match popup's mediator: keeps the level's best stars, counts the won matches,
/// asks the age or gender question over the popup when it is due, counts the score up and pops
/// the stars, starts the next or the same level or leaves for the level list, and places the
/// medium-rectangle ad beside the popup and the match fullscreen ads around it.
class WinGameMediator : public BaseMediator {
public:
    /// Seconds from "finalScore" to the popup's layout and ad calls (display engine's clock).
    static constexpr double LAYOUT_DELAY = 0.05;
    /// Seconds from the layout to the count-up and the stars (tweening library).
    static constexpr double COUNT_UP_DELAY = 1.3;
    /// Seconds from Next or Retry to the new match (tweening library).
    static constexpr double NEXT_MATCH_DELAY = 0.4;
    /// The medium rectangle shows this long after it is asked for.
    static constexpr double MEDIUM_RECT_DELAY = 0.1;
    /// The stars pop over this many seconds; the time bar drains over as long.
    static constexpr double STARS_SECONDS = 2;
    /// The count-up reaches the final score in about this many steps.
    static constexpr int COUNT_UP_STEPS = 200;
    static constexpr int LAST_DIFFICULTY = 3;

    std::shared_ptr<PlayerInfo> playerInfo;        // "playerInfo"
    std::shared_ptr<LevelProvider> levelProvider;  // "levelProvider"
    std::shared_ptr<MahjongGame> mahjong;
    std::shared_ptr<MatchConfig> matchConfig;
    std::shared_ptr<SoundController> soundController;
    std::shared_ptr<SmartAdController> smartAdController;
    std::shared_ptr<AdMediatorADX> adMediator;
    /// The player's targeting answers; a mediator built alone uses the process-wide record.
    std::shared_ptr<AdTargetingAnswers> adAnswers = AdTargetingAnswers::instance();

    /// Where the popup records its medium rectangle; a mediator built alone keeps its own.
    std::shared_ptr<ScreenState> screenState = std::make_shared<ScreenState>();

    /// Whether the last end-of-match popup in medium-rectangle mode without a question over it
    /// reported the medium rectangle as shown; false until the first such popup.
    bool showingMediumRect() const { return screenState->showingMediumRect; }

    static const di::Handlers<WinGameMediator>& eventHandlers();

    void viewAdded(const std::shared_ptr<WinGameView>& view);
    void viewRemoved(const std::shared_ptr<WinGameView>& view);
    const std::shared_ptr<WinGameView>& view() const { return _view; }
    bool willShowQuestionPopup() const { return willShowQuestionPopup_; }

    /// "finalScore": the stars, the points and the time bonus of the won match.
    void onFinishedGame(events::Event& event);
    void onLevelSelect(events::Event& event);
    void onRetry(events::Event& event);
    void onRanking(events::Event& event);
    void onNext(events::Event& event);

private:
    void layOutAndPlaceAds(int stars, int points, int finalScore);
    void animate(int stars, int points, int finalScore);
    bool mediumRectMode() const;
    bool matchFullscreensEnabled() const;
    bool isLastLevel(int difficulty, int level) const;
    std::string difficultyAndLevel(int level) const;
    void playButtonSound();
    void hideMediumRect();

    std::shared_ptr<WinGameView> _view;
    bool willShowQuestionPopup_ = false;
    tween::TweenId countUp_ = 0;
};
