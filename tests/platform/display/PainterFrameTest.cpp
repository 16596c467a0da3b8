// A painter that keeps frames sends a frame to the renderer only when its picture differs
// from the last one sent: a screen that stands still is neither rasterised nor presented, and
// a bar whose edge moves by one pixel is.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchPhase.h"
#include "support/PainterMode.h"

namespace display {
namespace {

constexpr std::uint32_t kBackground = 0x203040;

std::uint32_t rgb(std::uint32_t rgba) {
    return rgba >> 8;
}

// Paints the canvas over by hand, so that a frame not sent leaves this colour.
void smear(OffscreenCanvas& canvas) {
    SDL_RenderSetClipRect(canvas.renderer(), nullptr);
    SDL_SetRenderDrawColor(canvas.renderer(), 0xFF, 0x00, 0xFF, 0xFF);
    SDL_RenderClear(canvas.renderer());
}

// A stage of 48 x 32 units at 2 pixels per unit with a yellow time bar 20 units long.
struct BarScene {
    explicit BarScene(bool copies) {
        painter.setKeepsFrames(true);
        testsupport::PainterMode::setPrefersCopies(painter, copies);
        engine.stage()->setColor(kBackground);
        bar->setPosition(4, 10);
        engine.stage()->addChild(bar);
    }
    bool frame() {
        engine.render(painter);
        return painter.submitFrame();
    }
    runtime::Timeline timeline;
    OffscreenCanvas canvas{96, 64};
    Painter painter{canvas.renderer(), 2.0};
    DisplayEngine engine{48, 32, timeline};
    std::shared_ptr<Quad> bar = std::make_shared<Quad>(20, 4, 0xFFFF00);
};

// Software renderers draw the bar as a copy; GPU renderers as geometry.
class PainterFrameTest : public ::testing::TestWithParam<bool> {};

TEST_P(PainterFrameTest, AnUnchangedFrameIsNeitherDrawnNorSent) {
    BarScene scene(GetParam());
    EXPECT_TRUE(scene.frame());  // the first frame always goes
    EXPECT_EQ(rgb(scene.canvas.pixel(20, 24)), 0xFFFF00u);
    smear(scene.canvas);
    EXPECT_FALSE(scene.frame());
    EXPECT_FALSE(scene.frame());
    EXPECT_EQ(rgb(scene.canvas.pixel(20, 24)), 0xFF00FFu) << "an unchanged frame was drawn";
    EXPECT_EQ(scene.painter.drawCalls(), 1);  // still counted
}

TEST_P(PainterFrameTest, TheBarsOnePixelStepIsSentAndLessThanAPixelIsNot) {
    BarScene scene(GetParam());
    ASSERT_TRUE(scene.frame());
    // The bar's right edge stands at 48 px: pixel 47 is bar, pixel 48 background.
    EXPECT_EQ(rgb(scene.canvas.pixel(47, 24)), 0xFFFF00u);
    EXPECT_EQ(rgb(scene.canvas.pixel(48, 24)), kBackground);

    scene.bar->setBox(19.9, 4);  // the edge at 47.8 px still covers pixel 47
    EXPECT_FALSE(scene.frame());

    scene.bar->setBox(19.5, 4);  // one pixel less
    EXPECT_TRUE(scene.frame());
    EXPECT_EQ(rgb(scene.canvas.pixel(46, 24)), 0xFFFF00u);
    EXPECT_EQ(rgb(scene.canvas.pixel(47, 24)), kBackground);

    scene.bar->setColor(0xFFFF01);  // a change of colour alone
    EXPECT_TRUE(scene.frame());
    scene.bar->setAlpha(0.999);  // and of alpha (255 -> 255 is no change)
    EXPECT_FALSE(scene.frame());
    scene.bar->setAlpha(0.5);
    EXPECT_TRUE(scene.frame());
}

TEST_P(PainterFrameTest, AnInvalidatedTargetGetsTheUnchangedFrameAgain) {
    BarScene scene(GetParam());
    ASSERT_TRUE(scene.frame());
    smear(scene.canvas);
    scene.painter.invalidate();
    EXPECT_TRUE(scene.frame());
    EXPECT_EQ(rgb(scene.canvas.pixel(20, 24)), 0xFFFF00u);
    EXPECT_FALSE(scene.frame());
}

TEST_P(PainterFrameTest, ResendDrawsTheLastFrameAgain) {
    BarScene scene(GetParam());
    ASSERT_TRUE(scene.frame());
    ASSERT_FALSE(scene.frame());
    smear(scene.canvas);
    scene.painter.resend();
    EXPECT_EQ(rgb(scene.canvas.pixel(20, 24)), 0xFFFF00u);
    EXPECT_EQ(rgb(scene.canvas.pixel(2, 2)), kBackground);
}

// Textures are told apart by their upload, not by their address: a new picture of the same
// size in place of a freed one is a change.
TEST_P(PainterFrameTest, ANewPictureInPlaceOfAFreedOneIsAChange) {
    BarScene scene(GetParam());
    auto image = std::make_shared<Image>(
        std::make_shared<Texture>(TextureSource::solid(8, 8, 0xFF0000FF), 2.0));
    image->setPosition(30, 20);
    scene.engine.stage()->addChild(image);
    ASSERT_TRUE(scene.frame());
    EXPECT_EQ(rgb(scene.canvas.pixel(64, 44)), 0xFF0000u);
    for (int i = 0; i < 8; ++i) {
        image->setTexture(std::make_shared<Texture>(TextureSource::solid(8, 8, 0x0000FFFF), 2.0));
        EXPECT_TRUE(scene.frame());
        EXPECT_EQ(rgb(scene.canvas.pixel(64, 44)), 0x0000FFu);
        image->setTexture(std::make_shared<Texture>(TextureSource::solid(8, 8, 0xFF0000FF), 2.0));
        EXPECT_TRUE(scene.frame());
        EXPECT_EQ(rgb(scene.canvas.pixel(64, 44)), 0xFF0000u);
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, PainterFrameTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Copies" : "Geometry"; });

// Kept frames draw the very pixels that frames sent at once draw.
TEST(PainterFrameTest, KeptFramesDrawWhatImmediateFramesDraw) {
    auto halves = [] {
        auto source = TextureSource::solid(8, 8, 0xFF0000FF);
        SDL_Rect right{4, 0, 4, 8};
        SDL_FillRect(source->surface(), &right,
                     SDL_MapRGBA(source->surface()->format, 0, 0, 255, 255));
        return std::make_shared<Texture>(source, 2.0);
    };
    runtime::Timeline timeline;
    DisplayEngine engine(48, 32, timeline);
    engine.stage()->setColor(kBackground);
    auto gradient = std::make_shared<Quad>(12, 8);
    gradient->setVertexColor(0, 0xFF0000);
    gradient->setVertexColor(3, 0x0000FF);
    gradient->setPosition(30, 2);
    auto turned = std::make_shared<Sprite>();
    turned->setPosition(24, 22);
    turned->setRotation(std::numbers::pi / 5);
    turned->setAlpha(0.5);
    turned->addChild(std::make_shared<Image>(halves()));
    auto tinted = std::make_shared<Image>(halves());
    tinted->setColor(0x808080);
    tinted->setPosition(4, 20);
    tinted->setScale(1.5);
    auto grey = std::make_shared<Image>(halves());
    grey->setFilter(ColorMatrixFilter::desaturate());
    grey->setPosition(38, 20);
    for (auto obj : std::initializer_list<DisplayObjectPtr>{gradient, turned, tinted, grey}) {
        engine.stage()->addChild(obj);
    }
    for (bool copies : {true, false}) {
        OffscreenCanvas now(96, 64);
        OffscreenCanvas kept(96, 64);
        Painter immediate(now.renderer(), 2.0);
        Painter keeping(kept.renderer(), 2.0);
        testsupport::PainterMode::setPrefersCopies(immediate, copies);
        testsupport::PainterMode::setPrefersCopies(keeping, copies);
        keeping.setKeepsFrames(true);
        engine.render(immediate);
        engine.render(keeping);
        EXPECT_EQ(rgb(kept.pixel(10, 10)), 0u) << "nothing before submitFrame";
        ASSERT_TRUE(keeping.submitFrame());
        int differing = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 96; ++x) differing += now.pixel(x, y) != kept.pixel(x, y);
        }
        EXPECT_EQ(differing, 0) << (copies ? "copies" : "geometry");
        EXPECT_EQ(keeping.drawCalls(), immediate.drawCalls());
    }
}

// What lets the host's loop sleep: no touch, no enter-frame listener, no busy ticker.
TEST(DisplayEngineIdleTest, NeedsFramesOnlyWhileSomethingMovesOnItsOwn) {
    runtime::Timeline timeline;
    DisplayEngine engine(48, 32, timeline);
    auto sprite = std::make_shared<Sprite>();
    auto child = std::make_shared<Quad>(4, 4);
    sprite->addChild(child);
    engine.stage()->addChild(sprite);
    EXPECT_FALSE(engine.needsFrames());

    auto listener = child->addEventListener(Event::ENTER_FRAME, [](Event&) {});
    EXPECT_TRUE(engine.needsFrames());
    listener.disconnect();
    EXPECT_FALSE(engine.needsFrames());

    engine.touchProcessor().enqueue(0, TouchPhase::BEGAN, 2, 2);
    EXPECT_TRUE(engine.needsFrames());
    engine.advanceTime();  // the touch is down
    EXPECT_TRUE(engine.needsFrames());
    engine.touchProcessor().enqueue(0, TouchPhase::ENDED, 2, 2);
    engine.advanceTime();
    EXPECT_FALSE(engine.needsFrames());

    const auto ticker = timeline.frameClock().addTicker([](double) {});
    EXPECT_TRUE(engine.needsFrames());
    timeline.frameClock().removeTicker(ticker);
    EXPECT_FALSE(engine.needsFrames());
}

// A frame animation keeps the loop awake while it plays, and only then: a stopped or finished
// one on screen (the game screen always holds one) lets it sleep.
TEST(DisplayEngineIdleTest, AMovieClipNeedsFramesOnlyWhilePlaying) {
    runtime::Timeline timeline;
    DisplayEngine engine(48, 32, timeline);
    const auto frame = Texture::solid(2, 2, 0xFFFFFFFF);
    auto clip =
        std::make_shared<MovieClip>(std::vector<std::shared_ptr<Texture>>{frame, frame}, 10.0);
    engine.stage()->addChild(clip);
    engine.start();
    EXPECT_TRUE(engine.needsFrames()) << "a new clip plays";
    clip->stop();
    EXPECT_FALSE(engine.needsFrames());
    clip->play();
    clip->play();  // a second play adds no second listener
    EXPECT_TRUE(engine.needsFrames());
    clip->pause();
    EXPECT_FALSE(engine.needsFrames());

    // A clip that is not looping stops on its last frame, and with it the frames it needs;
    // played again, it advances again.
    clip->setLoop(false);
    clip->play();
    int completes = 0;
    auto onComplete = clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; });
    for (int i = 0; i < 30 && clip->isPlaying(); ++i) {
        timeline.frame(50);
        engine.advanceTime();
    }
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_FALSE(engine.needsFrames());
    clip->setCurrentFrame(0);
    clip->play();
    for (int i = 0; i < 4; ++i) {
        timeline.frame(50);
        engine.advanceTime();
    }
    EXPECT_EQ(clip->currentFrame(), 1);
}

}  // namespace
}  // namespace display
