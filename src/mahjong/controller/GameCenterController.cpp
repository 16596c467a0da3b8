/*
 * Routes the menu's OPEN_GAME_CENTER event through a static handler table to a method that only
 * writes a console line; no leaderboard is opened.
 */
#include "mahjong/controller/GameCenterController.h"

#include "mahjong/event/MenuEvent.h"
#include "platform/runtime/Console.h"

const di::Handlers<GameCenterController>& GameCenterController::eventHandlers() {
    static const di::Handlers<GameCenterController> handlers{
        {DI_EVENT(MenuEvent, OPEN_GAME_CENTER), &GameCenterController::onOpenGameCenter},
    };
    return handlers;
}

void GameCenterController::onOpenGameCenter(events::Event&) {
    runtime::Console::log("game center android");
}
