/*
 * Connects the menu's ranking button and the game's score events to the platform's game service.
 * postConstruct() reads the leaderboard ids and starts the service, and has to run before scores
 * can find their board. Both event handlers then check for support and a sign-in before they touch
 * the leaderboards.
 */
#include "mahjong/controller/GoogleGamesController.h"

#include <cstdint>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/MenuEvent.h"
#include "platform/codec/AmfTyped.h"
#include "platform/extensions/GameServices.h"
#include "platform/runtime/Console.h"
#include "platform/runtime/Settings.h"

const di::Handlers<GoogleGamesController>& GoogleGamesController::eventHandlers() {
    static const di::Handlers<GoogleGamesController> handlers{
        {DI_EVENT(MenuEvent, OPEN_GAME_CENTER), &GoogleGamesController::onOpenGameCenter},
        {DI_EVENT(GameEvent, SUBMIT_SCORE), &GoogleGamesController::onSubmitScore},
    };
    return handlers;
}

namespace {
constexpr std::string_view kLogTag = "GPG";
}  // namespace

void GoogleGamesController::postConstruct() {
    auto& service = extensions::GameServices::instance();
    if (!service.isSupported()) {
        runtime::Console::log(kLogTag,
                              "GoogleGames is not supported on this platform (not android!)");
        return;
    }
    const auto& settings = runtime::Settings::instance();
    // The keys are the difficulty numbers that submitScore() looks up: a player on difficulty 2
    // lands on the medium leaderboard.
    CATEGORIES[1] = settings.text("leaderboardEasy");
    CATEGORIES[2] = settings.text("leaderboardMedium");
    CATEGORIES[3] = settings.text("leaderboardHard");
    service.create();
    runtime::Console::log(kLogTag, "Harness Loaded version: 2_1_0");
}

bool GoogleGamesController::isSignedIn() {
    if (extensions::GameServices::instance().isSignedIn()) return true;
    runtime::Console::log(kLogTag, "Not signed in!");
    return false;
}

void GoogleGamesController::showAllLeaderboards() {
    auto& service = extensions::GameServices::instance();
    if (!service.isSupported()) return;
    // The press is used up by starting the sign-in. Nothing here resumes afterwards, so the
    // leaderboards open on a later press, once signed in.
    if (!isSignedIn()) {
        signIn();
        return;
    }
    service.showAllLeaderboards();
    runtime::Console::log(kLogTag, "Showing leaderboards...");
}

void GoogleGamesController::signIn() {
    // Guards against a second sign-in. Coming from showAllLeaderboards(), this repeats the check,
    // so "Not signed in!" is logged twice.
    if (isSignedIn()) return;
    runtime::Console::log(kLogTag, "Attempting to sign in...");
    extensions::GameServices::instance().startSignIn();
    runtime::Console::log(kLogTag, "Waiting for sign in response...");
}

void GoogleGamesController::submitScore(int score) {
    auto& service = extensions::GameServices::instance();
    if (!service.isSupported() || !isSignedIn()) return;
    // Without player info the difficulty is 0, for which postConstruct() stores no id.
    const int difficulty = playerInfo ? playerInfo->selectedDifficulty() : 0;
    auto it = CATEGORIES.find(difficulty);
    // A difficulty without a leaderboard id has nowhere to go.
    if (it == CATEGORIES.end() || it->second.empty()) return;
    service.submitScore(it->second, score);
    runtime::Console::log(kLogTag, "Submitting score of " + std::to_string(score) +
                                       " to leaderboard id " + it->second);
}

void GoogleGamesController::onOpenGameCenter(events::Event&) {
    showAllLeaderboards();
}

void GoogleGamesController::onSubmitScore(events::Event& event) {
    submitScore(scoreOf(event));
}

int GoogleGamesController::scoreOf(const events::Event& event) {
    // An event that carries no score counts as 0 and is still passed on to submitScore().
    return amf::detail::toInt32(GameEvent::SubmitScore::read(event).value_or(0));
}
