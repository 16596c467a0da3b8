// The cross-promotion panel over the home screen, drawn headless from the built art to
// crosspromotion.png in the working directory (the build folder under CTest), as a phone of
// 1136 x 640 pixels shows it once the panel has slid in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "mahjong/assets/GameAssets.h"
#include "mahjong/view/BackgroundView.h"
#include "mahjong/view/HomeView.h"
#include "mobile/crosspromotion/PromotionFixture.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"

namespace {

/// A campaign poster of 600 x 400 pixels: a night-blue gradient with a gold frame and a
/// small pyramid of ivory tiles, the way the maker's other games advertise.
std::uint32_t poster(int x, int y) {
    const int w = 600, h = 400;
    if (x < 10 || y < 10 || x >= w - 10 || y >= h - 10) return 0xFFD9A740;
    const double t = double(y) / h;
    auto mix = [t](int a, int b) { return std::uint32_t(a + (b - a) * t); };
    std::uint32_t colour =
        0xFF000000 | mix(0x1B, 0x07) << 16 | mix(0x4F, 0x1C) << 8 | mix(0x8C, 0x3A);
    // Three rows of tiles, 5, 4 and 3 wide, each 60 x 76 with a 4-pixel darker edge.
    for (int row = 0; row < 3; ++row) {
        const int count = 5 - row;
        const int top = 260 - row * 70;
        const int left = (w - count * 64) / 2;
        for (int i = 0; i < count; ++i) {
            const int tx = left + i * 64;
            if (x >= tx && x < tx + 60 && y >= top && y < top + 76) {
                const bool edge = x >= tx + 56 || y >= top + 72;
                const bool mark = std::abs(x - (tx + 28)) < 10 && std::abs(y - (top + 34)) < 14;
                if (edge) return 0xFF9C8F6E;
                if (mark) return (row + i) % 2 ? 0xFFC0392B : 0xFF1E8449;
                return 0xFFF4EDDC;
            }
        }
    }
    return colour;
}

class CrosspromotionRenderTest : public testsupport::PromotionFixture {
protected:
    void SetUp() override {
        PromotionFixture::SetUp();
        GameAssets::assetManager() = std::make_shared<display::AssetManager>(2.0);
        GameAssets::assetManager()->enqueue(GameAssets::packageDirectory() / "textures/lobby");
        GameAssets::assetManager()->enqueue(GameAssets::packageDirectory() / "txts/en");
        bool loaded = false;
        GameAssets::assetManager()->loadQueue([&](double ratio) { loaded = ratio == 1; });
        for (int i = 0; i < 1000 && !loaded; ++i) runtime::Timeline::instance().frame(10);
        ASSERT_TRUE(loaded);
        Crosspromotion::nativeStageSource = [this] {
            return Crosspromotion::NativeStage{engine.stage(), &keys};
        };
    }
    display::DisplayEngine engine{568, 320};
};

TEST_F(CrosspromotionRenderTest, ThePanelOverTheHomeScreen) {
    ASSERT_NE(BaseView::gameTexture("BtnPopupHdClose"), nullptr);
    display::OffscreenCanvas canvas(1136, 640);
    display::Painter painter(canvas.renderer(), 2.0);
    engine.stage()->addChild(std::make_shared<BackgroundView>());
    engine.stage()->addChild(std::make_shared<HomeView>());

    start();
    answerCampaign(campaign("7", 0, 3, "https://img.test/poster.png"));
    answerPicture(testsupport::pngBytes(600, 400, poster));
    promo->showPromotion();
    for (int i = 0; i < 60; ++i) {
        runtime::Timeline::instance().frame(10);
        engine.nextFrame(&painter);
    }
    ASSERT_TRUE(promo->isShown());
    ASSERT_TRUE(canvas.savePng("crosspromotion.png"));

    // The poster sits in the middle at 80% of the screen's height; the screen around it is
    // darkened but still shows through; the close button is on top of the poster's corner.
    auto rgb = [&](int px, int py) { return canvas.pixel(px, py) >> 8; };
    EXPECT_EQ(rgb(568, 320 - 0.8 * 640 / 2 + 4), 0xD9A740u);  // the gold frame's top
    const std::uint32_t corner = rgb(4, 4);
    EXPECT_NE(corner, 0u);
    EXPECT_LT(corner >> 16 & 0xFF, 0x80u);
    const auto button = promo->closeButton()->getBounds(engine.stage().get());
    const std::uint32_t onButton =
        rgb(int((button.x + button.width / 2) * 2), int((button.y + button.height / 2) * 2));
    EXPECT_NE(onButton, 0xD9A740u);
}

}  // namespace
