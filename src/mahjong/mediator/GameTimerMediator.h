#pragma once

#include <memory>

#include "mahjong/mediator/BaseMediator.h"
#include "platform/di/Handler.h"
#include "platform/events/Event.h"

class GameTimerModel;
class GameTimerView;
class LevelProvider;
class MahjongGame;
class MatchConfig;

/// The time bar's mediator: sets the time model's rates from the level at every match start,
/// charges the one-off time cost of the highlight help and gives it back on request, and
/// passes the timer events of the bus to the bar.
class GameTimerMediator : public BaseMediator {
public:
    /// The first highlight of a match costs this fraction of the full bar.
    static constexpr double HIGHLIGHT_TIME_RATE_LOSS = 0.3;
    /// A full bar lasts this many ticks per tile of the level.
    static constexpr double TICKS_PER_TILE = 5;
    /// A removed pair gives back this many ticks.
    static constexpr double TICKS_PER_PAIR = 6;

    std::shared_ptr<MatchConfig> matchConfig;
    std::shared_ptr<GameTimerModel> gameTimerModel;
    std::shared_ptr<MahjongGame> mahjong;
    std::shared_ptr<LevelProvider> levelProvider;  // "levelProvider"

    static const di::Handlers<GameTimerMediator>& eventHandlers();

    void viewAdded(const std::shared_ptr<GameTimerView>& view);
    void viewRemoved(const std::shared_ptr<GameTimerView>& view);

    void onGameStarted(events::Event& event);
    void onFreezeTime(events::Event& event);
    void onUnfreezeTime(events::Event& event);
    void onTimerBarChange(events::Event& event);
    void onTimeBarFinishBonus(events::Event& event);
    void onChangeHighlightTiles(events::Event& event);
    void onReverseHighlightTimeLost(events::Event& event);

    const std::shared_ptr<GameTimerView>& view() const { return _view; }
    bool highlightUsed() const { return _highlightUsed; }

private:
    void startOfMatch();

    std::shared_ptr<GameTimerView> _view;
    bool _highlightUsed = false;
};
