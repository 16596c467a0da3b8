#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/events/Event.h"

class Crosspromotion;
class HomeView;
class LocalFileSavedGame;
class MahjongGame;
class MatchConfig;
class PlayerInfo;
class SoundController;

/// The home screen's mediator: tap to play opens the difficulty selection, the info button the
/// info screen and the ranking button the game services. Each visit asks the cross-promotion
/// for its campaign.
class HomeMediator : public BaseMediator {
public:
    std::shared_ptr<Crosspromotion> crosspromotion;
    std::shared_ptr<MahjongGame> mahjongGame;
    std::shared_ptr<MatchConfig> matchConfig;
    std::shared_ptr<SoundController> soundController;
    std::shared_ptr<PlayerInfo> playerInfo;         // "playerInfo"
    std::shared_ptr<LocalFileSavedGame> savedGame;  // "savedGame"

    void viewAdded(const std::shared_ptr<HomeView>& view);
    void viewRemoved(const std::shared_ptr<HomeView>& view);

    /// The home view while it is on screen.
    const std::shared_ptr<HomeView>& view() const { return view_; }

    /// A touch on the title or the tap-to-play picture that ends, wherever it is lifted.
    void onTapToPlay(events::Event& event);
    void onInfo(events::Event& event);
    void onGameCenter(events::Event& event);

private:
    void playButtonSound();

    std::shared_ptr<HomeView> view_;
};
