/*
 * Calls the handlers of the GoogleGames, GameCenter and MoreGames controllers directly, without an
 * event bus, while recording doubles take the place of the game service and the URL handler.
 * Settings supply the leaderboard ids and the publisher name. postConstruct turns the ids into a
 * table by difficulty, and a submitted score goes to the entry of the player's selected
 * difficulty. The tests read the calls and scores the service got, the addresses opened and the
 * lines printed to the console.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/controller/GameCenterController.h"
#include "mahjong/controller/GoogleGamesController.h"
#include "mahjong/controller/MoreGamesController.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/event/MenuEvent.h"
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "platform/runtime/Settings.h"
#include "support/FreshStores.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/doubles/RecordingGameServices.h"
#include "support/doubles/RecordingUrlHandler.h"

namespace {

using extensions::RecordingGameServices;

class GameServicesTest : public ::testing::Test {
protected:
    // Settings and services have to be in place before a test builds its controller, because
    // postConstruct fills the leaderboard table from them.
    void SetUp() override {
        testsupport::PlatformState::setSettings({{"leaderboardEasy", {"board-easy"}},
                                                 {"leaderboardMedium", {"board-medium"}},
                                                 {"leaderboardHard", {"board-hard"}},
                                                 {"storePublisherName", {"Nuvaro"}}});
        testsupport::Services::install<extensions::GameServices>(service);
        testsupport::Services::install<extensions::UrlHandler>(urls);
    }
    void TearDown() override {
        testsupport::Services::install<extensions::GameServices>(nullptr);
        testsupport::Services::install<extensions::UrlHandler>(nullptr);
        testsupport::PlatformState::setSettings({});
    }
    // Gives a controller that is past its start-up. The console is emptied so that a test sees
    // just the lines of its own calls, but service->calls still holds the "create" entry from
    // postConstruct.
    std::shared_ptr<GoogleGamesController> ready() {
        auto c = std::make_shared<GoogleGamesController>();
        c->playerInfo = player;
        c->postConstruct();
        console.lines.clear();
        return c;
    }

    std::shared_ptr<RecordingGameServices> service = std::make_shared<RecordingGameServices>();
    std::shared_ptr<extensions::RecordingUrlHandler> urls =
        std::make_shared<extensions::RecordingUrlHandler>();
    // Declared before player, so it is constructed first and destroyed after it.
    testsupport::TempStorage storage;
    std::shared_ptr<PlayerInfo> player = testsupport::FreshStores::playerInfo();
    testsupport::ConsoleCapture console;
};

TEST_F(GameServicesTest, PostConstructFillsTheLeaderboardsAndCreatesTheService) {
    auto c = std::make_shared<GoogleGamesController>();
    // No player is set here: filling the table and creating the service do not need one.
    c->postConstruct();
    EXPECT_EQ(c->CATEGORIES, (std::map<int, std::string>{
                                 {1, "board-easy"}, {2, "board-medium"}, {3, "board-hard"}}));
    EXPECT_EQ(service->calls, std::vector<std::string>{"create"});
    EXPECT_EQ(console.lines, std::vector<std::string>{"[GPG] Harness Loaded version: 2_1_0"});
}

// With nobody signed in, the press ends at startSignIn and does not go on to the leaderboards. The
// line about not being signed in is expected twice for this single press.
TEST_F(GameServicesTest, TheFirstPressOnlyStartsTheSignIn) {
    auto c = ready();
    MenuEvent press(MenuEvent::OPEN_GAME_CENTER);
    c->onOpenGameCenter(press);
    EXPECT_EQ(service->calls, (std::vector<std::string>{"create", "startSignIn"}));
    EXPECT_EQ(console.lines,
              (std::vector<std::string>{"[GPG] Not signed in!", "[GPG] Not signed in!",
                                        "[GPG] Attempting to sign in...",
                                        "[GPG] Waiting for sign in response..."}));
}

TEST_F(GameServicesTest, APressWithAPlayerSignedInShowsTheLeaderboards) {
    auto c = ready();
    service->signedIn = true;
    c->showAllLeaderboards();
    EXPECT_EQ(service->calls.back(), "showAllLeaderboards");
    EXPECT_EQ(console.lines, std::vector<std::string>{"[GPG] Showing leaderboards..."});
    // With a player already signed in, signIn makes no call of its own, so the last entry is still
    // the one from before.
    c->signIn();
    EXPECT_EQ(service->calls.back(), "showAllLeaderboards");
}

TEST_F(GameServicesTest, AWinSubmitsTheScoreCutToAnIntegerToItsDifficultysBoard) {
    auto c = ready();
    service->signedIn = true;
    // Difficulty 2 picks the table entry board-medium, and 12345.7 loses its fraction to become
    // 12345.
    player->setSelectedDifficulty(2);
    GameEvent win = GameEvent::SubmitScore::make(12345.7);
    c->onSubmitScore(win);
    ASSERT_EQ(service->scores.size(), 1u);
    EXPECT_EQ(service->scores[0], (std::pair<std::string, int>{"board-medium", 12345}));
    EXPECT_TRUE(console.contains("[GPG] Submitting score of 12345 to leaderboard id board-medium"));
}

// The score travels as a double and is cut to a 32-bit integer; data of any other type (an
// int included) is no score at all.
TEST_F(GameServicesTest, ScoresOfEveryKindOfData) {
    struct Case {
        std::any data;
        int score;
    };
    // The cut goes toward zero, so -3.9 gives -3. 4294967296.0 + 5 is 2^32 + 5, which does not fit
    // in 32 bits and keeps its low part, 5. An empty any, an int, a float and a string are not a
    // double and give 0.
    for (const Case& c :
         {Case{std::any(7.0), 7}, Case{std::any(-3.9), -3}, Case{std::any(), 0},
          Case{std::any(7), 0}, Case{std::any(7.0f), 0}, Case{std::any(std::string("12")), 0},
          Case{std::any(4294967296.0 + 5), 5}}) {
        GameEvent e(GameEvent::SUBMIT_SCORE, false, c.data);
        EXPECT_EQ(GoogleGamesController::scoreOf(e), c.score);
    }
}

// The single console line shows that a score, unlike a press, does not go on to attempt a sign-in.
TEST_F(GameServicesTest, AWinWithNobodySignedInSubmitsNothing) {
    auto c = ready();
    c->submitScore(500);
    EXPECT_TRUE(service->scores.empty());
    EXPECT_EQ(console.lines, std::vector<std::string>{"[GPG] Not signed in!"});
}

TEST_F(GameServicesTest, WithoutTheServiceOnlyTheGameCenterControllerAnswers) {
    service->supported = false;
    auto google = std::make_shared<GoogleGamesController>();
    google->postConstruct();
    EXPECT_EQ(console.lines,
              std::vector<std::string>{
                  "[GPG] GoogleGames is not supported on this platform (not android!)"});
    EXPECT_TRUE(google->CATEGORIES.empty());
    // From here on GoogleGames stays silent for both the press and the score, since its start-up
    // message was given once already. The one line expected below comes from gameCenter.
    console.lines.clear();
    GameCenterController gameCenter;
    MenuEvent press(MenuEvent::OPEN_GAME_CENTER);
    google->onOpenGameCenter(press);
    gameCenter.onOpenGameCenter(press);
    google->submitScore(10);
    EXPECT_EQ(console.lines, std::vector<std::string>{"game center android"});
    EXPECT_TRUE(service->calls.empty());
}

TEST_F(GameServicesTest, MoreGamesOpensTheStoreSearchOfThePublisher) {
    MoreGamesController more;
    MenuEvent press(MenuEvent::SHOW_MORE_GAMES);
    more.onShowMoreGames(press);
    EXPECT_EQ(urls->opened, std::vector<std::string>{"market://search?q=pub:Nuvaro"});
}

TEST_F(GameServicesTest, WithoutAPublisherNameMoreGamesOpensNothing) {
    // Replaces the settings of SetUp, so the publisher name is gone before the press. A missing
    // name must not turn into a store search for nothing.
    testsupport::PlatformState::setSettings({});
    MoreGamesController more;
    MenuEvent press(MenuEvent::SHOW_MORE_GAMES);
    more.onShowMoreGames(press);
    EXPECT_TRUE(urls->opened.empty());
}

// OPEN_GAME_CENTER is listed twice because two controllers handle it, so one press is meant for
// both GoogleGames and GameCenter. The vectors are compared in order, so the order inside
// eventHandlers() counts as well.
TEST_F(GameServicesTest, TheHandlersListenToTheMenuAndGameEvents) {
    std::vector<std::string> names;
    for (const auto& h : GoogleGamesController::eventHandlers()) names.push_back(h.event);
    for (const auto& h : GameCenterController::eventHandlers()) names.push_back(h.event);
    for (const auto& h : MoreGamesController::eventHandlers()) names.push_back(h.event);
    EXPECT_EQ(names, (std::vector<std::string>{
                         "MenuEvent.OPEN_GAME_CENTER", "GameEvent.SUBMIT_SCORE",
                         "MenuEvent.OPEN_GAME_CENTER", "MenuEvent.SHOW_MORE_GAMES"}));
}

}  // namespace
