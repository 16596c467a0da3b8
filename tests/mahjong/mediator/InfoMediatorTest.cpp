/*
 * Drives the info and help screens by touch and checks the mediators behind them. For the info
 * screen, clicks and navigation requests share one log, opened links are recorded separately, and
 * the switches are compared with the player's stored options. The sound recorder and the mediator
 * use the same player info, so a click is logged according to the option as it stands at that
 * moment. The help screen has a smaller fixture, which logs the request to go back and reads the
 * pages from the view.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/controller/SoundController.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/HelpMediator.h"
#include "mahjong/mediator/InfoMediator.h"
#include "mahjong/model/game/impl/LocalFilePlayerInfo.h"
#include "mahjong/view/HelpView.h"
#include "mahjong/view/InfoScreensFixture.h"
#include "mahjong/view/InfoView.h"
#include "platform/runtime/Settings.h"
#include "support/FreshStores.h"
#include "support/Mediators.h"
#include "support/PlatformState.h"
#include "support/Services.h"
#include "support/TestSupport.h"
#include "support/doubles/RecordingUrlOpener.h"

namespace {

using Log = std::vector<std::string>;

/// Notes each sound that would be heard: only while the player's sound option is on.
class AudibleSounds : public SoundController {
public:
    explicit AudibleSounds(Log& log) : log_(log) {}
    void play(const std::string& name) override {
        // The option is read at every play, so the log shows whether a click came before or after
        // the option changed. Without player info, sounds count as on.
        if (!playerInfo || playerInfo->soundOn()) log_.push_back("sound:" + name);
    }

private:
    Log& log_;
};

class InfoMediatorTest : public testsupport::InfoScreensFixture {
protected:
    void SetUp() override {
        InfoScreensFixture::SetUp();
        // Settings and the link opener are set through static calls and not held by the fixture;
        // TearDown puts both back so that the next test does not inherit them.
        testsupport::PlatformState::setSettings({{"storeAppId", {"com.example.mahjong"}}});
        testsupport::Services::install<extensions::UrlOpener>(links);
        playerInfo = testsupport::FreshStores::playerInfo();
        auto sound = std::make_shared<AudibleSounds>(log);
        // Must be the object the mediator writes to, or switching sounds off would not silence the
        // recorder.
        sound->playerInfo = playerInfo;
        testsupport::Mediators::setEventDispatcher(mediator, bus);
        mediator.playerInfo = playerInfo;
        mediator.soundController = sound;
        for (const char* type :
             {ScreenNavigationEvent::NAVIGATE_TO_FEEDBACK, ScreenNavigationEvent::NAVIGATE_TO_HELP,
              ScreenNavigationEvent::NAVIGATE_TO_HOME}) {
            bus->addEventListener(type, [this](events::Event& e) { log.push_back(e.type()); })
                .release();
        }
        view = std::make_shared<InfoView>();
        stage->addChild(view);
        mediator.viewAdded(view);
    }
    void TearDown() override {
        testsupport::Services::install<extensions::UrlOpener>(nullptr);
        testsupport::PlatformState::setSettings({});
        InfoScreensFixture::TearDown();
    }

    // Calls the handler directly, because this fixture does not attach the mediator's own handlers
    // to the bus.
    void removeFeedback() {
        events::Event event(ScreenNavigationEvent::REMOVE_FEEDBACK_SCREEN);
        mediator.onRemoveFeedback(event);
    }

    // Declared ahead of the player info, so the storage exists before SetUp creates that object
    // and is removed after the fixture lets go of it.
    testsupport::TempStorage storage;
    std::shared_ptr<extensions::RecordingUrlOpener> links =
        std::make_shared<extensions::RecordingUrlOpener>();
    std::shared_ptr<LocalFilePlayerInfo> playerInfo;
    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    Log log;
    InfoMediator mediator;
    std::shared_ptr<InfoView> view;
};

TEST_F(InfoMediatorTest, TheSwitchesShowTheStoredOptionsAtEveryAddition) {
    EXPECT_TRUE(view->soundToggle->isOn());
    EXPECT_TRUE(view->musicToggle->isOn());
    mediator.viewRemoved(view);
    // Changed while the view is away: the switch can show it only if viewAdded reads the options
    // again.
    playerInfo->setSoundOn(false);
    mediator.viewAdded(view);
    EXPECT_FALSE(view->soundToggle->isOn());
    EXPECT_TRUE(view->musicToggle->isOn());
}

TEST_F(InfoMediatorTest, EachButtonPlaysTheClickAndSendsItsRequest) {
    struct Case {
        std::function<display::DisplayObjectPtr(InfoView&)> button;
        Log expected;
        // Links expected to be opened; they go to the recorder and not into the log.
        std::vector<std::string> links;
    };
    const std::vector<Case> cases{
        {[](InfoView& v) { return v.rateApp; },
         {"sound:botao"},
         {"market://details?id=com.example.mahjong"}},
        {[](InfoView& v) { return v.comment; }, {"sound:botao", "navigate_to_feedback"}, {}},
        {[](InfoView& v) { return v.help; }, {"sound:botao", "navigate_to_help"}, {}},
        {[](InfoView& v) { return v.back; }, {"sound:botao", "navigate_to_home"}, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        links->opened.clear();
        // The wait exceeds the half-second guard, so one case cannot swallow the next. The
        // comments button appears once in the table, as it stays off after its tap.
        runFor(0.6);  // past any guard
        tap(c.button(*view));
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(links->opened, c.links);
    }
}

TEST_F(InfoMediatorTest, WithoutAStoreIdRateOpensNothing) {
    // Cleared after the view was added, so the id has to be looked up when it is needed. The click
    // is still heard, though nothing opens.
    testsupport::PlatformState::setSettings({});
    EXPECT_EQ(InfoMediator::storeLink(), "");
    tap(view->rateApp);
    EXPECT_EQ(log, Log{"sound:botao"});
    EXPECT_TRUE(links->opened.empty());
}

// Times from the first tap: at about 0.2 s rate and help are both swallowed, click included, while
// back works. At about 0.6 s help works again, so the swallowed taps and back did not restart the
// guard; counted from 0.2 s it would have lasted until 0.7 s.
TEST_F(InfoMediatorTest, RateCommentsAndRulesShareOneHalfSecondGuard) {
    tap(view->help);
    runFor(0.2);
    tap(view->rateApp);
    tap(view->help);
    EXPECT_EQ(log, (Log{"sound:botao", "navigate_to_help"}));
    EXPECT_TRUE(links->opened.empty());
    // Back has no guard.
    tap(view->back);
    EXPECT_EQ(log.back(), "navigate_to_home");
    runFor(0.4);
    log.clear();
    tap(view->help);
    EXPECT_EQ(log, (Log{"sound:botao", "navigate_to_help"}));
}

TEST_F(InfoMediatorTest, TheCommentsButtonStaysOffUntilTheFeedbackPageCloses) {
    tap(view->comment);
    EXPECT_FALSE(view->comment->touchable());
    // Lets the guard run out, so the silence that follows comes from the button being off.
    runFor(0.6);
    log.clear();
    tap(view->comment);
    EXPECT_TRUE(log.empty());
    removeFeedback();
    EXPECT_TRUE(view->comment->touchable());
    tap(view->comment);
    EXPECT_EQ(log, (Log{"sound:botao", "navigate_to_feedback"}));
}

// With no view to act on, the handler leaves the button off. Adding the view has to switch it on
// again, or a feedback page closed in between would leave it dead.
TEST_F(InfoMediatorTest, RemoveFeedbackWithoutTheViewChangesNothing) {
    tap(view->comment);
    mediator.viewRemoved(view);
    removeFeedback();
    EXPECT_FALSE(view->comment->touchable());
    // The next addition makes it touchable again.
    mediator.viewAdded(view);
    EXPECT_TRUE(view->comment->touchable());
}

// The click is played before the new option is stored. Switching off therefore plays while sounds
// are still on, and switching on plays while they are still off and is not logged.
TEST_F(InfoMediatorTest, SwitchingSoundsOffIsHeardAndSwitchingThemOnIsNot) {
    tap(view->soundToggle);
    EXPECT_EQ(log, Log{"sound:botao"});
    EXPECT_FALSE(playerInfo->soundOn());
    EXPECT_FALSE(view->soundToggle->isOn());
    log.clear();
    tap(view->soundToggle);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(playerInfo->soundOn());
    EXPECT_TRUE(view->soundToggle->isOn());
}

// The music option does not mute the click; that depends on the sound option alone.
TEST_F(InfoMediatorTest, TheMusicSwitchChangesTheStoredOptionAtOnce) {
    tap(view->musicToggle);
    EXPECT_EQ(log, Log{"sound:botao"});
    EXPECT_FALSE(playerInfo->musicOn());
    EXPECT_FALSE(view->musicToggle->isOn());
    tap(view->musicToggle);
    EXPECT_TRUE(playerInfo->musicOn());
    EXPECT_TRUE(view->musicToggle->isOn());
}

TEST_F(InfoMediatorTest, AfterRemovalTheViewsButtonsReachNobody) {
    // The view stays on the stage, so the taps can still hit its buttons. The stored sound option
    // shows that the switch has lost its listener too.
    mediator.viewRemoved(view);
    EXPECT_EQ(mediator.view(), nullptr);
    tap(view->help);
    tap(view->soundToggle);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(playerInfo->soundOn());
}

// Logs just the request to return to the info screen, so an empty log after turning pages means
// that no such request was sent.
class HelpMediatorTest : public testsupport::InfoScreensFixture {
protected:
    void SetUp() override {
        InfoScreensFixture::SetUp();
        testsupport::Mediators::setEventDispatcher(mediator, bus);
        bus->addEventListener(ScreenNavigationEvent::BACK_TO_INFO,
                              [this](events::Event& e) { log.push_back(e.type()); })
            .release();
        view = std::make_shared<HelpView>();
        stage->addChild(view);
        mediator.viewAdded(view);
    }

    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    Log log;
    HelpMediator mediator;
    std::shared_ptr<HelpView> view;
};

TEST_F(HelpMediatorTest, TheArrowsTurnThePagesAndBackReturnsToInfo) {
    tap(view->next);
    // Gives the page turn time to finish; afterwards the old page is hidden and the opposite arrow
    // can be tapped.
    runFor(0.31);
    EXPECT_TRUE(view->previous->visible());
    EXPECT_FALSE(view->page1->visible());
    tap(view->previous);
    runFor(0.31);
    EXPECT_TRUE(view->next->visible());
    EXPECT_FALSE(view->page2->visible());
    EXPECT_TRUE(log.empty());
    tap(view->back);
    EXPECT_EQ(log, Log{"back_to_info"});
}

TEST_F(HelpMediatorTest, ComingBackShowsThePageThePlayerLeft) {
    tap(view->next);
    runFor(0.31);
    tap(view->back);
    // The same view object is taken away and added again, so the page it shows is kept: adding it
    // must not reset it to page one. The tap on the previous arrow then proves that the listeners
    // are back as well.
    stage->removeChild(view.get());
    mediator.viewRemoved(view);
    stage->addChild(view);
    mediator.viewAdded(view);
    EXPECT_TRUE(view->page2->visible());
    EXPECT_TRUE(view->previous->visible());
    EXPECT_FALSE(view->next->visible());
    tap(view->previous);
    runFor(0.31);
    EXPECT_TRUE(view->page1->visible());
}

}  // namespace
