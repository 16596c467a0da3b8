/*
 * Renders small stages into an offscreen canvas and checks the resulting pixels or the number of
 * draw calls. A test makes a canvas, a Painter on that canvas's renderer and a DisplayEngine,
 * fills the engine's stage, and calls engine.render(painter) before reading anything back. Objects
 * are placed in stage units while pixels are read in canvas pixels, and the painter's scale links
 * the two: at 2.0, unit (5, 4) is pixel (10, 8).
 */
#include <gtest/gtest.h>

#include <numbers>

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "support/ImageCompare.h"
#include "support/PainterMode.h"

namespace display {
namespace {

// A two-colour 8x8 picture: red left half, blue right half, opaque.
std::shared_ptr<Texture> halves() {
    // The whole surface starts red, then columns 4 to 7 are painted blue.
    auto source = TextureSource::solid(8, 8, 0xFF0000FF);
    SDL_Rect right{4, 0, 4, 8};
    SDL_FillRect(source->surface(), &right, SDL_MapRGBA(source->surface()->format, 0, 0, 255, 255));
    // At 2 pixels per unit the picture measures 4 x 4 units, the size the positions and pivots
    // below count on.
    return std::make_shared<Texture>(source, 2.0);
}

// Drops the lowest byte, the alpha: 0xFFFF00FF becomes 0xFFFF00.
std::uint32_t rgb(std::uint32_t rgba) {
    return rgba >> 8;
}

TEST(RenderTest, SmallSceneMatchesItsReference) {
    OffscreenCanvas canvas(96, 64);
    Painter painter(canvas.renderer(), 2.0);
    DisplayEngine engine(48, 32);
    engine.stage()->setColor(0x203040);
    auto quad = std::make_shared<Quad>(10, 6, 0xFFFF00);
    quad->setPosition(2, 2);
    auto gradient = std::make_shared<Quad>(12, 8);
    gradient->setVertexColor(0, 0xFF0000);
    gradient->setVertexColor(1, 0x00FF00);
    gradient->setVertexColor(2, 0x0000FF);
    gradient->setVertexColor(3, 0xFFFFFF);
    gradient->setPosition(30, 2);
    auto group = std::make_shared<Sprite>();
    group->setPosition(24, 22);
    group->setRotation(std::numbers::pi / 4);
    group->setAlpha(0.5);
    auto image = std::make_shared<Image>(halves());
    image->setScale(2);
    // (2, 2) is the middle of the 4 x 4 unit picture, so the doubled picture turns about its own
    // centre, at the group's position (24, 22).
    image->setPivotX(2);
    image->setPivotY(2);
    group->addChild(image);
    auto tinted = std::make_shared<Image>(halves());
    // A tint multiplies channel by channel: 0xFF under 0x80 gives 0x80, hence 0x800000 and
    // 0x000080 in the checks below.
    tinted->setColor(0x808080);
    tinted->setPosition(4, 20);
    auto grey = std::make_shared<Image>(halves());
    grey->setFilter(ColorMatrixFilter::desaturate());
    grey->setPosition(38, 20);
    // The list type is spelled out because the pointers have different types and could not be
    // deduced. The order is also the order of the children on the stage.
    for (auto obj : std::initializer_list<DisplayObjectPtr>{quad, gradient, group, tinted, grey}) {
        engine.stage()->addChild(obj);
    }
    engine.render(painter);

    // Pixel (10, 8) is unit (5, 4), inside the quad's 2..12 x 2..8.
    EXPECT_EQ(rgb(canvas.pixel(10, 8)), 0xFFFF00u);
    // The tinted picture starts at unit (4, 20), so its red half fills pixel columns 8 to 11 and
    // its blue half 12 to 15.
    EXPECT_EQ(rgb(canvas.pixel(9, 42)), 0x800000u);   // tinted red half
    EXPECT_EQ(rgb(canvas.pixel(13, 42)), 0x000080u);  // tinted blue half
    const std::uint32_t g = canvas.pixel(78, 42);     // greyed red: r = g = b
    EXPECT_EQ(g >> 24, (g >> 16) & 0xFF);
    // The single pixels above touch neither the gradient nor the rotated half-transparent group;
    // this comparison covers those.
    EXPECT_EQ(testsupport::compareWithReference(canvas, testsupport::referenceDir() / "scene.png"),
              "");
}

// A portrait picture turned by -90 degrees to fill a landscape stage (the loading screen): its
// corners land a rounding error off the pixel grid, where SDL's software geometry read past the
// texture and crashed, and on the grid, where it drew the picture mirrored. The picture must
// fill the canvas with its top turned to the left.
TEST(RenderTest, TurnedFullStagePictureDrawsOnTheSoftwareRenderer) {
    OffscreenCanvas canvas(1136, 640);
    Painter painter(canvas.renderer(), 2.0);
    DisplayEngine engine(568, 320);
    auto source = TextureSource::solid(640, 1136, 0xFF0000FF);
    SDL_Rect bottom{0, 568, 640, 568};
    SDL_FillRect(source->surface(), &bottom,
                 SDL_MapRGBA(source->surface()->format, 0, 0, 255, 255));
    auto picture = std::make_shared<Image>(std::make_shared<Texture>(source, 2.0));
    picture->setAlpha(0.999);
    // 640 x 1136 pixels at 2 pixels per unit are 320 x 568 units: upright, the picture is as wide
    // as the stage is high.
    picture->setWidth(320);
    picture->setHeight(568);
    picture->setRotation(-std::numbers::pi / 2);
    // The turn takes a picture point (x, y) to (y, -x), which lies above the stage; moving it down
    // by 320 gives (y, 320 - x). The picture's top edge, y = 0, becomes the stage's left edge.
    picture->setY(320);
    engine.stage()->addChild(picture);
    engine.render(painter);
    // Allows each channel to be off by 2, since an alpha of 0.999 blends in a trace of what lies
    // behind the picture.
    auto near = [&](int x, int y, std::uint32_t want) {
        const std::uint32_t c = rgb(canvas.pixel(x, y));
        for (int shift : {0, 8, 16}) {
            if (std::abs(int((c >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 2) return false;
        }
        return true;
    };
    // The colours meet at pixel column 568. Besides corners, each list has one point near the
    // middle, 500 here and 640 below, so a mirrored picture fails.
    for (auto [x, y] : {std::pair{0, 0}, {0, 639}, {500, 320}}) {
        EXPECT_TRUE(near(x, y, 0xFF0000)) << x << "," << y;
    }
    for (auto [x, y] : {std::pair{1135, 0}, {1135, 639}, {640, 320}}) {
        EXPECT_TRUE(near(x, y, 0x0000FF)) << x << "," << y;
    }
}

TEST(RenderTest, OneAtlasDrawsInOneCall) {
    OffscreenCanvas canvas(64, 64);
    Painter painter(canvas.renderer(), 2.0);
    testsupport::PainterMode::setPrefersCopies(painter, false);  // batch as a GPU renderer does
    DisplayEngine engine(32, 32);
    auto texture = halves();
    for (int i = 0; i < 50; ++i) {
        auto img = std::make_shared<Image>(texture);
        // Eight to a row in steps of 4 units, the picture's own size. The last one, i = 49, sits
        // at (4, 24), still on the 32 x 32 stage.
        img->setPosition(i % 8 * 4, i / 8 * 4);
        engine.stage()->addChild(img);
    }
    engine.render(painter);
    EXPECT_EQ(painter.drawCalls(), 1);
    // The quad does not use the pictures' texture, so it splits the batch: 25 pictures, the quad,
    // 25 pictures make three calls.
    engine.stage()->addChildAt(std::make_shared<Quad>(4, 4), 25);
    engine.render(painter);
    // The count covers the latest render only; added up over both renders it would be 4.
    EXPECT_EQ(painter.drawCalls(), 3);
}

TEST(RenderTest, CopiesAndGeometryDrawTheSamePictures) {
    // Builds the same scene from scratch for either mode, so the way of drawing is the only thing
    // that can make the canvases differ.
    auto draw = [](bool copies, OffscreenCanvas& canvas) {
        Painter painter(canvas.renderer(), 2.0);
        testsupport::PainterMode::setPrefersCopies(painter, copies);
        DisplayEngine engine(24, 16);
        auto image = std::make_shared<Image>(halves());
        image->setColor(0x80FF80);
        // 4 units times 2.5 are 10 units or 20 pixels, so the picture ends at unit 12 and stays
        // clear of the quad at 16.
        image->setScale(2.5);
        image->setPosition(2, 2);
        engine.stage()->addChild(image);
        auto quad = std::make_shared<Quad>(5, 5, 0x00FFFF);
        quad->setPosition(16, 2);
        quad->setAlpha(0.5);
        engine.stage()->addChild(quad);
        engine.render(painter);
    };
    OffscreenCanvas copied(48, 32);
    OffscreenCanvas batched(48, 32);
    draw(true, copied);
    draw(false, batched);
    int differing = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 48; ++x) {
            const std::uint32_t a = copied.pixel(x, y);
            const std::uint32_t b = batched.pixel(x, y);
            for (int c = 0; c < 32; c += 8) {
                if (std::abs(int((a >> c) & 0xFF) - int((b >> c) & 0xFF)) > 8) {
                    ++differing;
                    // A pixel counts once, however many of its four channels are off.
                    break;
                }
            }
        }
    }
    // Copies scale linearly, triangles pick the nearest pixel: they differ along the edges
    // (the picture's two 20-pixel halves meet in one column, each quad has its border).
    EXPECT_LE(differing, 64);
}

TEST(RenderTest, HiddenAndTransparentObjectsDrawNothing) {
    OffscreenCanvas canvas(20, 20);
    Painter painter(canvas.renderer(), 1.0);
    DisplayEngine engine(20, 20);
    auto hidden = std::make_shared<Quad>(20, 20, 0xFFFFFF);
    hidden->setVisible(false);
    auto clear = std::make_shared<Quad>(20, 20, 0xFFFFFF);
    clear->setAlpha(0);
    engine.stage()->addChild(hidden);
    engine.stage()->addChild(clear);
    engine.render(painter);
    // Both quads would cover the entire canvas. Zero calls shows they are skipped before drawing,
    // not drawn without effect.
    EXPECT_EQ(painter.drawCalls(), 0);
    EXPECT_EQ(rgb(canvas.pixel(10, 10)), 0u);
}

TEST(RenderTest, ClipRectCutsTheSubtree) {
    OffscreenCanvas canvas(20, 20);
    Painter painter(canvas.renderer(), 1.0);
    DisplayEngine engine(20, 20);
    auto box = std::make_shared<Sprite>();
    box->setPosition(5, 5);
    // The rectangle is in the box's own coordinates, so on the stage it spans 5..10 both ways. The
    // quad reaches on to 25, which makes (12, 12) a point that only the clipping keeps black.
    box->setClipRect(Rectangle{0, 0, 5, 5});
    box->addChild(std::make_shared<Quad>(20, 20, 0xFFFFFF));
    engine.stage()->addChild(box);
    engine.render(painter);
    EXPECT_EQ(rgb(canvas.pixel(7, 7)), 0xFFFFFFu);
    EXPECT_EQ(rgb(canvas.pixel(12, 12)), 0u);
}

}  // namespace
}  // namespace display
