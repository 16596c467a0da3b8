/*
 * Boots the whole bean container once and checks two things about the popup mediators: that the
 * collaborators injected into them are the very objects the container hands out, and that
 * announcing a view reaches the mediator for that view's type and leaves the others without one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "mahjong/mediator/AdMediatorADX.h"
#include "mahjong/mediator/MenuMediator.h"
#include "mahjong/mediator/PopupFixture.h"
#include "mahjong/mediator/ShufflePopupMediator.h"
#include "mahjong/mediator/WinGameMediator.h"
#include "mahjong/mediator/ZoomTutorialMediator.h"
#include "mahjong/model/game/LevelProvider.h"
#include "mahjong/view/MenuView.h"
#include "mahjong/view/ShufflePopupView.h"
#include "mahjong/view/WinGameView.h"
#include "mahjong/view/ZoomTutorialView.h"
#include "mobile/ads/controller/SmartAdController.h"

namespace {

using PopupWiringTest = testsupport::PopupFixture;

TEST_F(PopupWiringTest, ThePopupMediatorsGetTheirBeansAndServeOnlyTheirViews) {
    auto menu = container->getBean<MenuMediator>();
    auto win = container->getBean<WinGameMediator>();
    auto shuffle = container->getBean<ShufflePopupMediator>();
    auto zoom = container->getBean<ZoomTutorialMediator>();
    ASSERT_TRUE(menu && win && shuffle && zoom);
    auto sound = container->getBean<SoundController>();
    // The fixture's pointer is to the concrete LocalFilePlayerInfo; the upcast gives the
    // PlayerInfo address that the mediators' raw pointers are compared with.
    auto player = static_cast<PlayerInfo*>(playerInfo.get());
    EXPECT_EQ(menu->mahjong, mahjong);
    EXPECT_EQ(menu->matchConfig, matchConfig);
    EXPECT_EQ(menu->soundController, sound);
    EXPECT_EQ(menu->playerInfo.get(), player);
    EXPECT_EQ(win->mahjong, mahjong);
    EXPECT_EQ(win->matchConfig, matchConfig);
    EXPECT_EQ(win->soundController, sound);
    EXPECT_EQ(win->playerInfo.get(), player);
    EXPECT_EQ(win->levelProvider, container->getBean<LevelProvider>("levelProvider"));
    EXPECT_EQ(win->smartAdController, container->getBean<SmartAdController>());
    // Two null pointers would also compare equal, so the ad beans need this second check to prove
    // that they were found at all.
    EXPECT_NE(win->smartAdController, nullptr);
    EXPECT_EQ(win->adMediator, container->getBean<AdMediatorADX>());
    EXPECT_NE(win->adMediator, nullptr);
    EXPECT_EQ(shuffle->mahjong, mahjong);
    EXPECT_EQ(shuffle->soundController, sound);
    EXPECT_EQ(zoom->playerInfo.get(), player);

    // The view is announced to the container directly and never put on the stage, so the fixture's
    // layer listeners play no part.
    auto menuView = std::make_shared<MenuView>();
    container->viewAdded(menuView);
    EXPECT_EQ(menu->view(), menuView);
    EXPECT_EQ(win->view(), nullptr);
    EXPECT_EQ(shuffle->view(), nullptr);
    EXPECT_EQ(zoom->view(), nullptr);
    container->viewRemoved(menuView);
    EXPECT_EQ(menu->view(), nullptr);
}

}  // namespace
