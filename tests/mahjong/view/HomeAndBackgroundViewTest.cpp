/*
 * Checks where the home screen puts its pictures on different devices, and how the background
 * behind it fades from one picture to the next. The home layout is read from a freshly built view,
 * so device and stage size have to be set before construction. The background tests put one view
 * on the stage and advance time in steps, judging a fade by alpha, child order and which picture
 * the view holds as current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/HomeView.h"
#include "mahjong/view/ViewFixture.h"
#include "platform/display/StageSize.h"
#include "support/PlatformState.h"

namespace {

// Bounds are taken in each object's own parent, so the answer is meaningful for siblings, as here.
// The comparisons are strict, so touching edges don't count: spans 0 to 46 and 46 to 92 do not
// overlap.
bool overlap(const display::DisplayObjectPtr& a, const display::DisplayObjectPtr& b) {
    const display::Rectangle ra = a->getBounds(a->parent());
    const display::Rectangle rb = b->getBounds(b->parent());
    return ra.x < rb.right() && rb.x < ra.right() && ra.y < rb.bottom() && rb.y < ra.bottom();
}

using HomeViewTest = testsupport::ViewFixture;

TEST_F(HomeViewTest, ShowsItsFivePicturesInOrderAndNothingElse) {
    HomeView view;
    const std::vector<display::DisplayObjectPtr> expected = {
        view.pelorikaLogo, view.infoBtn, view.gameCenterBtn, view.gameLogo, view.tapToPlayBtn};
    // A fatal check, because the loop below reads children 0 to 4 and must not run with fewer.
    ASSERT_EQ(view.numChildren(), 5);
    // Pointers are compared, so the child has to be the very object the member holds, not one that
    // looks the same.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(view.getChildAt(i), expected[i]) << i;
    EXPECT_EQ(view.pelorikaLogo->texture(), BaseView::gameTexture("Inicial_LogoPelorika"));
    EXPECT_EQ(view.gameLogo->texture(), BaseView::gameTexture("Txt_Mahjong"));
    EXPECT_EQ(view.tapToPlayBtn->texture(), BaseView::gameTexture("Txt_TapToPlay"));
    EXPECT_EQ(view.infoBtn->foreground()->texture(), BaseView::gameTexture("Inicial_Bt_Configs"));
    EXPECT_EQ(view.gameCenterBtn->foreground()->texture(),
              BaseView::gameTexture("Inicial_Bt_Ranking"));
    for (const auto& picture : {view.pelorikaLogo, view.gameLogo, view.tapToPlayBtn}) {
        EXPECT_DOUBLE_EQ(picture->alpha(), 0.999);
    }
}

TEST_F(HomeViewTest, LaysOutTheCornersTheTitleAndTheButtonsByDevice) {
    struct Case {
        const char* what;
        const char* manufacturer;
        int widthPx, heightPx;
        double dpi;
        double stageWidth;
        double buttonScale;
        bool rankingAboveInfo;
    };
    // The two iPad rows differ in stage width alone: 426 units shrinks the buttons to 0.8, 600
    // leaves them at full size. A narrow stage is not enough by itself, since the Android tablet
    // keeps scale 1 at 512. That tablet is also the one row with the ranking button above the info
    // button.
    const std::vector<Case> cases = {
        {"Android phone", "Android Linux", 800, 480, 240, 568, 1, false},
        {"Android tablet", "Android Linux", 1280, 800, 213, 512, 1, true},
        {"non-retina iPhone", "Apple iOS", 480, 320, 163, 480, 0.8, false},
        {"retina iPad", "Apple iOS", 2048, 1536, 264, 426, 0.8, false},
        {"iPhone 5", "Apple iOS", 1136, 640, 326, 568, 1, false},
        {"retina iPad on a wide stage", "Apple iOS", 2048, 1536, 264, 600, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setDevice(c.manufacturer, c.widthPx, c.heightPx, c.dpi);
        // The stage size stays as first read, so without the reset later rows would be laid out at
        // the width of the first. Both calls must come before the view is built.
        testsupport::PlatformState::resetStageSize();
        display::StageSize::set(c.stageWidth, 320);
        HomeView view;
        // A button is 46 units wide at full size, so at scale 0.8 its side is 36.8. The positions
        // below use this scaled side.
        const double w = c.stageWidth, h = 320, m = HomeView::MARGIN, side = 46 * c.buttonScale;

        EXPECT_DOUBLE_EQ(view.pelorikaLogo->x(), m);
        EXPECT_DOUBLE_EQ(view.pelorikaLogo->y(), m);
        EXPECT_DOUBLE_EQ(view.infoBtn->scaleX(), c.buttonScale);
        EXPECT_DOUBLE_EQ(view.gameCenterBtn->scaleX(), c.buttonScale);
        EXPECT_DOUBLE_EQ(view.infoBtn->x(), m);
        // The position is the top-left corner, so adding the side gives the lower edge, which
        // stands one margin above the foot of the stage.
        EXPECT_DOUBLE_EQ(view.infoBtn->y() + side, h - m);
        if (c.rankingAboveInfo) {
            EXPECT_DOUBLE_EQ(view.gameCenterBtn->x(), m);
            // Read upwards from the info button: one margin of space, then the ranking button's
            // lower edge.
            EXPECT_DOUBLE_EQ(view.gameCenterBtn->y() + side + m, view.infoBtn->y());
        } else {
            EXPECT_DOUBLE_EQ(view.gameCenterBtn->x(), m + side + m);
            EXPECT_DOUBLE_EQ(view.gameCenterBtn->y(), view.infoBtn->y());
        }
        // Title and tap-to-play: centred across, the title in the upper half, tap-to-play
        // under it; no two pictures overlap.
        EXPECT_DOUBLE_EQ(view.gameLogo->x() + view.gameLogo->width() / 2, w / 2);
        EXPECT_DOUBLE_EQ(view.tapToPlayBtn->x() + view.tapToPlayBtn->width() / 2, w / 2);
        EXPECT_LT(view.gameLogo->y() + view.gameLogo->height() / 2, h / 2);
        EXPECT_GT(view.gameLogo->y(), view.pelorikaLogo->y() + view.pelorikaLogo->height());
        EXPECT_GT(view.tapToPlayBtn->y(), view.gameLogo->y() + view.gameLogo->height());
        EXPECT_LE(view.tapToPlayBtn->y() + view.tapToPlayBtn->height(), h - m);
        for (int i = 0; i < view.numChildren(); ++i) {
            // Starting at i + 1 tests each pair once and never a picture against itself; five
            // pictures make ten pairs.
            for (int j = i + 1; j < view.numChildren(); ++j) {
                EXPECT_FALSE(overlap(view.getChildAt(i), view.getChildAt(j))) << i << "," << j;
            }
        }
    }
}

class BackgroundViewTest : public testsupport::ViewFixture {
protected:
    // The base set-up goes first, because the view looks up its home picture while it is being
    // built.
    void SetUp() override {
        ViewFixture::SetUp();
        view = std::make_shared<BackgroundView>();
        stage->addChild(view);
    }
    std::shared_ptr<BackgroundView> view;
};

TEST_F(BackgroundViewTest, StartsWithTheHomePictureStretchedOverTheStage) {
    // Fatal, since the next line reads child 0.
    ASSERT_EQ(view->numChildren(), 1);
    EXPECT_EQ(view->getChildAt(0), view->background);
    EXPECT_EQ(view->background->texture(), BaseView::gameTexture("Inicial_BG"));
    EXPECT_DOUBLE_EQ(view->background->width(), 568);
    EXPECT_DOUBLE_EQ(view->background->height(), 320);
    EXPECT_DOUBLE_EQ(view->background->alpha(), 0.999);
    EXPECT_EQ(view->backgroundReplacement, nullptr);
}

TEST_F(BackgroundViewTest, ThemeNumbersNameTwoDigitPictures) {
    const std::vector<std::pair<int, std::string>> cases = {
        {1, "Ingame_BG01"}, {6, "Ingame_BG06"}, {10, "Ingame_BG10"}};
    // The number is padded to two digits, so 1 becomes "01" while 10 stays as it is.
    for (const auto& [index, name] : cases) {
        EXPECT_EQ(BackgroundView::themeTextureName(index), name);
    }
}

TEST_F(BackgroundViewTest, ACrossFadeTakesThreeTenthsOfASecond) {
    // The old picture is kept here because the view's own member moves on to the new one when the
    // fade ends.
    auto home = view->background;
    view->changeGameBackground(3);
    auto incoming = view->backgroundReplacement;
    ASSERT_NE(incoming, nullptr);
    EXPECT_EQ(incoming->texture(), BaseView::gameTexture("Ingame_BG03"));
    EXPECT_DOUBLE_EQ(incoming->width(), 568);
    EXPECT_DOUBLE_EQ(incoming->height(), 320);
    EXPECT_EQ(view->getChildAt(1), incoming);  // on top
    // The new picture starts fully transparent above the old one, so nothing changes on screen at
    // the moment of the call.
    EXPECT_DOUBLE_EQ(incoming->alpha(), 0);

    runFor(0.15);
    EXPECT_GT(incoming->alpha(), 0);
    EXPECT_LT(incoming->alpha(), 1);
    EXPECT_GT(home->alpha(), 0);
    // Halfway through, both pictures are children and the old one still counts as current; the
    // handover waits for the end.
    EXPECT_EQ(view->background, home);
    EXPECT_EQ(view->numChildren(), 2);

    // The two steps of 0.15 add up to the whole 0.3 seconds. The incoming object itself then
    // becomes the background, at alpha 1 rather than the 0.999 a picture starts with, and the old
    // one has left the view.
    runFor(0.15);
    EXPECT_EQ(view->background, incoming);
    EXPECT_DOUBLE_EQ(incoming->alpha(), 1);
    ASSERT_EQ(view->numChildren(), 1);
    EXPECT_EQ(view->getChildAt(0), incoming);

    // The way home uses the same fade and takes the same time.
    view->changeHomeBackground();
    runFor(0.3);
    EXPECT_EQ(view->background->texture(), BaseView::gameTexture("Inicial_BG"));
    EXPECT_EQ(view->numChildren(), 1);
}

// The first fade runs from 0 to 0.3 seconds and the second from 0.1 to 0.4. The checks fall at
// 0.35, between the two ends, and at 0.45, after both.
TEST_F(BackgroundViewTest, AChangeDuringAFadeEndsWithTheNewestPictureAlone) {
    view->changeGameBackground(1);
    runFor(0.1);
    view->changeGameBackground(2);
    auto newest = view->backgroundReplacement;
    runFor(0.25);  // the first fade's time is up, the second's is not
    // Asks for the last child rather than a fixed index, so it holds however many older pictures
    // are still there.
    EXPECT_EQ(view->getChildAt(view->numChildren() - 1), newest);
    runFor(0.1);
    EXPECT_EQ(view->background, newest);
    EXPECT_EQ(newest->texture(), BaseView::gameTexture("Ingame_BG02"));
    // Neither the home picture nor that of the interrupted fade may be left behind the newest one.
    ASSERT_EQ(view->numChildren(), 1);
    EXPECT_DOUBLE_EQ(newest->alpha(), 1);
}

}  // namespace
