/*
 * Opens the pause menu over a started match and checks what its controls store, announce and
 * report to analytics. The mediator is the container's own bean, with its sound controller
 * replaced by one that writes into the log of bus events, so that sounds and events can be
 * compared in order. open() goes through navigation and then empties the log and the analytics,
 * which leaves a test with just what its own taps caused. A match has to be started first, because
 * the menu shows its level and difficulty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/event/GameEvent.h"
#include "mahjong/event/PlayerInfoEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/event/SoundEvent.h"
#include "mahjong/mediator/MenuMediator.h"
#include "mahjong/mediator/PopupFixture.h"
#include "mahjong/util/LocaleManager.h"
#include "mahjong/view/MenuView.h"
#include "platform/runtime/PreferredLocales.h"
#include "support/AlertRecorder.h"
#include "support/PlatformState.h"

namespace {

using Nav = ScreenNavigationEvent;
using Log = std::vector<std::string>;

class MenuMediatorTest : public testsupport::PopupFixture {
protected:
    /// Writes "sound:<name>" and whether the sounds were on when it was asked to play.
    class SoundWithSetting : public SoundController {
    public:
        SoundWithSetting(Log& log, std::shared_ptr<PlayerInfo> player)
            : log_(log), player_(std::move(player)) {}
        void play(const std::string& name) override {
            // The setting is read at the time of the call, so the log tells whether the click came
            // before or after a change of the sound switch.
            log_.push_back("sound:" + name + (player_->soundOn() ? "" : " (silent)"));
        }

    private:
        Log& log_;
        std::shared_ptr<PlayerInfo> player_;
    };

    void SetUp() override {
        PopupFixture::SetUp();
        mediator = container->getBean<MenuMediator>();
        ASSERT_NE(mediator, nullptr);
        mediator->soundController = std::make_shared<SoundWithSetting>(log, playerInfo);
        // Difficulty 1 and level 3 are the "EASY:3" in the analytics texts below. The listeners
        // are added after this call, so anything it sends stays out of the log.
        startMatch(1, 3);
        listen({Nav::REMOVE_POPUP_MENU, Nav::BACK_TO_LEVEL_SELECTION, Nav::NAVIGATE_TO_HOME,
                GameEvent::GAME_RESUME, GameEvent::GAME_STARTED, GameEvent::QUIT_GAME,
                GameEvent::REVERSE_HIGHLIGHT_TIME_LOST, GameEvent::BLOCK_REVERSE_HIGHLIGHT,
                GameEvent::CHANGE_HIGHLIGHT_TILES, GameEvent::THEME_CHANGED, SoundEvent::STOP_MUSIC,
                SoundEvent::LOBBY_MUSIC, PlayerInfoEvent::TILE_TYPE_CHANGED});
    }

    /// Pauses, as the pause button does, and waits until the menu has slid in.
    std::shared_ptr<MenuView> open() {
        send(Nav(Nav::NAVIGATE_TO_POPUP_MENU));
        runFor(0.6);
        log.clear();
        // Reading the analytics also empties them, so this call drops what opening the menu
        // reported.
        analyticsEvents();
        return mediator->view();
    }
    /// Continues, and waits until the menu has slid out.
    void close() {
        // Waits first, so that the guard after an earlier tap does not swallow this one.
        runFor(0.6);
        tap(mediator->view()->playBtn());
        runFor(0.6);
        log.clear();
    }
    /// Taps a control and lets the tap guard and the switch animations pass.
    void press(const display::DisplayObjectPtr& control) {
        tap(control);
        runFor(0.6);
    }

    std::shared_ptr<MenuMediator> mediator;
};

TEST_F(MenuMediatorTest, TheMenuShowsTheStoredOptionsTheLevelAndTheMatchHighlight) {
    playerInfo->setMusicOn(false);
    playerInfo->setAutoThemeOn(false);
    playerInfo->setTileId(1);
    playerInfo->setSkinIdDispatchingEvent(4);
    mahjong->setHighlight(true);
    auto view = open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->musicToggle()->isOn());
    EXPECT_TRUE(view->soundToggle()->isOn());
    EXPECT_FALSE(view->autoToggle()->isOn());
    EXPECT_TRUE(view->highlightToggle()->isOn());
    EXPECT_FALSE(view->tileTypes()[1]->touchable());
    EXPECT_TRUE(view->tileTypes()[0]->touchable());
    EXPECT_FALSE(view->themes()[4]->touchable());
    EXPECT_EQ(view->themes()[4]->filter(), nullptr);
    EXPECT_EQ(view->currentLevel()->text(), "3");
    EXPECT_EQ(view->currentDifficulty()->texture(), BaseView::gameTexture("Txt_DifficultyEasy"));
    // The difficulty picture has to end where the drawn number begins. That edge is the text
    // field's x plus the left side of its text bounds, and 0.01 allows for rounding.
    EXPECT_LT(view->currentDifficulty()->x() + view->currentDifficulty()->width(),
              view->currentLevel()->x() + view->currentLevel()->textBounds().x + 0.01);

    // A new match starts with the highlight off, and so does the menu over it.
    close();
    startMatch(2, 40);
    view = open();
    EXPECT_FALSE(view->highlightToggle()->isOn());
    EXPECT_EQ(view->currentLevel()->text(), "40");
    EXPECT_EQ(view->currentDifficulty()->texture(), BaseView::gameTexture("Txt_DifficultyMedium"));
}

// The refund is open from the start of a match until a block is announced. Each case switches the
// highlight on in another way and then checks whether switching it off in the menu also sends
// reverseHighlightTimeLost.
TEST_F(MenuMediatorTest, SwitchingTheHighlightOffGivesItsCostBackOnlyUntilItIsBlocked) {
    enum Before { NOTHING, IN_GAME_BUTTON, EARLIER_VISIT };
    struct Case {
        const char* what;
        Before before;
        bool refunded;
    };
    const std::vector<Case> cases = {
        {"switched on and off in one visit", NOTHING, true},
        {"switched on with the in-game button", IN_GAME_BUTTON, false},
        {"switched on in a visit the menu was closed after", EARLIER_VISIT, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startMatch(1, 3);  // unblocks the refund
        if (c.before == IN_GAME_BUTTON) {
            mahjong->setHighlight(true);
            // Setting the highlight directly sends no block, so the test sends it itself.
            send(GameEvent(GameEvent::BLOCK_REVERSE_HIGHLIGHT));
        } else if (c.before == EARLIER_VISIT) {
            press(open()->highlightToggle());
            // Closing the menu with the highlight on is what announces the block in this case.
            close();
        }
        auto view = open();
        // Only the first case comes here with the highlight off; in the other two it is still on
        // from before.
        if (!mahjong->highlight()) press(view->highlightToggle());
        EXPECT_TRUE(mahjong->highlight());
        log.clear();
        press(view->highlightToggle());
        EXPECT_FALSE(mahjong->highlight());
        Log expected{"sound:botao", "changeHighlightTiles"};
        if (c.refunded) expected.push_back("reverseHighlightTimeLost");
        EXPECT_EQ(log, expected);
        close();
    }
    // Closing the menu with the highlight on blocks the refund; with it off it does not.
    startMatch(1, 3);
    auto view = open();
    press(view->highlightToggle());
    runFor(0.6);
    // A plain tap() without the wait of press(), because the log has to be read before the menu
    // has slid out. The block is not there yet and comes only after the wait below.
    tap(view->playBtn());
    EXPECT_EQ(log, (Log{"sound:botao", "changeHighlightTiles", "sound:botao", "remove_popup_menu",
                        "gameResume"}));
    runFor(0.6);
    EXPECT_EQ(log.back(), "blockReverseHighlight");
    EXPECT_TRUE(mediator->reverseHighlightBlocked());
}

TEST_F(MenuMediatorTest, TheSoundsClickIsPlayedWithTheOldSetting) {
    auto view = open();
    press(view->soundToggle());
    EXPECT_FALSE(playerInfo->soundOn());
    press(view->soundToggle());
    EXPECT_TRUE(playerInfo->soundOn());
    // The first click is played before the sound is switched off, so it is not marked silent. The
    // second is played while the sound is still off, although the same tap turns it on.
    EXPECT_EQ(log, (Log{"sound:botao", "sound:botao (silent)"}));
    press(view->musicToggle());
    EXPECT_FALSE(playerInfo->musicOn());
    EXPECT_FALSE(view->musicToggle()->isOn());
}

TEST_F(MenuMediatorTest, EachThemeButtonShowsItsPictureAndStoresItsTheme) {
    auto view = open();
    // The picture numbers do not follow the button order: button 0 shows Options_Theme04 and
    // button 5 shows Options_Theme03.
    const int pictures[6] = {4, 2, 6, 1, 5, 3};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view->themes()[i]->name(), std::to_string(i));
        // The theme in force cannot be tapped, so its neighbour is chosen first; for button 5 the
        // remainder leads back to button 0. The analytics are then emptied to drop the neighbour's
        // report.
        if (!view->themes()[i]->touchable()) press(view->themes()[(i + 1) % 6]);
        analyticsEvents();
        press(view->themes()[i]);
        EXPECT_EQ(playerInfo->skinIdDispatchingEvent(), i);
        EXPECT_FALSE(view->themes()[i]->touchable());
        EXPECT_EQ(analyticsEvents(), Log{"analytics:change background " + std::to_string(i)});
        // The picture sits two levels down, as the first child of the button's first child.
        auto picture = std::dynamic_pointer_cast<display::Image>(
            std::dynamic_pointer_cast<display::DisplayObjectContainer>(
                view->themes()[i]->getChildAt(0))
                ->getChildAt(0));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->texture(),
                  BaseView::gameTexture("Options_Theme0" + std::to_string(pictures[i])));
    }
}

TEST_F(MenuMediatorTest, ATappedThemeSwitchesTheAutomaticThemeOff) {
    playerInfo->setAutoThemeOn(true);
    playerInfo->setSkinId(0);
    auto view = open();
    EXPECT_TRUE(view->autoToggle()->isOn());
    EXPECT_FALSE(view->themeMark()->visible());
    // Grey marks the automatic mode and does not lock the buttons: theme 3 can still be tapped,
    // and doing so ends that mode.
    for (const auto& button : view->themes()) EXPECT_EQ(button->filter(), view->greyFilter());
    EXPECT_FALSE(view->themes()[0]->touchable()) << "the theme in force";
    EXPECT_TRUE(view->themes()[3]->touchable());

    press(view->themes()[3]);
    EXPECT_EQ(log, (Log{"sound:botao", "themeChanged"}));
    EXPECT_FALSE(playerInfo->autoThemeOn());
    EXPECT_FALSE(view->autoToggle()->isOn());
    EXPECT_EQ(playerInfo->skinIdDispatchingEvent(), 3);
    EXPECT_TRUE(view->themeMark()->visible());
    for (const auto& button : view->themes()) EXPECT_EQ(button->filter(), nullptr);
    EXPECT_FALSE(view->themes()[3]->touchable());
    const display::Rectangle b = view->themes()[3]->getBounds(view.get());
    const display::Rectangle mark = view->themeMark()->getBounds(view.get());
    // The mark is placed by its lower right corner, 2 units in from the button's right edge and 1
    // up from its bottom. Both bounds are taken in the view's coordinates so that they can be
    // compared.
    EXPECT_DOUBLE_EQ(mark.right(), b.right() - 2);
    EXPECT_DOUBLE_EQ(mark.bottom(), b.bottom() - 1);

    // The switch turns it on again and greys the themes.
    log.clear();
    press(view->autoToggle());
    EXPECT_TRUE(playerInfo->autoThemeOn());
    EXPECT_EQ(view->themes()[2]->filter(), view->greyFilter());
}

TEST_F(MenuMediatorTest, ATileSetIsStoredAndAnnouncedAndCannotBeChosenAgain) {
    auto view = open();
    press(view->tileTypes()[2]);
    EXPECT_EQ(log, (Log{"sound:botao", "tile_type_changed"}));
    EXPECT_EQ(analyticsEvents(), Log{"analytics:change tiles 2"});
    EXPECT_EQ(playerInfo->tileId(), 2);
    EXPECT_FALSE(view->tileTypes()[2]->touchable());
    EXPECT_TRUE(view->tileTypes()[0]->touchable());
    log.clear();
    // The chosen set takes no touches, so not even the click is heard.
    press(view->tileTypes()[2]);
    EXPECT_TRUE(log.empty());
}

TEST_F(MenuMediatorTest, ContinueClosesTheMenuThenResumesOnceForADoubleTap) {
    auto view = open();
    tap(view->playBtn());
    // The second tap comes while the menu is leaving and must add neither a sound nor a second
    // resume.
    runFor(0.2);
    tap(view->playBtn());
    EXPECT_EQ(log, (Log{"sound:botao", "remove_popup_menu", "gameResume"}));
    EXPECT_EQ(analyticsEvents(), Log{"analytics:game resume EASY:3"});
}

TEST_F(MenuMediatorTest, RestartLevelsAndHomeAskFirstAndDoNothingWhenDeclined) {
    struct Case {
        const char* what;
        // A function and not a button, because every round opens the menu anew and the button has
        // to be taken from that view.
        std::function<std::shared_ptr<BasicRedButton>(MenuView&)> button;
        std::string message;
        Log sent;
        Log analytics;
    };
    const std::vector<Case> cases = {
        {"restart",
         [](MenuView& v) { return v.retryBtn(); },
         "alert.do_you_really_want_to_restart_the_game",
         {"remove_popup_menu"},
         {"analytics:abandon game - retry EASY:3"}},
        {"levels",
         [](MenuView& v) { return v.levelSelectBtn(); },
         "alert.do_you_really_want_to_leave_the_game",
         {"stopMusic", "back_to_level_selection", "quitGame"},
         {"analytics:abandon game - level select EASY:3"}},
        {"home",
         [](MenuView& v) { return v.homeBtn(); },
         "alert.do_you_really_want_to_leave_the_game",
         {"lobbyMusic", "navigate_to_home", "quitGame"},
         {"analytics:abandon game - home EASY:3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        startMatch(1, 3);
        auto view = open();
        // Lives for one round, so open() counts that round's alerts alone.
        testsupport::AlertRecorder alerts;
        press(c.button(*view));
        ASSERT_EQ(alerts.open(), 1u);
        EXPECT_EQ(alerts.shown.back().title, LocaleManager::getString("alert.title"));
        EXPECT_EQ(alerts.shown.back().message, LocaleManager::getString(c.message));
        alerts.press(1);  // No
        runFor(1);
        // Declining leaves the click as the only trace: no event, no report, and the same view
        // still open.
        EXPECT_EQ(log, Log{"sound:botao"});
        EXPECT_TRUE(analyticsEvents().empty());
        EXPECT_EQ(mediator->view(), view);

        log.clear();
        press(c.button(*view));
        alerts.press(0);  // Yes
        Log expected{"sound:botao"};
        expected.insert(expected.end(), c.sent.begin(), c.sent.end());
        // For the restart row the list ends with the removal of the menu, because the new match
        // starts only later, as the next test shows.
        EXPECT_EQ(log, expected);
        // The screens that the navigation opens report themselves after it.
        const Log events = analyticsEvents();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front(), c.analytics.front());
        // Lets the delayed start of a restart happen here, so that it does not fall into the next
        // round.
        runFor(1);
        log.clear();
    }
}

TEST_F(MenuMediatorTest, AConfirmedRestartStartsTheSameLevelFourTenthsOfASecondLater) {
    startMatch(2, 7);
    auto view = open();
    tap(view->retryBtn());  // without native dialogs the action runs at once
    EXPECT_EQ(log, (Log{"sound:botao", "remove_popup_menu"}));
    log.clear();
    // 0.39 seconds is just short of the delay, and the 0.02 below takes it past 0.4. The tap in
    // between must neither sound nor start a second match.
    runFor(0.39);
    tap(view->retryBtn());
    EXPECT_TRUE(log.empty()) << "the menu is leaving";
    runFor(0.02);
    EXPECT_EQ(log, Log{"gameStarted"});
    EXPECT_EQ(matchConfig->difficulty, 2);
    EXPECT_EQ(matchConfig->level, 7);
}

TEST_F(MenuMediatorTest, InHebrewTheSwitchesStandLeftOfTheirTitles) {
    // "iw" is the old language code for Hebrew, which Java and Android may still report, so the
    // layout has to know it as well. Each view is built right after its locale is set, and setting
    // another one later does not move the first view's controls.
    testsupport::PlatformState::setPreferredLocales(std::vector<std::string>{"iw-IL"});
    MenuView hebrew;
    testsupport::PlatformState::setPreferredLocales(std::vector<std::string>{"en-US"});
    MenuView english;
    // Takes the override away again before the checks, so that it does not reach other tests.
    testsupport::PlatformState::setPreferredLocales(std::nullopt);
    EXPECT_DOUBLE_EQ(hebrew.musicToggle()->x(), 10);
    EXPECT_DOUBLE_EQ(hebrew.highlightToggle()->x(), 10);
    // In English the title comes first, which pushes the switch more than 60 units beyond the
    // place it has in Hebrew.
    EXPECT_GT(english.musicToggle()->x(), 10 + 60);
    EXPECT_DOUBLE_EQ(hebrew.autoToggle()->x(), MenuView::THEMES_X);
    EXPECT_GT(english.autoToggle()->x(), MenuView::THEMES_X);
}

}  // namespace
