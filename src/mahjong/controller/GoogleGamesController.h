#pragma once

#include <map>
#include <memory>
#include <string>

#include "mahjong/model/game/PlayerInfo.h"
#include "platform/di/Handler.h"
#include "platform/events/Event.h"

/// Connects the game to the Android game service: one leaderboard per difficulty, a sign-in
/// on the first press of the ranking button, the list of all leaderboards on later presses,
/// and the score of every win. The leaderboard ids are the settings "leaderboardEasy",
/// "leaderboardMedium" and "leaderboardHard". Where the service is missing every operation
/// does nothing.
class GoogleGamesController {
public:
    static const di::Handlers<GoogleGamesController>& eventHandlers();

    GoogleGamesController() = default;
    virtual ~GoogleGamesController() = default;
    GoogleGamesController(const GoogleGamesController&) = delete;
    GoogleGamesController& operator=(const GoogleGamesController&) = delete;

    /// Injected under the id "playerInfo".
    std::shared_ptr<PlayerInfo> playerInfo;
    /// Leaderboard id by difficulty (1 easy, 2 medium, 3 hard); empty without the service.
    std::map<int, std::string> CATEGORIES;

    /// Run by the container once every bean is wired.
    void postConstruct();
    void showAllLeaderboards();
    void signIn();
    void submitScore(int score);

    void onOpenGameCenter(events::Event& event);
    void onSubmitScore(events::Event& event);

    /// The event's data as the score: a number cut to 32 bits; anything else gives 0.
    static int scoreOf(const events::Event& event);

private:
    bool isSignedIn();
};
