/*
 * Checks the layout, press feedback, drag cancelling and disabling of a button built from two
 * textures. Touches are queued with enqueue and take effect on the next advance, so each step of a
 * press is an enqueue and advance pair; gesture runs a whole path. The TRIGGERED listener of the
 * fixture counts activations, which most tests compare with the state of the button.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lib/custom/CompositeButton.h"
#include "mahjong/view/ViewFixture.h"

namespace {

using display::Point;

class CompositeButtonTest : public testsupport::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The textures measure half their given size in stage units: the background is 100 x 50
        // and the foreground 20 x 10.
        button = std::make_shared<CompositeButton>(display::Texture::solid(200, 100, 0xFF0000FF),
                                                   display::Texture::solid(40, 20, 0xFFFFFFFF));
        button->setPosition(100, 100);  // stage 100..200 x 100..150
        stage->addChild(button);
        // Releasing the returned handle keeps the listener attached after this statement ends.
        button
            ->addEventListener(events::Event::TRIGGERED,
                               [this](events::Event& e) {
                                   ++triggered;
                                   bubbles = e.bubbles();
                               })
            .release();
    }
    std::shared_ptr<CompositeButton> button;
    int triggered = 0;
    bool bubbles = false;
};

TEST_F(CompositeButtonTest, TheForegroundStandsInThePartRightOfAndBelowTheMargins) {
    struct Case {
        double mx, my;
        Point expected;
    };
    // Margins are fractions of the background, and the expected point is the top left corner of
    // the foreground. For 0.5 and 0.2 the free part starts at x 50, y 10, so its centre is (75,
    // 30); taking off half of 20 x 10 gives (65, 25). At 1 and 1 no room is left, and the
    // foreground is centred on the bottom right corner.
    const std::vector<Case> cases = {
        {0, 0, {40, 20}},      // centred on the 100 x 50 background
        {0.5, 0.2, {65, 25}},  // centred in x 50..100, y 10..50
        {-1, 2, {40, 45}},     // clamped: as 0 and 1
        {1, 1, {90, 45}},
    };
    EXPECT_DOUBLE_EQ(button->width(), 100);  // callers size the button by its pictures
    EXPECT_DOUBLE_EQ(button->height(), 50);
    for (const auto& c : cases) {
        CompositeButton b(display::Texture::solid(200, 100, 0xFF0000FF),
                          display::Texture::solid(40, 20, 0xFFFFFFFF), c.mx, c.my);
        EXPECT_DOUBLE_EQ(b.foreground()->x(), c.expected.x) << c.mx << "," << c.my;
        EXPECT_DOUBLE_EQ(b.foreground()->y(), c.expected.y) << c.mx << "," << c.my;
        // A new button's parts stand just below full alpha; only enabling it again brings the
        // contents to exactly 1, as the test on disabling expects.
        EXPECT_DOUBLE_EQ(b.contents()->alpha(), 0.999);
        EXPECT_DOUBLE_EQ(b.background()->alpha(), 0.999);
        EXPECT_DOUBLE_EQ(b.foreground()->alpha(), 0.999);
    }
}

TEST_F(CompositeButtonTest, APressShrinksTheContentsInPlaceAndAReleaseTriggersOnce) {
    touches.enqueue(0, display::TouchPhase::BEGAN, 150, 120);
    touches.advance();
    EXPECT_TRUE(button->isDown());
    EXPECT_DOUBLE_EQ(button->contents()->scaleX(), 0.95);
    // Scaling to 0.95 frees 0.05 of each side. Half of that goes before the contents, 2.5 units in
    // x and 1.25 in y, which keeps their centre in place.
    EXPECT_NEAR(button->contents()->x(), 0.025 * 100, 1e-9);
    EXPECT_NEAR(button->contents()->y(), 0.025 * 50, 1e-9);
    touches.enqueue(0, display::TouchPhase::ENDED, 150, 120);
    touches.advance();
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(bubbles);
    EXPECT_FALSE(button->isDown());
    EXPECT_DOUBLE_EQ(button->contents()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(button->contents()->x(), 0);
}

TEST_F(CompositeButtonTest, DraggingBeyondFiftyUnitsCancelsThePressForGood) {
    // The right edge of the button stands at x 200 on the stage.
    struct Case {
        const char* what;
        std::vector<Point> path;
        int triggered;
    };
    // The button covers x 100..200 and y 100..150, so x 260 is 60 beyond the right edge, y 60 is
    // 40 above the top and x 40 is 60 left of it. The first path ends back on the button and still
    // must not trigger, because the cancelled press does not revive.
    const std::vector<Case> cases = {
        {"60 beyond, back on, released", {{150, 120}, {260, 120}, {150, 120}, {150, 120}}, 0},
        {"40 beyond, released there", {{150, 120}, {240, 120}, {240, 120}}, 1},
        {"40 above, released there", {{150, 120}, {150, 60}, {150, 60}}, 1},
        {"60 left, released there", {{150, 120}, {40, 120}, {40, 120}}, 0},
    };
    for (const auto& c : cases) {
        // One button serves all the paths, so the count starts again here, and the isDown check
        // below shows that no press leaks into the next path.
        triggered = 0;
        gesture(c.path);
        EXPECT_EQ(triggered, c.triggered) << c.what;
        EXPECT_FALSE(button->isDown()) << c.what;
    }
}

TEST_F(CompositeButtonTest, ADisabledButtonIgnoresTouchesAndShowsFullyWhenEnabledAgain) {
    button->setEnabled(false);
    EXPECT_DOUBLE_EQ(button->contents()->alpha(), 0.5);
    gesture({{150, 120}, {150, 120}});
    EXPECT_EQ(triggered, 0);
    EXPECT_FALSE(button->isDown());

    button->setEnabled(true);
    EXPECT_DOUBLE_EQ(button->contents()->alpha(), 1);
    gesture({{150, 120}, {150, 120}});
    EXPECT_EQ(triggered, 1);
}

TEST_F(CompositeButtonTest, DisablingDropsAPressUnderWay) {
    touches.enqueue(0, display::TouchPhase::BEGAN, 150, 120);
    touches.advance();
    button->setEnabled(false);
    EXPECT_FALSE(button->isDown());
    EXPECT_DOUBLE_EQ(button->contents()->scaleX(), 1);
    // Enabling comes before the finger lifts, so the release meets an enabled button. A count of 0
    // then proves that the press itself was dropped, not just that the release was ignored.
    button->setEnabled(true);
    touches.enqueue(0, display::TouchPhase::ENDED, 150, 120);
    touches.advance();
    EXPECT_EQ(triggered, 0);
}

}  // namespace
