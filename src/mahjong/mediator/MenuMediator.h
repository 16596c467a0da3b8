#pragma once

#include <functional>
#include <memory>
#include <string>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/di/Handler.h"
#include "platform/events/Event.h"

class MahjongGame;
class MatchConfig;
class MenuView;
class PlayerInfo;
class SoundController;

/// The pause popup's mediator: sets the popup up from the stored options at every showing,
/// stores what the player changes, switches the match's highlight, and restarts or leaves the
/// match after the player confirms. It also decides when switching the highlight off gives
/// its time cost back: only until the in-game highlight button was pressed or the popup was
/// closed with the highlight on, within one match.
class MenuMediator : public BaseMediator {
public:
    /// Seconds between a confirmed restart and the new match (tweening library).
    static constexpr double RESTART_DELAY = 0.4;

    std::shared_ptr<PlayerInfo> playerInfo;  // "playerInfo"
    std::shared_ptr<MahjongGame> mahjong;
    std::shared_ptr<MatchConfig> matchConfig;
    std::shared_ptr<SoundController> soundController;

    static const di::Handlers<MenuMediator>& eventHandlers();

    void viewAdded(const std::shared_ptr<MenuView>& view);
    void viewRemoved(const std::shared_ptr<MenuView>& view);
    const std::shared_ptr<MenuView>& view() const { return _view; }
    bool reverseHighlightBlocked() const { return _reverseHighlightBlocked; }

    void onBlockReversingHighligh(events::Event& event);
    void onUnblockReversingHighligh(events::Event& event);

    void onMusicToggle(events::Event& event);
    void onSoundToggle(events::Event& event);
    void onHighlightToggle(events::Event& event);
    void onAutoToggle(events::Event& event);
    void onTileTypeSelected(events::Event& event);
    void onThemeSelected(events::Event& event);
    void onContinue(events::Event& event);
    void onRetry(events::Event& event);
    void onLevelSelect(events::Event& event);
    void onHome(events::Event& event);

private:
    /// Asks the confirmation with that message; `onYes` runs on Yes unless this mediator has
    /// gone by then.
    void confirm(const std::string& messageKey, std::function<void()> onYes);
    void playButtonSound();
    /// The difficulty's analytics name, ":" and the level.
    std::string difficultyAndLevel() const;
    /// The number in the name of the tapped button.
    static int buttonIndex(const events::Event& event);

    std::shared_ptr<MenuView> _view;
    bool _reverseHighlightBlocked = false;
};
