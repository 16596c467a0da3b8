/*
 * Taps the controls of the home view and checks what the mediator asks for in return. Sounds,
 * promotions and bus events all go into one log, so a comparison covers their order as well as
 * their content. SetUp adds the view once and empties the log, so a test starts with a listening
 * mediator and no entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/controller/SoundController.h"
#include "mahjong/event/MenuEvent.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/HomeMediator.h"
#include "mahjong/view/HomeView.h"
#include "mahjong/view/ViewFixture.h"
#include "mobile/crosspromotion/Crosspromotion.h"
#include "support/Mediators.h"

namespace {

// What the home screen did, in one list: sounds as "sound:name", promotions as "promotion",
// bus events by type.
using Log = std::vector<std::string>;

class RecordingSound : public SoundController {
public:
    explicit RecordingSound(Log& log) : log_(log) {}
    // Notes the name in place of playing it; the base class is not called.
    void play(const std::string& name) override { log_.push_back("sound:" + name); }

private:
    Log& log_;
};

class RecordingPromotion : public Crosspromotion {
public:
    explicit RecordingPromotion(Log& log) : Crosspromotion("app", "en"), log_(log) {}
    void showPromotion() override { log_.push_back("promotion"); }

private:
    Log& log_;
};

class HomeMediatorTest : public testsupport::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        testsupport::Mediators::setEventDispatcher(mediator, bus);
        mediator.soundController = std::make_shared<RecordingSound>(log);
        mediator.crosspromotion = std::make_shared<RecordingPromotion>(log);
        // Other event types sent on the bus leave no trace in the log.
        for (const char* type :
             {ScreenNavigationEvent::NAVIGATE_TO_DIFFICULTY_SELECTION,
              ScreenNavigationEvent::NAVIGATE_TO_INFO, MenuEvent::OPEN_GAME_CENTER}) {
            bus->addEventListener(type, [this](events::Event& e) { log.push_back(e.type()); })
                .release();
        }
        view = std::make_shared<HomeView>();
        stage->addChild(view);
        mediator.viewAdded(view);
        // Adding the view has already logged a "promotion", which would otherwise stand before the
        // first tap's entries.
        log.clear();
    }

    /// A tap in the middle of a picture of the home view.
    void tap(const display::DisplayObjectPtr& picture) {
        // Bounds are taken in stage coordinates, where touches are given. A picture at x 100 with
        // width 40 is tapped at x 120; the same point twice means the finger does not move.
        const display::Rectangle b = picture->getBounds(stage.get());
        const display::Point centre{b.x + b.width / 2, b.y + b.height / 2};
        gesture({centre, centre});
    }

    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    // Declared before the mediator and so destroyed after it: the recorders the mediator holds
    // keep a reference to this log.
    Log log;
    HomeMediator mediator;
    std::shared_ptr<HomeView> view;
};

TEST_F(HomeMediatorTest, EachControlSendsItsRequestAndOnlyTheButtonsPlayASound) {
    struct Case {
        // A function rather than a picture, so the table can be written without touching the
        // fixture's view.
        std::function<display::DisplayObjectPtr(HomeView&)> control;
        Log expected;
    };
    const std::vector<Case> cases = {
        {[](HomeView& v) { return v.tapToPlayBtn; }, {"navigate_to_difficulty_selection"}},
        {[](HomeView& v) { return v.gameLogo; }, {"navigate_to_difficulty_selection"}},
        {[](HomeView& v) { return v.infoBtn; }, {"sound:botao", "navigate_to_info"}},
        {[](HomeView& v) { return v.gameCenterBtn; }, {"sound:botao", "show_game_center"}},
    };
    for (const auto& c : cases) {
        log.clear();
        tap(c.control(*view));
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(HomeMediatorTest, TapToPlayGoesWhenTheTouchEndsWhereverItIsLifted) {
    const display::Rectangle title = view->gameLogo->getBounds(stage.get());
    // Five units inside the corner, so the touch begins on the logo. Advancing after every phase
    // lets the log be checked before the finger is lifted: beginning and moving send nothing.
    touches.enqueue(0, display::TouchPhase::BEGAN, title.x + 5, title.y + 5);
    touches.advance();
    touches.enqueue(0, display::TouchPhase::MOVED, 560, 310);
    touches.advance();
    EXPECT_TRUE(log.empty());
    touches.enqueue(0, display::TouchPhase::ENDED, 560, 310);
    touches.advance();
    EXPECT_EQ(log, Log{"navigate_to_difficulty_selection"});
}

TEST_F(HomeMediatorTest, EveryVisitAsksForThePromotionAndListensOnce) {
    EXPECT_EQ(mediator.view(), view);
    stage->removeChild(view);
    mediator.viewRemoved(view);
    EXPECT_EQ(mediator.view(), nullptr);
    // Back on the stage but not yet given to the mediator, so the tap can land on the picture and
    // still send nothing.
    stage->addChild(view);
    tap(view->tapToPlayBtn);  // nobody listens while the view is away
    EXPECT_TRUE(log.empty());

    mediator.viewAdded(view);
    mediator.viewAdded(view);  // the same listeners are not added twice
    // The promotion is requested per call, even for a view already added. The listeners are not
    // doubled: the single tap below logs one request, where a second listener would log two.
    EXPECT_EQ(log, (Log{"promotion", "promotion"}));
    log.clear();
    tap(view->tapToPlayBtn);
    EXPECT_EQ(log, Log{"navigate_to_difficulty_selection"});
}

}  // namespace
