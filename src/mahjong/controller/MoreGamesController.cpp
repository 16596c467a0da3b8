#include "mahjong/controller/MoreGamesController.h"

#include "platform/extensions/UrlHandler.h"
#include "platform/runtime/Settings.h"

const di::Handlers<MoreGamesController>& MoreGamesController::eventHandlers() {
    static const di::Handlers<MoreGamesController> handlers{
        {"MenuEvent.SHOW_MORE_GAMES", &MoreGamesController::onShowMoreGames},
    };
    return handlers;
}

MoreGamesController::MoreGamesController()
    : link_("market://search?q=pub:" + runtime::Settings::instance().text("storePublisherName")) {}

void MoreGamesController::onShowMoreGames(display::Event&) {
    extensions::UrlHandler::instance().navigateToURL(link_);
}
