// The info, help, age and gender screens over the home background, drawn headless from the
// built art to info.png, help.png, age.png and gender.png in the working directory (the build
// folder under CTest), as a phone of 1136 x 640 pixels shows them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/assets/BitmapFonts.h"
#include "mahjong/assets/GameAssets.h"
#include "mahjong/util/LocaleManager.h"
#include "mahjong/view/AgePopupView.h"
#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/FeedbackView.h"
#include "mahjong/view/GenderPopupView.h"
#include "mahjong/view/HelpView.h"
#include "mahjong/view/InfoView.h"
#include "mahjong/view/ViewFixture.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "platform/runtime/PreferredLocales.h"
#include "support/AppState.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

class InfoScreensRenderTest : public testsupport::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        testsupport::PlatformState::setPreferredLocales(std::vector<std::string>{"en"});
        LocaleManager::initLocaleManager();
        LocaleManager::setBundleName("resources");
        LocaleManager::addBundle("en");
        LocaleManager::setLanguage("en");
        // The first queue of start-up: the lobby art and the English text pictures.
        GameAssets::create(2);
        GameAssets::createLocalizedTextures("en");
        GameAssets::assetManager()->setSoundLoader({});
        bool loaded = false;
        GameAssets::assetManager()->loadQueue([&](double ratio) { loaded = ratio == 1; });
        for (int i = 0; i < 1000 && !loaded; ++i) runtime::Timeline::instance().frame(10);
        ASSERT_TRUE(loaded);
        BitmapFonts::initialize();
    }
    void TearDown() override {
        testsupport::PlatformState::unregisterBitmapFont(BitmapFonts::DEFAULT_FONT);
        testsupport::PlatformState::unregisterBitmapFont(BitmapFonts::STAR_NUMBERS_FONT);
        LocaleManager::initLocaleManager();
        testsupport::PlatformState::setPreferredLocales(std::nullopt);
        testsupport::AppState::resetGameAssets();
        ViewFixture::TearDown();
    }

    /// Draws the screen over the home background after `seconds` of animation and saves it.
    void draw(const std::shared_ptr<display::DisplayObject>& screen, const std::string& file,
              double seconds = 0.5) {
        engine.stage()->addChildAt(std::make_shared<BackgroundView>(), 0);
        engine.stage()->addChild(screen);
        runFor(seconds);
        engine.nextFrame(&painter);
        ASSERT_TRUE(canvas.savePng(file));
    }

    std::uint32_t rgb(double ux, double uy) { return canvas.pixel(int(ux * 2), int(uy * 2)) >> 8; }

    /// How many samples, every 2 units over the object's area, differ from its top-left one.
    int varied(const std::shared_ptr<display::DisplayObject>& object) {
        const display::Rectangle b = object->getBounds(engine.stage().get());
        const std::uint32_t first = rgb(b.x + 1, b.y + 1);
        int differing = 0;
        for (double y = b.y + 1; y < b.bottom(); y += 2) {
            for (double x = b.x + 1; x < b.right(); x += 2) {
                if (rgb(x, y) != first) ++differing;
            }
        }
        return differing;
    }

    testsupport::ConsoleCapture console;
    display::OffscreenCanvas canvas{1136, 640};
    display::Painter painter{canvas.renderer(), 2.0};
    display::DisplayEngine engine{568, 320};
};

TEST_F(InfoScreensRenderTest, TheInfoScreen) {
    auto view = std::make_shared<InfoView>();
    view->config(true, false);
    draw(view, "info.png");
    for (const auto& part : std::vector<std::shared_ptr<display::DisplayObject>>{
             view->title, view->rateApp, view->comment, view->help, view->soundLabel,
             view->musicLabel, view->version}) {
        EXPECT_GT(varied(part), 3);
    }
}

// Where the platform has no web views, as on the desktop, the page is its header over the
// info screen.
TEST_F(InfoScreensRenderTest, TheFeedbackHeaderOverTheInfoScreen) {
    auto info = std::make_shared<InfoView>();
    auto feedback = std::make_shared<FeedbackView>();
    engine.stage()->addChild(info);
    draw(feedback, "feedback.png");
    EXPECT_EQ(rgb(300, 2), 0u) << "the bar is black";
    EXPECT_GT(varied(feedback->title), 10);
}

TEST_F(InfoScreensRenderTest, TheHelpScreen) {
    auto view = std::make_shared<HelpView>();
    draw(view, "help.png");
    EXPECT_GT(varied(view->page1), 10);
    EXPECT_GT(varied(view->title), 10);
}

TEST_F(InfoScreensRenderTest, TheAgeQuestion) {
    auto view = std::make_shared<AgePopupView>();
    EXPECT_EQ(view->message->text(), "Help us improve this game for you!");
    EXPECT_EQ(view->ageUPto17->label(), "Up to 17");
    draw(view, "age.png");
    EXPECT_GT(varied(view->message), 5);
    EXPECT_GT(varied(view->age65toMORE), 5);
}

TEST_F(InfoScreensRenderTest, TheGenderQuestion) {
    auto view = std::make_shared<GenderPopupView>();
    EXPECT_EQ(view->question->text(), "You are:");
    EXPECT_EQ(view->femaleBtn->label(), "Woman");
    EXPECT_EQ(view->maleBtn->label(), "Man");
    draw(view, "gender.png");
    EXPECT_GT(varied(view->femaleBtn), 5);
}

}  // namespace
