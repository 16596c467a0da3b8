#pragma once

#include <string>

#include "platform/di/Handler.h"
#include "platform/display/Event.h"

/// Opens the store's search for the maker's other apps. The publisher name is the setting
/// "storePublisherName".
class MoreGamesController {
public:
    static const di::Handlers<MoreGamesController>& eventHandlers();

    MoreGamesController();
    void onShowMoreGames(display::Event& event);

    const std::string& link() const { return link_; }

private:
    std::string link_;
};
