#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/events/Event.h"

class AdMediatorADX;
class LevelListItensContainerView;
class LevelProvider;
class MatchConfig;
class PlayerInfo;
class SmartAdController;
class SoundController;

/// The level list's mediator: fills each new list from the stored progress, opens it on the
/// page of the last open level, keeps the page dots and the page buttons in step with the
/// list, and starts the tapped level.
class LevelListItensContainerMediator final : public BaseMediator {
public:
    /// How far a finger must move sideways before it counts as a swipe.
    static constexpr double SWIPE_DISTANCE = 25;
    /// How long the page buttons stay away (and the screen ignores taps) after a page change.
    static constexpr double PAGE_BUTTONS_PAUSE = 0.5;
    /// How long a page change by the dots or the page buttons scrolls.
    static constexpr double PAGE_SCROLL_DURATION = 0.5;
    static constexpr int STARS_PER_LEVEL = 3;

    std::shared_ptr<SoundController> soundController;
    std::shared_ptr<MatchConfig> matchConfig;
    std::shared_ptr<LevelProvider> levelProvider;  // "levelProvider"
    std::shared_ptr<PlayerInfo> playerInfo;        // "playerInfo"
    std::shared_ptr<SmartAdController> smartAdController;
    std::shared_ptr<AdMediatorADX> adMediator;

    void viewAdded(const std::shared_ptr<LevelListItensContainerView>& view);
    void viewRemoved(const std::shared_ptr<LevelListItensContainerView>& view);

    /// The view while it is on screen.
    const std::shared_ptr<LevelListItensContainerView>& view() const { return view_; }

    void list_scrollHandler(events::Event& event);
    void pageIndicator_changeHandler(events::Event& event);
    void onPreviousPage(events::Event& event);
    void onNextPage(events::Event& event);
    void onTouchScreen(events::Event& event);
    void onLevelSelect(events::Event& event);
    void onBackBtn(events::Event& event);

private:
    void configPageButtons();
    void hidePageButtonsTemporarily();
    void hidePageButtons();
    void turnPage(int step);
    void playButtonSound();

    std::shared_ptr<LevelListItensContainerView> view_;
    double touchStartX_ = -1;
    bool swiping_ = false;
    /// Set while the dots are being brought in line with the list's own scrolling.
    bool followingList_ = false;
};
