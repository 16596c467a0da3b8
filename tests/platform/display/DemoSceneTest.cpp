// A small scene of everything the engine draws, rendered headless to demo-scene.png in the
// working directory (the build folder under CTest): pictures and tints, a nine-slice panel,
// text in a system font and in a bitmap font, a tween caught half way and a paged list with
// its page indicator.
#include <gtest/gtest.h>

#include <numbers>

#include "platform/controls/List.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Juggler.h"
#include "platform/display/OffscreenCanvas.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/display/TweenProperties.h"
#include "platform/runtime/Timeline.h"
#include "support/GeneratedFont.h"
#include "support/PlatformState.h"

namespace display {
namespace {

// Makes a tile with a pale border of 8 pixels round a face in the given 0xRRGGBB colour. At 2
// pixels per unit the 60 x 76 picture measures 30 x 38 units.
std::shared_ptr<Texture> tileTexture(std::uint32_t face) {
    auto source = TextureSource::solid(60, 76, 0xF4EEDCFF);
    SDL_Surface* s = source->surface();
    SDL_Rect inner{8, 8, 44, 60};
    // Painting goes straight onto the source's surface and is done before the texture is made and
    // first drawn.
    SDL_FillRect(s, &inner,
                 SDL_MapRGBA(s->format, face >> 16, (face >> 8) & 0xFF, face & 0xFF, 255));
    return std::make_shared<Texture>(source, 2.0);
}

// Shows one number of the list on a coloured tile. The factory makes it blank, and setData fills
// in the text later.
class NumberRenderer : public controls::ListItemRenderer {
public:
    NumberRenderer() {
        // The background goes in first because later children are drawn over earlier ones.
        addChild(std::make_shared<Quad>(66, 56, 0x2E6B8F));
        label = std::make_shared<TextField>(66, 56, "", "demoFont", 24, 0xFFFFFF);
        addChild(label);
    }
    void setData(const std::any& data) override {
        ListItemRenderer::setData(data);
        // The list items must hold exactly an int: any_cast throws std::bad_any_cast for another
        // type or an empty value.
        label->setText(std::to_string(std::any_cast<int>(data)));
    }
    std::shared_ptr<TextField> label;
};

TEST(DemoSceneTest, EverythingTheEngineDrawsInOnePicture) {
    testsupport::PlatformState::resetTimeline();
    // The name has to be registered before text fields ask for it, and it is taken out again at
    // the end so that later tests do not find it.
    TextField::registerBitmapFont(testsupport::makeBitmapFont("0123456789"), "demoFont");
    // At 2 pixels per unit this canvas matches the 568 x 320 stage exactly.
    OffscreenCanvas canvas(1136, 640);
    Painter painter(canvas.renderer(), 2.0);
    DisplayEngine engine(568, 320);
    auto stage = engine.stage();
    stage->setColor(0x164A3A);

    auto title = std::make_shared<TextField>(568, 30, "Display engine demo", "Helvetica", 18,
                                             0xFFFFFF, true);
    stage->addChild(title);

    // Tiles: plain, selected, highlighted, greyed, and a rotated one.
    const std::uint32_t faces[5] = {0xC0392B, 0x2980B9, 0x27AE60, 0x8E44AD, 0xD35400};
    for (int i = 0; i < 5; ++i) {
        auto tile = std::make_shared<Image>(tileTexture(faces[i]));
        tile->setPosition(20 + i * 40, 40);
        if (i == 1) tile->setColor(0x22EA53);
        if (i == 2) tile->setColor(0x999999);
        if (i == 3) tile->setFilter(ColorMatrixFilter::desaturate());
        if (i == 4) {
            // The pivot is the middle of the 30 x 38 tile, so it turns about its centre. The
            // position names where the pivot lands, and adding the same 15 and 19 keeps the tile
            // in its slot of the row.
            tile->setPivotX(15);
            tile->setPivotY(19);
            tile->setPosition(20 + i * 40 + 15, 40 + 19);
            tile->setRotation(std::numbers::pi / 8);
        }
        stage->addChild(tile);
    }

    auto score = std::make_shared<TextField>(150, 35, "12345", "demoFont", 28, 0xFFD24A);
    score->setHAlign("right");
    // The field ends at 408 + 150 = 558, and with right alignment the digits stop about 10 units
    // short of the stage edge.
    score->setPosition(568 - 160, 36);
    stage->addChild(score);

    // A tween from x 20 to x 220 over 1 s, caught at 0.5 s (quadratic ease-out: 75%).
    auto ghostStart = std::make_shared<Quad>(20, 20, 0xFFFFFF);
    ghostStart->setPosition(20, 100);
    ghostStart->setAlpha(0.25);
    auto ghostEnd = std::make_shared<Quad>(20, 20, 0xFFFFFF);
    ghostEnd->setPosition(220, 100);
    ghostEnd->setAlpha(0.25);
    auto mover = std::make_shared<Quad>(20, 20, 0xF1C40F);
    mover->setPosition(20, 100);
    // The mover is added last, so it would cover the faint start and end marks where they overlap.
    for (auto q : {ghostStart, ghostEnd, mover}) stage->addChild(q);
    juggler().to(mover, 1.0, {{TweenProperties::x(mover), 220}});

    auto panelSource = TextureSource::solid(60, 60, 0x0B2E24FF);
    SDL_Rect centre{10, 10, 40, 40};
    SDL_FillRect(panelSource->surface(), &centre,
                 SDL_MapRGBA(panelSource->surface()->format, 0x1F, 0x5F, 0x4B, 0xFF));
    // The grid is in units: the lighter centre from pixel 10 to 50 becomes 5 to 25. Stretching the
    // panel then leaves its 5-unit border as thick as before.
    auto panel = std::make_shared<controls::Scale9Image>(std::make_shared<Texture>(panelSource),
                                                         Rectangle{5, 5, 20, 20});
    panel->setSize(548, 185);
    panel->setPosition(10, 130);
    stage->addChild(panel);

    auto list = std::make_shared<controls::List>(568, 160);
    // The paddings leave 478 x 130 units. At most 7 columns and 2 rows of 66 x 56 tiles fit, 14 a
    // page, so 30 items need at least three pages.
    controls::TiledRowsLayout layout;
    layout.paddingLeft = 50;
    layout.paddingRight = 40;
    layout.paddingTop = 10;
    layout.paddingBottom = 20;
    list->setLayout(layout);
    list->setItemRendererFactory([] { return std::make_shared<NumberRenderer>(); });
    std::vector<std::any> items;
    for (int i = 1; i <= 30; ++i) items.emplace_back(i);
    list->setDataProvider(items);
    list->setY(135);
    stage->addChild(list);
    auto dots = std::make_shared<controls::PageIndicator>();
    dots->setNormalSymbolFactory([] { return std::make_shared<Quad>(8, 8, 0x6D8F84); });
    dots->setSelectedSymbolFactory([] { return std::make_shared<Quad>(8, 8, 0xFFFFFF); });
    dots->setGap(3);
    dots->setPadding(6);
    dots->setSize(568, 20);
    dots->setY(292);
    // The count is copied once, so this has to come after the list has its layout, factory and
    // items.
    dots->setPageCount(list->horizontalPageCount());
    stage->addChild(dots);

    // Time moves before the engine draws; the other way round the picture would show the tween at
    // its start.
    runtime::Timeline::instance().frame(500);
    engine.nextFrame(&painter);
    // Three quarters of the 200-unit way from x 20 gives 20 + 150 = 170.
    EXPECT_NEAR(mover->x(), 170, 1e-9);
    EXPECT_EQ(list->horizontalPageCount(), 3);
    ASSERT_TRUE(canvas.savePng("demo-scene.png"));

    // Takes a point in units, doubles it to canvas pixels and drops the alpha byte, so colours
    // compare as 0xRRGGBB.
    auto rgb = [&](double ux, double uy) { return canvas.pixel(int(ux * 2), int(uy * 2)) >> 8; };
    // The mover now covers x 170 to 190 and y 100 to 120, so this samples its middle. The next
    // check samples the middle of the plain first tile.
    EXPECT_EQ(rgb(180, 110), 0xF1C40Fu);  // the tween half way
    EXPECT_EQ(rgb(20 + 15, 40 + 19), 0xC0392Bu);
    testsupport::PlatformState::unregisterBitmapFont("demoFont");
}

}  // namespace
}  // namespace display
