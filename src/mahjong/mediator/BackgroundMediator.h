#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/di/Handler.h"
#include "platform/events/Event.h"

class BackgroundView;
class PlayerInfo;

/// Chooses the background: the player's theme (or, with the automatic theme on, a newly drawn
/// one) from the start of every match, the home picture again when the player leaves play.
class BackgroundMediator : public BaseMediator {
public:
    /// Themes the automatic choice draws from: 1 to 5 (theme 6 only when chosen).
    static constexpr int DRAWN_THEMES = 5;
    /// How long a theme change waits before the background follows it, in seconds.
    static constexpr double THEME_CHANGE_DELAY = 0.1;

    std::shared_ptr<PlayerInfo> playerInfo;  // "playerInfo"

    static const di::Handlers<BackgroundMediator>& eventHandlers();

    void onViewAdded(const std::shared_ptr<BackgroundView>& view);
    void onViewRemoved(const std::shared_ptr<BackgroundView>& view);
    const std::shared_ptr<BackgroundView>& view() const { return view_; }

    /// A match starts (new or resumed): the in-game background.
    void changeGameBackground(events::Event& event);
    /// The player picked a theme: the in-game background, a moment later.
    void onThemeChanged(events::Event& event);
    /// Back to the level list.
    void menuBackground(events::Event& event);
    void onNavigateToHome(events::Event& event);

private:
    void chooseGameBackground();
    /// The home picture, unless the event's data is true (the start-up home screen, whose
    /// background is the home picture already).
    void homeBackground();

    std::shared_ptr<BackgroundView> view_;
};
