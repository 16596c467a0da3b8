/*
 * Boots the program's own container and checks that a mediator holds the very beans the container
 * gives out, and that an announced view reaches the mediator for its class and leaves it again.
 * boot() has to come first, since getBean() and record() both work on the container. Nothing
 * listens to a content layer here, so the tests call viewAdded() and viewRemoved() themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "mahjong/controller/MahjongGame.h"
#include "mahjong/controller/SoundController.h"
#include "mahjong/event/ScreenNavigationEvent.h"
#include "mahjong/mediator/BackgroundMediator.h"
#include "mahjong/mediator/HomeMediator.h"
#include "mahjong/mediator/MediatorFixture.h"
#include "mahjong/model/game/MatchConfig.h"
#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/HomeView.h"
#include "mobile/crosspromotion/Crosspromotion.h"

namespace {

using MediatorWiringTest = testsupport::MediatorFixture;

TEST_F(MediatorWiringTest, TheHomeMediatorGetsTheBusItsBeansAndTheCachedHomeView) {
    boot();
    auto home = container->getBean<HomeMediator>();
    ASSERT_NE(home, nullptr);
    // Checked on its own because the comparison below would also hold for two nulls.
    EXPECT_NE(home->crosspromotion, nullptr);
    EXPECT_EQ(home->crosspromotion, container->getBean<Crosspromotion>());
    EXPECT_EQ(home->crosspromotion->dispatcher, container->dispatcher());
    EXPECT_EQ(home->mahjongGame, container->getBean<MahjongGame>());
    EXPECT_EQ(home->matchConfig, container->getBean<MatchConfig>());
    EXPECT_EQ(home->soundController, container->getBean<SoundController>());
    EXPECT_EQ(home->playerInfo.get(), static_cast<PlayerInfo*>(stores.playerInfo.get()));
    EXPECT_EQ(home->savedGame, stores.savedGame);

    auto screens = container->getBean<MahjongScreens>();
    // Takes the view the screens bean already keeps, not a new one; at() throws if there is no
    // home screen.
    auto view = std::dynamic_pointer_cast<HomeView>(screens->homeScreens().at(0));
    ASSERT_NE(view, nullptr);
    container->viewAdded(view);
    EXPECT_EQ(home->view(), view);
    record({ScreenNavigationEvent::NAVIGATE_TO_DIFFICULTY_SELECTION});
    // The view needs a stage for the touch to find the button. The tap lands 5 units inside its
    // top left corner.
    stage->addChild(view);
    const display::Rectangle b = view->tapToPlayBtn->getBounds(stage.get());
    gesture({{b.x + 5, b.y + 5}, {b.x + 5, b.y + 5}});
    EXPECT_EQ(sent, std::vector<std::string>{"navigate_to_difficulty_selection"});
    container->viewRemoved(view);
    EXPECT_EQ(home->view(), nullptr);
}

TEST_F(MediatorWiringTest, EachMediatorServesOnlyItsOwnViewClass) {
    boot();
    auto home = container->getBean<HomeMediator>();
    auto background = container->getBean<BackgroundMediator>();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->playerInfo.get(), static_cast<PlayerInfo*>(stores.playerInfo.get()));
    auto backgroundView = std::make_shared<BackgroundView>();
    container->viewAdded(backgroundView);
    EXPECT_EQ(background->view(), backgroundView);
    // The announcement of the background view must leave the home mediator without one.
    EXPECT_EQ(home->view(), nullptr);
}

}  // namespace
