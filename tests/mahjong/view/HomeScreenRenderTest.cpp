// The home screen over its background, drawn headless from the built art to home-screen.png in
// the working directory (the build folder under CTest), as a phone of 1136 x 640 pixels shows
// it.
#include <gtest/gtest.h>

#include <memory>

#include "mahjong/assets/GameAssets.h"
#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/HomeView.h"
#include "mahjong/view/ViewFixture.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"

namespace {

class HomeScreenRenderTest : public testsupport::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The real lobby art and the English text pictures instead of the solid stand-ins.
        GameAssets::assetManager() = std::make_shared<display::AssetManager>(2.0);
        GameAssets::assetManager()->enqueue(GameAssets::packageDirectory() / "textures/lobby");
        GameAssets::assetManager()->enqueue(GameAssets::packageDirectory() / "txts/en");
        bool loaded = false;
        GameAssets::assetManager()->loadQueue([&](double ratio) { loaded = ratio == 1; });
        for (int i = 0; i < 1000 && !loaded; ++i) runtime::Timeline::instance().frame(10);
        ASSERT_TRUE(loaded);
    }
};

TEST_F(HomeScreenRenderTest, TheHomeScreenOverItsBackground) {
    for (const char* name :
         {"Inicial_BG", "Inicial_LogoPelorika", "Inicial_Bt", "Inicial_Bt_Configs",
          "Inicial_Bt_Ranking", "Txt_Mahjong", "Txt_TapToPlay"}) {
        ASSERT_NE(BaseView::gameTexture(name), nullptr) << name;
    }
    display::OffscreenCanvas canvas(1136, 640);
    display::Painter painter(canvas.renderer(), 2.0);
    display::DisplayEngine engine(568, 320);
    auto background = std::make_shared<BackgroundView>();
    auto home = std::make_shared<HomeView>();
    engine.stage()->addChild(background);
    engine.stage()->addChild(home);
    runtime::Timeline::instance().frame(10);
    engine.nextFrame(&painter);
    ASSERT_TRUE(canvas.savePng("home-screen.png"));

    // Something of the art shows where each picture stands, and the background fills the
    // corners: no pixel of the cleared black stage is left.
    auto rgb = [&](double ux, double uy) { return canvas.pixel(int(ux * 2), int(uy * 2)) >> 8; };
    for (const auto& corner : {display::Point{1, 1}, {567, 1}, {1, 319}, {567, 319}}) {
        EXPECT_NE(rgb(corner.x, corner.y), 0u) << corner.x << "," << corner.y;
    }
    const std::uint32_t behindTitle = rgb(284, 20);
    const display::Rectangle title = home->gameLogo->getBounds(engine.stage().get());
    int differing = 0;
    for (double x = title.x; x < title.right(); x += 4) {
        if (rgb(x, title.y + title.height / 2) != behindTitle) ++differing;
    }
    EXPECT_GT(differing, 10) << "the title is drawn";
}

}  // namespace
