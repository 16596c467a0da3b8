/*
 * Tests a page indicator, a skinned button and a nine-piece image by their geometry, visible state
 * and events. The two interactive widgets are put on an engine's stage and touched through its
 * queue, with a frame run after each queued touch so that it takes effect. The image needs no
 * engine: it is sized and its pieces are compared directly.
 */
#include <gtest/gtest.h>

#include "platform/controls/Button.h"
#include "platform/controls/PageIndicator.h"
#include "platform/controls/Scale9Image.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchPhase.h"
#include "platform/runtime/Timeline.h"
#include "support/PlatformState.h"

namespace controls {
namespace {

using display::TouchPhase;

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::PlatformState::resetTimeline(); }
    void tap(double x, double y) {
        engine.touchProcessor().enqueue(0, TouchPhase::BEGAN, x, y);
        frame();
        engine.touchProcessor().enqueue(0, TouchPhase::ENDED, x, y);
        frame();
    }
    void frame() {
        runtime::Timeline::instance().frame(20);
        engine.advanceTime();
    }
    display::DisplayEngine engine{568, 320};
};

TEST_F(WidgetsTest, PageIndicatorLaysOutAndStepsOnTaps) {
    auto dots = std::make_shared<PageIndicator>();
    dots->setNormalSymbolFactory([] { return std::make_shared<display::Quad>(8, 8, 0x888888); });
    dots->setSelectedSymbolFactory([] { return std::make_shared<display::Quad>(8, 8, 0xFFFFFF); });
    dots->setGap(3);
    dots->setPadding(6);
    dots->setPageCount(4);
    // Four dots of 8 and three gaps of 3 make 32 + 9 = 41, plus 6 of padding on both sides.
    EXPECT_EQ(dots->getBounds(dots.get()), (display::Rectangle{0, 0, 12 + 41, 20}));
    dots->setSize(200, 60);
    ASSERT_EQ(dots->symbols().size(), 4u);
    // With a size set, the row is centred in what the padding leaves: it starts at 79.5, and the
    // next dot follows 8 + 3 units on.
    EXPECT_EQ(dots->symbols()[0]->x(), 6 + (188 - 41) / 2.0);
    EXPECT_EQ(dots->symbols()[1]->x(), dots->symbols()[0]->x() + 11);
    EXPECT_EQ(dots->symbols()[0]->y(), 26);
    EXPECT_EQ(static_cast<display::Quad&>(*dots->symbols()[0]).color(), 0xFFFFFFu);

    engine.stage()->addChild(dots);
    std::vector<int> changes;
    dots->addEventListener(events::Event::CHANGE,
                           [&](events::Event&) { changes.push_back(dots->selectedIndex()); })
        .release();
    // A tap moves the selection by one step whatever its distance: 150 is past the last dot, which
    // ends at 120.5, yet index 0 goes to 1.
    tap(150, 30);  // right of the selected dot
    tap(150, 30);
    tap(10, 30);                // left of it
    dots->setSelectedIndex(9);  // clamped to the last
    dots->setPageCount(2);      // the selection follows
    // The 3 comes from clamping 9, and the final 1 from cutting the count to 2 while index 3 was
    // selected, a forced change that is announced as well.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 3, 1}));
    tap(190, 30);
    tap(190, 30);  // already last: no change
    EXPECT_EQ(changes.back(), 1);
    EXPECT_EQ(changes.size(), 5u);
}

TEST_F(WidgetsTest, SkinnedButtonShowsItsPressedSkinAndTriggers) {
    auto button = std::make_shared<Button>();
    auto up = std::make_shared<display::Quad>(80, 30);
    auto down = std::make_shared<display::Quad>(80, 30);
    button->setDefaultSkin(up);
    button->setDownSkin(down);
    button->setDefaultIcon(std::make_shared<display::Quad>(10, 10));
    button->setPosition(100, 100);
    engine.stage()->addChild(button);
    EXPECT_EQ(button->width(), 80);
    EXPECT_FALSE(down->visible());
    // (80 - 10) / 2 = 35. The icon is at index 2 because the two skins are children as well.
    EXPECT_EQ(button->getChildAt(2)->x(), 35);  // the icon, centred without a label
    int triggered = 0;
    // Listening on the stage and not on the button also checks that the event bubbles up.
    engine.stage()
        ->addEventListener(events::Event::TRIGGERED, [&](events::Event&) { ++triggered; })
        .release();
    engine.touchProcessor().enqueue(0, TouchPhase::BEGAN, 110, 110);
    frame();
    EXPECT_TRUE(down->visible());
    EXPECT_FALSE(up->visible());
    engine.touchProcessor().enqueue(0, TouchPhase::ENDED, 110, 110);
    frame();
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(up->visible());
    button->setEnabled(false);
    tap(110, 110);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(button->alpha(), 0.5);
}

TEST(Scale9ImageTest, CornersKeepTheirSize) {
    // A 30 x 30 unit texture whose centre third stretches.
    Scale9Image image(display::Texture::solid(60, 60, 0xFFFFFFFF), {10, 10, 10, 10});
    image.setSize(100, 40);
    const auto pieces = image.pieces();
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0].box, (display::Rectangle{0, 0, 10, 10}));
    // The texture has 2 pixels to a unit, so a 10-unit corner reads 20 x 20 pixels. Piece 4 is the
    // centre and gets what the corners leave: 100 - 20 by 40 - 20.
    EXPECT_EQ(pieces[0].regionPx, (display::Rectangle{0, 0, 20, 20}));
    EXPECT_EQ(pieces[4].box, (display::Rectangle{10, 10, 80, 20}));
    EXPECT_EQ(pieces[8].box, (display::Rectangle{90, 30, 10, 10}));
    EXPECT_EQ(pieces[8].regionPx, (display::Rectangle{40, 40, 20, 20}));
    image.setSize(10, 40);  // narrower than both corners: they share the width
    // The two corners want 20 units and have 10, so they get 5 each and do not overlap.
    EXPECT_EQ(image.pieces()[0].box.width, 5);
    EXPECT_EQ(image.getBounds(&image).width, 10);
}

}  // namespace
}  // namespace controls
