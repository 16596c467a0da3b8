#pragma once

#include "platform/di/Handler.h"
#include "platform/events/Event.h"

/// Answers the ranking button on Android, where the leaderboards belong to the game service:
/// it only notes the press.
class GameCenterController {
public:
    static const di::Handlers<GameCenterController>& eventHandlers();
    void onOpenGameCenter(events::Event& event);
};
