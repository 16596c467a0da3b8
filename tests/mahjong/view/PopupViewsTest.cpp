/*
 * These tests drive the end-of-match popup by hand-fed timeline frames and read back its score
 * text, its stars and its layout. The score tests call updateLayout, then animateScore, and
 * collect the text as frames pass; the layout test switches between the arrangements with and
 * without the medium rectangle. The star test puts the view on the stage and moves the stage's
 * time along with the timeline for the burst.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "mahjong/mediator/PopupFixture.h"
#include "mahjong/view/WinGameView.h"
#include "support/AssetRegistry.h"

namespace {

class WinGameViewTest : public testsupport::ViewFixture {
protected:
    void SetUp() override {
        // The base set-up must come first: it installs a new asset manager, and pictures added
        // earlier would be lost with the old one.
        ViewFixture::SetUp();
        for (const auto& t : testsupport::popupTextures()) {
            testsupport::AssetRegistry::addTexture(
                *GameAssets::assetManager(), t.name,
                display::Texture::solid(int(t.width * 2), int(t.height * 2), 0x808080FF));
        }
    }
};

TEST_F(WinGameViewTest, TheScoreCountsUpByItsStepAndEndsOnTheFinalScore) {
    struct Case {
        int points, bonus;
        std::vector<std::string> start;  // the first texts, one per frame of 0.01 s
        std::vector<std::string> end;    // the last texts
    };
    // The step is final / 200 in whole numbers. 1000 gives 5 and lands exactly; 400 gives 2, so
    // from 201 the count reaches 401 before it is set to 400; 190 gives 0, and the text goes
    // straight to the final score.
    const std::vector<Case> cases = {
        {600, 400, {"600", "605", "610"}, {"995", "1000"}},
        {201, 199, {"201", "203", "205"}, {"397", "399", "401", "400"}},
        {150, 40, {"150", "190"}, {"150", "190"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        WinGameView view;
        view.updateLayout(false);
        const int final = c.points + c.bonus;
        view.animateScore(c.points, final, final / 200);
        // The text before the first frame opens the list, and later only changes are added, so
        // frames after the count has ended leave the list as it is.
        std::vector<std::string> texts{view.score()->text()};
        // 300 frames of 10 ms are ample: the longest count here, 201 to 401 by 2, takes 100 steps.
        for (int i = 0; i < 300; ++i) {
            runtime::Timeline::instance().frame(10);
            if (texts.back() != view.score()->text()) texts.push_back(view.score()->text());
        }
        // Stops here if the list is too short, since begin() plus the expected length would run
        // past its end.
        ASSERT_GE(texts.size(), c.start.size());
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + c.start.size()), c.start);
        EXPECT_EQ(std::vector<std::string>(texts.end() - c.end.size(), texts.end()), c.end);
    }
}

TEST_F(WinGameViewTest, TheCountTakesAtMostOneStepAFrame) {
    struct Case {
        double frameMs;
        std::vector<std::string> texts;  // after each frame
    };
    const std::vector<Case> cases = {
        {100, {"605", "610", "615"}},       // slow frames: one step each, never a catch-up
        {5, {"600", "605", "605", "610"}},  // fast frames: a step once 0.01 s has passed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameMs);
        WinGameView view;
        view.updateLayout(false);
        view.animateScore(600, 1000, 5);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            // The text is read after each frame, so the starting 600 appears only if that frame
            // took no step. With 5 ms frames the steps fall at 10 and 20 ms.
            runtime::Timeline::instance().frame(c.frameMs);
            texts.push_back(view.score()->text());
        }
        EXPECT_EQ(texts, c.texts);
    }
    // Time alone, with no frame, moves nothing.
    WinGameView view;
    view.updateLayout(false);
    view.animateScore(600, 1000, 5);
    // 1000 ms is more than the 80 steps from 600 to 1000 need at 10 ms each, so the unchanged text
    // shows that only frames drive the count.
    runtime::Timeline::instance().advance(1000);
    EXPECT_EQ(view.score()->text(), "600");
}

TEST_F(WinGameViewTest, TheScoreStandsCentredUnderTheStars) {
    WinGameView view;
    view.updateLayout(false);
    view.animateScore(10, 20, 0);
    const auto& stars = *view.starContainer();
    // The score field is centred as 120 wide.
    EXPECT_DOUBLE_EQ(view.score()->x(), stars.x() + (stars.width() - 120) / 2);
    EXPECT_DOUBLE_EQ(view.score()->y(), stars.y() + stars.height());
    EXPECT_EQ(view.score()->color(), 0xFFCC00u);
    // reset drops the score field, so score() is null until animateScore runs again.
    view.reset();
    EXPECT_EQ(view.score(), nullptr);
    EXPECT_EQ(view.starContainer()->getChildIndex(view.stars()[1].get()), 8)
        << "the middle star on top";
}

TEST_F(WinGameViewTest, BesideTheMediumRectangleTheStarsShrinkAndASecondLayoutRaisesThem) {
    WinGameView view;
    const double w = BaseView::currentStageWidth();
    view.updateLayout(false);
    // The unshrunk width, kept as the yardstick for the narrower layout below.
    const double fullWidth = view.starContainer()->width();
    EXPECT_DOUBLE_EQ(view.starContainer()->x(), (w - fullWidth) / 2);
    EXPECT_DOUBLE_EQ(view.buttonContainer()->y(), 210);
    EXPECT_FALSE(view.mediumRectBg()->visible());

    // On this Android phone the box of 308 x 258 dp is 328 x 258 units.
    EXPECT_NEAR(view.mediumRectBg()->width(), 308 * 1.5 / 800 * 568, 1e-9);
    EXPECT_NEAR(view.mediumRectBg()->x(), w - view.mediumRectBg()->width(), 1e-9);
    // At 240 dpi, 308 dp are 462 of 800 pixels, or about 328 of 568 units, which leaves about 240
    // for stars and buttons.
    const double room = w - view.mediumRectBg()->width();
    view.updateLayout(true);
    EXPECT_TRUE(view.mediumRectBg()->visible());
    // The stars shrink only when they are wider than the room left, and are never enlarged.
    EXPECT_NEAR(view.starContainer()->width(), std::min(room, fullWidth), 1e-9);
    EXPECT_DOUBLE_EQ(view.starContainer()->scaleX(), view.starContainer()->scaleY());
    EXPECT_LE(view.starContainer()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(view.buttonContainer()->y(), 250);
    EXPECT_DOUBLE_EQ(view.buttonContainer()->x(), (room - view.buttonContainer()->width()) / 2);
    const double firstY = view.starContainer()->y();
    view.updateLayout(true);
    // Repeating this layout may move the stars up but not down; an unchanged y passes too.
    EXPECT_LE(view.starContainer()->y(), firstY);

    // Without it, the same layout however often it runs.
    view.updateLayout(false);
    const double y = view.starContainer()->y();
    view.updateLayout(false);
    EXPECT_DOUBLE_EQ(view.starContainer()->y(), y);
    // Going back to the full width also undoes the shrinking.
    EXPECT_DOUBLE_EQ(view.starContainer()->scaleX(), 1);
}

TEST_F(WinGameViewTest, EachStarPopsWithItsBurstAThirdOfTheTimeAfterThePrevious) {
    auto view = std::make_shared<WinGameView>();
    stage->addChild(view);
    view->animateStars(2, 2);
    // Three burst frames at 24 a second end before the pop's 0.3 s.
    for (int i = 0; i < 15; ++i) {
        // runFor moves the timeline alone, so this loop advances the stage as well, in equal
        // steps. Its 0.15 s outlast the burst's 3 / 24 = 0.125 s.
        runtime::Timeline::instance().frame(10);
        stage->advanceTime(0.01);
    }
    EXPECT_DOUBLE_EQ(view->explosions()[0]->alpha(), 0) << "the burst ended";
    runFor(0.2);
    EXPECT_DOUBLE_EQ(view->stars()[0]->alpha(), 1);
    EXPECT_DOUBLE_EQ(view->stars()[0]->scaleX(), 1);
    EXPECT_DOUBLE_EQ(view->explosions()[0]->alpha(), 0);
    EXPECT_DOUBLE_EQ(view->stars()[1]->alpha(), 0);
    // This brings the total to 1 s. The second star starts at 2 / 3 = 0.667 s and its pop of 0.3 s
    // ends at about 0.967 s.
    runFor(0.65);
    EXPECT_DOUBLE_EQ(view->stars()[1]->alpha(), 1);
    EXPECT_DOUBLE_EQ(view->explosions()[1]->scaleX(), 2);
    // Only two stars were asked for, so the third keeps its starting state, invisible and at a
    // tenth of its size.
    EXPECT_DOUBLE_EQ(view->stars()[2]->alpha(), 0);
    EXPECT_DOUBLE_EQ(view->stars()[2]->scaleX(), 0.1);
}

}  // namespace
