/*
 * Builds the store search link once, in the constructor, and opens it whenever the menu event asks
 * for more games. Without a publisher name the link stays empty and the event has no effect.
 */
#include "mahjong/controller/MoreGamesController.h"

#include "mahjong/event/MenuEvent.h"
#include "platform/extensions/UrlHandler.h"
#include "platform/runtime/Settings.h"

const di::Handlers<MoreGamesController>& MoreGamesController::eventHandlers() {
    static const di::Handlers<MoreGamesController> handlers{
        {DI_EVENT(MenuEvent, SHOW_MORE_GAMES), &MoreGamesController::onShowMoreGames},
    };
    return handlers;
}

MoreGamesController::MoreGamesController() {
    const std::string publisher = runtime::Settings::instance().text("storePublisherName");
    if (!publisher.empty()) link_ = SEARCH_LINK + publisher;
}

void MoreGamesController::onShowMoreGames(events::Event&) {
    if (!link_.empty()) extensions::UrlHandler::instance().navigateToURL(link_);
}
