#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/events/Event.h"

class DifficultySelectionView;
class LevelProvider;
class MatchConfig;
class PlayerInfo;
class SoundController;

/// The difficulty screen's mediator: each visit shows the player's stars and the new-levels
/// markers; choosing a difficulty records it, clears its marker and opens the level list.
class DifficultySelectionMediator : public BaseMediator {
public:
    /// How long an accepted choice keeps the difficulty buttons shut, in seconds.
    static constexpr double CHOICE_GUARD_SECONDS = 1;
    static constexpr int STARS_PER_LEVEL = 3;

    std::shared_ptr<MatchConfig> matchConfig;
    std::shared_ptr<SoundController> soundController;
    std::shared_ptr<PlayerInfo> playerInfo;        // "playerInfo"
    std::shared_ptr<LevelProvider> levelProvider;  // "levelProvider"

    void onViewAdded(const std::shared_ptr<DifficultySelectionView>& view);
    void onViewRemoved(const std::shared_ptr<DifficultySelectionView>& view);

    /// The view while it is on screen.
    const std::shared_ptr<DifficultySelectionView>& view() const { return view_; }

    void onLevelSelected(events::Event& event);
    void onBack(events::Event& event);

private:
    void fill();
    int levelCount(int difficulty) const;
    void playButtonSound();

    std::shared_ptr<DifficultySelectionView> view_;
    bool chosen_ = false;
};
