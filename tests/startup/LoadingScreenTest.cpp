// The splash chosen for the screen, the logical stage it gives and the loading bar.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ProgressBar.h"
#include "platform/display/DesktopInput.h"
#include "startup/StartupHarness.h"

namespace startuptest {
namespace {

// One screen and the splash it should lead to. The size is in pixels, and a dpi of 0 means that
// the density is unknown.
struct SplashCase {
    const char* name;
    int widthPx;
    int heightPx;
    double dpi;
    bool tall;
};

// GoogleTest finds this by argument lookup and prints the name where it would otherwise dump the
// bytes of the struct, so it has to stay in the same namespace as SplashCase.
void PrintTo(const SplashCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the start-up harness with the table of screens, so each case boots an app of its own.
class SplashChoiceTest : public StartupTest, public ::testing::WithParamInterface<SplashCase> {};

TEST_P(SplashChoiceTest, TheLongSideInPointsChoosesTheTallOrTheStandardSplash) {
    const SplashCase& c = GetParam();
    // The screen must be set before the app is made, as the splash is chosen during start-up. The
    // long side in points is pixels * 160 / dpi: 800 pixels at 240 dpi are 533.3 points, above the
    // limit of 520, so the tall picture is used.
    setScreen(c.widthPx, c.heightPx, c.dpi);
    makeApp();
    frame(1);  // the splash
    frame(1);  // the rest of start-up
    ASSERT_NE(root(), nullptr);
    ASSERT_NE(root()->loadingImage(), nullptr);
    // The two pictures are portrait: 640 x 1136 (tall) and 640 x 960 (standard).
    const auto& source = root()->loadingImage()->texture()->source();
    EXPECT_EQ(source->heightPx(), c.tall ? 1136 : 960);
    EXPECT_EQ(App::Splash568h, nullptr) << "the splash pictures are let go once shown";
    EXPECT_EQ(App::Splash480h, nullptr);
}

// The last two cases stand on either side of the limit, 520 and 521 points. The lambda turns the
// case names into test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Screens, SplashChoiceTest,
    ::testing::Values(SplashCase{"Standard480At160Dpi", 480, 320, 160, false},
                      SplashCase{"Tall800At240Dpi", 800, 480, 240, true},
                      SplashCase{"UnknownDensityCountsAs160", 480, 320, 0, false},
                      SplashCase{"PortraitScreenUsesItsLongSide", 320, 480, 160, false},
                      SplashCase{"Just520PointsIsStandard", 520, 320, 160, false},
                      SplashCase{"Above520PointsIsTall", 521, 320, 160, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The first frame shows the splash and nothing else of start-up has run yet.
TEST_F(StartupTest, TheSplashAloneIsOnTheFirstFrame) {
    makeApp();
    frame(1);
    ASSERT_EQ(app->nativeLayer()->numChildren(), 1);
    // The picture is still held here and is let go in the second frame, which also creates the
    // engine and the asset manager.
    EXPECT_NE(App::Splash568h, nullptr);
    EXPECT_EQ(app->engine(), nullptr);
    EXPECT_EQ(GameAssets::assetManager(), nullptr);
    frame(1);
    EXPECT_NE(app->engine(), nullptr);
    EXPECT_NE(GameAssets::assetManager(), nullptr);
}

TEST_F(StartupTest, TheLogicalStageIs320HighAndAsWideAsTheScreenMakesIt) {
    setScreen(1280, 720, 0);
    makeApp();
    frame(1);  // the splash
    frame(1);  // the rest of start-up
    ASSERT_NE(app->engine(), nullptr);
    // The height is fixed at 320 and the width follows the shape of the screen: 320 * 1280 / 720
    // is about 568.9.
    const double width = 320.0 * 1280 / 720;
    EXPECT_NEAR(width, 568.9, 0.05);
    EXPECT_DOUBLE_EQ(app->engine()->stage()->stageWidth(), width);
    EXPECT_DOUBLE_EQ(app->engine()->stage()->stageHeight(), 320);
    // The loading image, turned from portrait, fills the stage; the bar is centred.
    ASSERT_NE(root()->loadingImage(), nullptr);
    EXPECT_NEAR(root()->loadingImage()->width(), width, 1e-6);
    EXPECT_NEAR(root()->loadingImage()->height(), 320, 1e-6);
    // The bar is 175 wide, so half of what is left over, about 196.9, lies on each side.
    EXPECT_DOUBLE_EQ(root()->progressBar()->x(), (width - 175) * 0.5);

    runFor(1000);
    // The screens are laid out from this size too.
    EXPECT_DOUBLE_EQ(BaseView::currentStageWidth(), width);
    EXPECT_DOUBLE_EQ(BaseView::currentStageHeight(), 320);
}

TEST_F(StartupTest, ATurnedDisplayLaysTheStageOutForTheScreensNewSize) {
    setScreen(1136, 640, 0);
    makeApp();
    frame(1);  // the splash
    frame(1);  // the rest of start-up
    ASSERT_NE(app->engine(), nullptr);
    // 320 * 1136 / 640 is exactly 568, which differs from the width expected after the turn.
    EXPECT_DOUBLE_EQ(app->engine()->stage()->stageWidth(), 568);
    display::DesktopInput input(*app->engine(), 2.0, 1136, 640);

    // The new size is in place before the event is sent. The event carries just the orientation,
    // so the handler has to ask the screen for its size.
    setScreen(1280, 720, 0);
    // The braces zero the event, so the fields not set below hold no leftover values.
    SDL_Event turned{};
    turned.type = SDL_DISPLAYEVENT;
    turned.display.event = SDL_DISPLAYEVENT_ORIENTATION;
    turned.display.data1 = SDL_ORIENTATION_LANDSCAPE_FLIPPED;
    EXPECT_TRUE(input.handle(turned));
    EXPECT_DOUBLE_EQ(app->engine()->stage()->stageWidth(), 320.0 * 1280 / 720);
    EXPECT_DOUBLE_EQ(app->engine()->stage()->stageHeight(), 320);
    EXPECT_EQ(app->screenWidth(), 1280);
    EXPECT_EQ(app->screenHeight(), 720);
}

TEST(ProgressBarTest, TheStartUpBarHasAnInsetOfAFifthOfItsHeight) {
    ProgressBar bar(175, 20);
    // A fifth of the height of 20 is 4, and the same inset is used on all four sides.
    EXPECT_DOUBLE_EQ(bar.inset(), 4);
    EXPECT_DOUBLE_EQ(bar.bar()->x(), 4);
    EXPECT_DOUBLE_EQ(bar.bar()->y(), 4);
    EXPECT_DOUBLE_EQ(bar.ratio(), 0) << "empty when made";
    bar.setRatio(1);
    // A full bar is the outer size less the inset on both sides: 175 - 8 = 167 wide and 20 - 8 =
    // 12 high.
    EXPECT_DOUBLE_EQ(bar.bar()->width(), 167);
    EXPECT_DOUBLE_EQ(bar.bar()->height(), 12);
    EXPECT_NEAR(bar.background()->width(), 175, 1e-9);
    EXPECT_NEAR(bar.background()->height(), 20, 1e-9);
}

TEST(ProgressBarTest, RatioIsClampedToZeroToOne) {
    // Infinity counts as full and NaN as empty. A ratio worked out from a total of zero can be
    // either of them.
    const struct {
        double written;
        double read;
    } cases[] = {{0.5, 0.5},
                 {1.5, 1},
                 {-0.2, 0},
                 {1, 1},
                 {0, 0},
                 {std::numeric_limits<double>::infinity(), 1},
                 {std::numeric_limits<double>::quiet_NaN(), 0}};
    // One bar serves all the cases, so a write that was ignored would show the value before it.
    // NaN follows infinity for this reason: the bar has to go from 1 back to 0.
    ProgressBar bar(175, 20);
    for (const auto& c : cases) {
        bar.setRatio(c.written);
        EXPECT_DOUBLE_EQ(bar.ratio(), c.read) << "written " << c.written;
    }
}

}  // namespace
}  // namespace startuptest
