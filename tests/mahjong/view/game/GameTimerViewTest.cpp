#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "mahjong/view/ViewFixture.h"
#include "mahjong/view/game/GameTimerView.h"
#include "platform/display/AssetManager.h"
#include "support/AssetRegistry.h"

namespace {

// Sizes in stage units of the pictures below (half their pixels at scale 2).
constexpr double kBgW = 24, kBgH = 150;
constexpr double kBarW = 14, kBarH = 140;
constexpr double kStarW = 20, kStarH = 20;
constexpr int kFreezeFrames = 6;

class GameTimerViewTest : public testsupport::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        auto& assets = *GameAssets::assetManager();
        const auto add = [&](const std::string& name, double w, double h) {
            testsupport::AssetRegistry::addTexture(
                assets, name, display::Texture::solid(int(w * 2), int(h * 2), 0x40A0FFFF));
        };
        add("Ingame_Timer_BG", kBgW, kBgH);
        add("Ingame_Timer_Bar", kBarW, kBarH);
        add("Ingame_Timer_Star", kStarW, kStarH);
        add("Ingame_Timer_Freeze", kBgW + 2, kBgH + 8);
        add("Ingame_Timer_Star_Freeze", kStarW, kStarH);
        for (int i = kFreezeFrames; i >= 1; --i) add("freeze0" + std::to_string(i), 12, 40);
        view = std::make_shared<GameTimerView>();
        stage->addChild(view);
    }
    void TearDown() override {
        view->dispose();
        view.reset();
        ViewFixture::TearDown();
    }

    /// Frames of the display engine and of every clock, 10 ms each.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime::Timeline::instance().frame(10);
            stage->advanceTime(0.01);
        }
    }

    std::shared_ptr<GameTimerView> view;
};

TEST_F(GameTimerViewTest, TheFullBarIsCentredInItsBackgroundWithTheStarsAtItsThirds) {
    view->config();
    const auto& bar = view->timer();
    EXPECT_DOUBLE_EQ(view->timerBkg()->x(), 3);
    EXPECT_DOUBLE_EQ(view->timerBkg()->y(), 3);
    EXPECT_DOUBLE_EQ(bar->pivotY(), kBarH);
    EXPECT_DOUBLE_EQ(bar->x(), 3 + (kBgW - kBarW) / 2 - 0.5);
    EXPECT_DOUBLE_EQ(bar->y(), 3 + kBgH - (kBgH - kBarH) / 2);
    for (const auto& star : {view->star1(), view->star2(), view->star3()}) {
        EXPECT_DOUBLE_EQ(star->x(), bar->x() + kBarW - 10);
    }
    EXPECT_DOUBLE_EQ(view->star1()->y(), bar->y() - kStarH / 2);
    EXPECT_DOUBLE_EQ(view->star2()->y(), 3 + 2 * kBarH / 3);
    EXPECT_DOUBLE_EQ(view->star3()->y(), 3 + kBarH / 3);
    // Bottom to top: background, bar, the stars, the freeze animation.
    EXPECT_EQ(view->getChildAt(0), view->timerBkg());
    EXPECT_EQ(view->getChildAt(1), bar);
    EXPECT_EQ(view->getChildAt(5), view->freezeAnimation());
    EXPECT_FALSE(view->freezeAnimation()->visible());
    EXPECT_DOUBLE_EQ(view->freezeAnimation()->scaleX(), 2);
    EXPECT_DOUBLE_EQ(view->freezeAnimation()->height(), kBgH);
}

TEST_F(GameTimerViewTest, HeightChangesTakeAThirdOfASecond) {
    view->changeTimerHeight(0.4);
    frames(15);
    const double midway = view->timer()->scaleY();
    EXPECT_GT(midway, 0.4);
    EXPECT_LT(midway, 1);
    frames(16);
    EXPECT_DOUBLE_EQ(view->timer()->scaleY(), 0.4);
}

TEST_F(GameTimerViewTest, TheDrainEmptiesTheBarAndBlinksItUntilTheNextConfig) {
    view->config();
    view->emptyTimeBar(2);
    double lowest = 1, highest = 0;
    bool rose = false;
    double last = view->timer()->alpha();
    for (int i = 0; i < 210; ++i) {
        frames(1);
        const double a = view->timer()->alpha();
        lowest = std::min(lowest, a);
        highest = std::max(highest, a);
        if (a > last) rose = true;
        last = a;
        EXPECT_GE(a, 0);
        EXPECT_LE(a, 1);
    }
    EXPECT_DOUBLE_EQ(view->timer()->scaleY(), 0);
    EXPECT_DOUBLE_EQ(lowest, 0);
    EXPECT_TRUE(rose);
    EXPECT_TRUE(view->isBlinking());

    view->config();
    EXPECT_FALSE(view->isBlinking());
    EXPECT_DOUBLE_EQ(view->timer()->alpha(), 1);
    frames(5);
    EXPECT_DOUBLE_EQ(view->timer()->alpha(), 1);
}

TEST_F(GameTimerViewTest, TheFreezeAnimationPlaysOnceWhileTheOverlayStaysUntilTheUnfreeze) {
    view->config();
    view->freeze();
    EXPECT_TRUE(view->freezeAnimation()->visible());
    ASSERT_NE(view->frozenBar(), nullptr);
    EXPECT_DOUBLE_EQ(view->frozenBar()->x(), 2);
    EXPECT_DOUBLE_EQ(view->frozenBar()->y(), -1);
    EXPECT_DOUBLE_EQ(view->frozenStar(2)->x(), view->star2()->x() + 5);
    EXPECT_DOUBLE_EQ(view->frozenStar(2)->y(), view->star2()->y() - 1);
    EXPECT_DOUBLE_EQ(view->frozenBar()->alpha(), 0);
    EXPECT_EQ(view->numChildren(), 10);
    EXPECT_EQ(view->getChildAt(9), view->frozenStar(3));

    frames(100);  // six frames at 30 per second are over after 0.2 s
    EXPECT_FALSE(view->freezeAnimation()->visible());
    EXPECT_DOUBLE_EQ(view->frozenBar()->alpha(), 1);
    EXPECT_EQ(view->frozenBar()->parent(), view.get());

    view->unfreeze();
    frames(81);
    EXPECT_EQ(view->frozenBar()->parent(), nullptr);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(view->frozenStar(n)->parent(), nullptr);
    EXPECT_EQ(view->numChildren(), 6);
    view->unfreeze();  // pictures already gone: nothing happens
    frames(81);
    EXPECT_EQ(view->numChildren(), 6);
}

TEST_F(GameTimerViewTest, AnUnfreezeMidwayFadesOutFromTheAlphaReached) {
    view->freeze();
    frames(40);
    const double reached = view->frozenBar()->alpha();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 1);
    view->unfreeze();
    frames(1);
    EXPECT_LE(view->frozenBar()->alpha(), reached);
    EXPECT_GT(view->frozenBar()->alpha(), 0);
    frames(80);
    EXPECT_EQ(view->frozenBar()->parent(), nullptr);
}

TEST_F(GameTimerViewTest, UnfreezeWithoutAFreezeDoesNothing) {
    view->unfreeze();
    frames(100);
    EXPECT_EQ(view->numChildren(), 6);
    EXPECT_EQ(view->frozenBar(), nullptr);
}

}  // namespace
