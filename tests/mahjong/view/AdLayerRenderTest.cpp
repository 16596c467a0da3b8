// The ad layer's frame at the foot of an in-game background, drawn headless from the built art
// to ad-layer.png in the working directory (the build folder under CTest), as a phone of
// 1136 x 640 pixels at 320 dpi shows it once a banner ad has arrived. The banner itself is the
// ads extension's, drawn over the frame; a plain stand-in marks where it lands.
#include <gtest/gtest.h>

#include <memory>

#include "mahjong/assets/GameAssets.h"
#include "mahjong/view/AdView.h"
#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/ViewFixture.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"

namespace {

class AdLayerRenderTest : public testsupport::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        setDevice("Android Linux", 1136, 640, 320);
        GameAssets::assetManager() = std::make_shared<display::AssetManager>(2.0);
        // The frame travels with the start-up art: the layer is made before the game folders
        // load.
        GameAssets::assetManager()->enqueue(GameAssets::packageDirectory() / "textures/lobby");
        GameAssets::assetManager()->enqueue(GameAssets::packageDirectory() /
                                            "textures/backgrounds");
        bool loaded = false;
        GameAssets::assetManager()->loadQueue([&](double ratio) { loaded = ratio == 1; });
        for (int i = 0; i < 1000 && !loaded; ++i) runtime::Timeline::instance().frame(10);
        ASSERT_TRUE(loaded);
    }
};

TEST_F(AdLayerRenderTest, TheBannerFrameOverAGameBackground) {
    ASSERT_NE(BaseView::gameTexture(AdView::FRAME_TEXTURE), nullptr);
    display::OffscreenCanvas canvas(1136, 640);
    display::Painter painter(canvas.renderer(), 2.0);
    display::DisplayEngine engine(568, 320);
    auto background = std::make_shared<BackgroundView>();
    background->changeGameBackground(1);
    auto layer = std::make_shared<AdView>();
    layer->setVisible(true);  // as its mediator does once a banner ad has arrived
    engine.stage()->addChild(background);
    engine.stage()->addChild(layer);
    const auto& frame = *layer->bannerBackground;
    auto banner =
        std::make_shared<display::Quad>(AdView::BANNER_WIDTH, AdView::BANNER_HEIGHT, 0xF2F2F2);
    banner->setX(frame.x() + (frame.width() - AdView::BANNER_WIDTH) / 2);
    banner->setY(frame.y() + (frame.height() - AdView::BANNER_HEIGHT) / 2);
    engine.stage()->addChild(banner);
    runFor(0.5);
    engine.nextFrame(&painter);
    ASSERT_TRUE(canvas.savePng("ad-layer.png"));

    // 320 x 50 dp at 320 dpi is 640 x 100 pixels: 320 x 50 units on this stage, in a frame
    // 9 units higher and 18 wider, standing on the bottom edge, centred.
    EXPECT_NEAR(AdView::BANNER_WIDTH, 320, 0.01);
    EXPECT_NEAR(AdView::BANNER_HEIGHT, 50, 0.01);
    EXPECT_NEAR(frame.width(), 338, 0.01);
    EXPECT_NEAR(frame.y() + frame.height(), 320, 0.01);
    EXPECT_NEAR(frame.x(), (568 - 338) / 2.0, 0.01);
    auto rgb = [&](double ux, double uy) { return canvas.pixel(int(ux * 2), int(uy * 2)) >> 8; };
    EXPECT_NE(rgb(frame.x() + 3, frame.y() + 3), rgb(frame.x() - 5, frame.y() + 3))
        << "the frame stands out from the background";
}

}  // namespace
