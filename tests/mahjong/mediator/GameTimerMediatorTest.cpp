/*
 * Checks how the timer mediator turns match settings, highlight use and bus events into changes of
 * the time model and of the bar on screen. One mediator is wired by hand to a model, a game and a
 * shared event bus, and the handlers it lists are attached to that bus in SetUp. Tests then either
 * send an event themselves or act on the game, and read the result from the model or the view. The
 * view joins through addView, which a test may leave out to see what works without one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/event/GameEvent.h"
#include "mahjong/mediator/GameTimerMediator.h"
#include "mahjong/model/game/GameTimerModel.h"
#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/ViewFixture.h"
#include "mahjong/view/game/GameTimerView.h"
#include "support/AssetRegistry.h"
#include "support/MatchState.h"
#include "support/Mediators.h"

namespace {

/// Every level has the same tile count.
class FixedLevels : public LevelProvider {
public:
    explicit FixedLevels(int tiles) : tiles_(tiles) {}
    std::shared_ptr<LevelList> getLevels(unsigned) override { return nullptr; }
    // Ignores its arguments and builds a new level per call with nothing but the tile count set,
    // so the difficulty and level in the config do not change the rates in these tests.
    MahjongLevelPtr getLevel(unsigned, unsigned) override {
        auto level = std::make_shared<MahjongLevel>();
        level->totalTiles = tiles_;
        return level;
    }

private:
    int tiles_;
};

class GameTimerMediatorTest : public testsupport::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        for (const char* name : {"Ingame_Timer_BG", "Ingame_Timer_Bar", "Ingame_Timer_Star",
                                 "Ingame_Timer_Freeze", "Ingame_Timer_Star_Freeze", "freeze01"}) {
            testsupport::AssetRegistry::addTexture(*GameAssets::assetManager(), name,
                                                   display::Texture::solid(20, 200, 0xFFFFFFFF));
        }
        // Model, game and mediator share one bus; without that, game->setHighlight() would not
        // reach the mediator's handler.
        model->dispatcher = bus;
        game->dispatcher = bus;
        config->difficulty = 3;
        config->level = 1;
        testsupport::Mediators::setEventDispatcher(mediator, bus);
        mediator.matchConfig = config;
        mediator.gameTimerModel = model;
        mediator.mahjong = game;
        mediator.levelProvider = std::make_shared<FixedLevels>(144);
        // The bus handlers the wiring would attach.
        for (const auto& handler : GameTimerMediator::eventHandlers()) {
            const std::string type = eventType(handler.event);
            // The method is copied into the lambda because handler is a loop variable that is gone
            // by the time an event arrives.
            bus->addEventListener(type, [this, method = handler.method](
                                            events::Event& e) { (mediator.*method)(e); })
                .release();
        }
        testsupport::MatchState::setState(*game, std::make_shared<GameState>());
    }
    void TearDown() override {
        // Null in a test that does not call addView.
        if (view) view->dispose();
        ViewFixture::TearDown();
    }

    // Finds the bus type for a handler's event name: the part after the first dot is looked up
    // among the constants, so "GameEvent.GAME_STARTED" gives the value of GAME_STARTED. Without a
    // dot, find returns npos, npos + 1 wraps to 0 and the whole name is used. A name that matches
    // no constant is returned as the type itself.
    static std::string eventType(const std::string& qualified) {
        const std::string name = qualified.substr(qualified.find('.') + 1);
        for (const auto& [constant, type] : GameEvent::constants()) {
            if (constant == name) return std::string(type);
        }
        return name;
    }

    void send(const char* type, std::any data = {}) {
        GameEvent event(type, false, std::move(data));
        bus->dispatchEvent(event);
    }

    // The view is on the stage before the mediator gets it, the same order a real screen change
    // would give.
    void addView() {
        view = std::make_shared<GameTimerView>();
        stage->addChild(view);
        mediator.viewAdded(view);
    }

    std::shared_ptr<events::EventDispatcher> bus = std::make_shared<events::EventDispatcher>();
    std::shared_ptr<GameTimerModel> model = std::make_shared<GameTimerModel>();
    std::shared_ptr<MahjongGame> game = std::make_shared<MahjongGame>();
    std::shared_ptr<MatchConfig> config = std::make_shared<MatchConfig>();
    GameTimerMediator mediator;
    std::shared_ptr<GameTimerView> view;
};

// At these rates a full bar of 1 lasts 720 ticks. The 144 tiles make 72 pairs, which give back
// 72/120 = 0.6 of a bar in total.
TEST_F(GameTimerMediatorTest, ALevelOf144TilesLosesA720thPerTickAndGainsA120thPerPair) {
    addView();
    EXPECT_DOUBLE_EQ(model->downPerSecond(), 1.0 / 720);
    EXPECT_DOUBLE_EQ(model->upPerMatch(), 1.0 / 120);
    EXPECT_EQ(mediator.view(), view);
    // The model's tick now runs: one tick later the bar reports and the view follows.
    model->setTimeLeft(0.5);
    // Long enough for one tick and too short for two: a second one would leave about 0.4972
    // instead of 0.4986.
    runFor(0.59);
    EXPECT_NEAR(model->timeLeft(), 0.5 - 1.0 / 720, 1e-12);
    // The tolerance is smaller than one tick (1/720 is about 0.0014), so a bar still standing at
    // 0.5 would fail.
    EXPECT_NEAR(view->timer()->scaleY(), model->timeLeft(), 1e-3);
}

TEST_F(GameTimerMediatorTest, TheHighlightCostIsChargedOncePerMatchUntilItIsGivenBack) {
    addView();
    model->setTimeLeft(1);
    game->setHighlight(true);  // sends "changeHighlightTiles"
    EXPECT_NEAR(model->timeLeft(), 0.7, 1e-12);
    game->setHighlight(false);
    game->setHighlight(true);
    EXPECT_NEAR(model->timeLeft(), 0.7, 1e-12);

    // Gives the 0.3 back and also clears the mark that it was charged, which is why the next
    // change event costs 0.3 again.
    send(GameEvent::REVERSE_HIGHLIGHT_TIME_LOST);
    EXPECT_NEAR(model->timeLeft(), 1.0, 1e-12);
    send(GameEvent::CHANGE_HIGHLIGHT_TILES);  // highlight still on: charged again
    EXPECT_NEAR(model->timeLeft(), 0.7, 1e-12);

    send(GameEvent::GAME_STARTED);  // a new match re-arms the cost
    EXPECT_FALSE(mediator.highlightUsed());
}

TEST_F(GameTimerMediatorTest, TheHighlightCostNeedsNoView) {
    model->setTimeLeft(1);
    game->setHighlight(true);
    EXPECT_NEAR(model->timeLeft(), 0.7, 1e-12);
}

TEST_F(GameTimerMediatorTest, TimerEventsWithoutAViewChangeNothing) {
    addView();
    mediator.viewRemoved(view);
    // The fixture still holds the detached view, so a change that reached it by mistake would show
    // here.
    const double scale = view->timer()->scaleY();
    for (const char* type :
         {GameEvent::FREEZE_TIME, GameEvent::UNFREEZE_TIME, GameEvent::TIMER_BAR_CHANGE}) {
        send(type);
    }
    // The payload is written 2.0 because std::any keeps the exact type: a plain 2 would travel as
    // an int.
    send(GameEvent::TIME_BAR_FINISH_BONUS, 2.0);
    runFor(1);
    EXPECT_EQ(mediator.view(), nullptr);
    EXPECT_DOUBLE_EQ(view->timer()->scaleY(), scale);
    EXPECT_EQ(view->frozenBar(), nullptr);
    EXPECT_FALSE(view->isBlinking());
}

TEST_F(GameTimerMediatorTest, BusEventsReachTheView) {
    addView();
    send(GameEvent::FREEZE_TIME);
    EXPECT_NE(view->frozenBar(), nullptr);
    send(GameEvent::TIME_BAR_FINISH_BONUS, 2.0);
    EXPECT_TRUE(view->isBlinking());
    send(GameEvent::GAME_STARTED);  // the next match on the same screen stops the blinking
    EXPECT_FALSE(view->isBlinking());
    // Full opacity shows that the blinking did not leave the bar half faded.
    EXPECT_DOUBLE_EQ(view->timer()->alpha(), 1);
}

}  // namespace
