#pragma once

#include <string>

#include "platform/di/Handler.h"
#include "platform/events/Event.h"

/// Opens the store's search for the maker's other apps. The publisher name is the setting
/// "storePublisherName"; without one there is nothing to open.
class MoreGamesController {
public:
    /// A store link: phones hand it to the store app; the desktop's browser refuses it.
    static constexpr const char* SEARCH_LINK = "market://search?q=pub:";

    static const di::Handlers<MoreGamesController>& eventHandlers();

    MoreGamesController();
    void onShowMoreGames(events::Event& event);

    /// The search link; empty without a publisher name.
    const std::string& link() const { return link_; }

private:
    std::string link_;
};
