/*
 * Checks which mouse cursor the desktop input reports while the pointer rests on, presses or
 * leaves an object on the stage. A test puts an object at a fixed spot with place(), feeds made-up
 * SDL mouse events through send(), and reads input.cursor(); the last test asks
 * display::pointerCursorAt directly, in stage units. The engine and the input live in the fixture,
 * so their state carries over from one step of a test to the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "lib/custom/CompositeButton.h"
#include "platform/controls/Button.h"
#include "platform/display/Button.h"
#include "platform/display/DesktopInput.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/PointerCursor.h"
#include "platform/display/Texture.h"
#include "support/Widgets.h"

namespace {

using display::PointerCursor;

/// A 480 x 320 stage in a 960 x 640 window (2 pixels per unit) with one button at (100, 100),
/// 100 x 50 units; the pointer is moved in window pixels through the desktop's input.
class PointerCursorTest : public ::testing::Test {
protected:
    // Used both to build the input and to scale the events, so the two conversions cancel out: 960
    // / 480 = 640 / 320 = 2.
    static constexpr double kPpu = 2;

    // An object of solid()'s size ends up covering stage x 100..200 and y 100..150, which the
    // probe points below rely on.
    void place(std::shared_ptr<display::DisplayObject> button) {
        button->setPosition(100, 100);
        engine.stage()->addChild(button);
    }
    // Takes stage units and sends window pixels: (150, 125) goes out as (300, 250). The cast drops
    // any fraction of a pixel.
    void send(Uint32 type, double stageX, double stageY) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the member that gets filled has to be the one its type selects.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<int>(stageX * kPpu);
            e.motion.y = static_cast<int>(stageY * kPpu);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = static_cast<int>(stageX * kPpu);
            e.button.y = static_cast<int>(stageY * kPpu);
        }
        input.handle(e);
    }
    PointerCursor hoverAt(double stageX, double stageY) {
        send(SDL_MOUSEMOTION, stageX, stageY);
        return input.cursor();
    }
    // Static so that the table's lambdas, which capture nothing, can call it.
    static std::shared_ptr<display::Texture> solid() {
        return display::Texture::solid(200, 100, 0xFF3366CC);  // 100 x 50 units
    }

    // Declared before the input, which is constructed from it: members are initialised in
    // declaration order.
    display::DisplayEngine engine{480, 320};
    display::DesktopInput input{engine, kPpu, 960, 640};
};

TEST_F(PointerCursorTest, TheHandShowsOverAnEnabledButtonThatAsksForIt) {
    struct Case {
        const char* what;
        // A factory rather than a finished object, so each row's widget is built only when its
        // turn comes.
        std::function<std::shared_ptr<display::DisplayObject>()> make;
        PointerCursor over;
    };
    const Case cases[] = {
        {"composite button", [] { return std::make_shared<CompositeButton>(solid(), solid()); },
         PointerCursor::Hand},
        {"disabled composite button",
         [] {
             auto b = std::make_shared<CompositeButton>(solid(), solid());
             b->setEnabled(false);
             return b;
         },
         PointerCursor::Arrow},
        {"composite button without the hand",
         [] {
             auto b = std::make_shared<CompositeButton>(solid(), solid());
             testsupport::Widgets::setUseHandCursor(*b, false);
             return b;
         },
         PointerCursor::Arrow},
        {"push button", [] { return std::make_shared<display::Button>(solid()); },
         PointerCursor::Hand},
        {"disabled push button",
         [] {
             auto b = std::make_shared<display::Button>(solid());
             b->setEnabled(false);
             return b;
         },
         PointerCursor::Arrow},
        {"kit button",
         [] {
             auto b = std::make_shared<controls::Button>();
             b->setDefaultSkin(std::make_shared<display::Image>(solid()));
             return b;
         },
         PointerCursor::Hand},
        {"untouchable push button",
         [] {
             auto b = std::make_shared<display::Button>(solid());
             // The button stays enabled here; being untouchable is enough by itself to lose the
             // hand.
             b->setTouchable(false);
             return b;
         },
         PointerCursor::Arrow},
        {"picture", [] { return std::make_shared<display::Image>(solid()); }, PointerCursor::Arrow},
    };
    for (const Case& c : cases) {
        // All rows use the same spot. If the kit button were left behind, it would lie under the
        // untouchable button of the next row and could answer with its own hand.
        engine.stage()->removeChildren();
        auto object = c.make();
        place(object);
        EXPECT_EQ(hoverAt(150, 125), c.over) << c.what;
        // Leaving the object has to bring the arrow back, so a hand left over from the line above
        // fails here.
        EXPECT_EQ(hoverAt(20, 20), PointerCursor::Arrow) << c.what << ": beside it";
    }
}

TEST_F(PointerCursorTest, APressKeepsItsCursorUntilReleased) {
    place(std::make_shared<CompositeButton>(solid(), solid()));
    ASSERT_EQ(hoverAt(150, 125), PointerCursor::Hand);
    send(SDL_MOUSEBUTTONDOWN, 150, 125);
    EXPECT_EQ(hoverAt(300, 300), PointerCursor::Hand) << "the press still concerns the button";
    send(SDL_MOUSEBUTTONUP, 300, 300);
    // No motion follows the release, so the release itself has to renew the cursor for the point
    // it happened at.
    EXPECT_EQ(input.cursor(), PointerCursor::Arrow);
}

TEST_F(PointerCursorTest, AButtonInsideAContainerIsFoundThroughItsParts) {
    auto button = std::make_shared<CompositeButton>(solid(), solid());
    auto panel = std::make_shared<display::Sprite>();
    panel->addChild(button);
    place(panel);
    // The hit lands on the button's picture; the button is one of its parents.
    EXPECT_EQ(display::pointerCursorAt(*engine.stage(), 150, 125), PointerCursor::Hand);
    // The panel has the same origin as the button, whose right edge is at x = 200, so 250 misses
    // both.
    EXPECT_EQ(display::pointerCursorAt(*engine.stage(), 250, 125), PointerCursor::Arrow);
}

}  // namespace
