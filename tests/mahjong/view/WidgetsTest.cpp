#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/view/ViewFixture.h"
#include "mahjong/view/widgets/BasicRedButton.h"
#include "mahjong/view/widgets/CompositeButton.h"
#include "mahjong/view/widgets/OptionHandler.h"

namespace {

using display::Point;

class CompositeButtonTest : public testsupport::ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        button = std::make_shared<CompositeButton>(display::Texture::solid(200, 100, 0xFF0000FF),
                                                   display::Texture::solid(40, 20, 0xFFFFFFFF));
        button->setPosition(100, 100);  // stage 100..200 x 100..150
        stage->addChild(button);
        button->addEventListener(display::Event::TRIGGERED, [this](display::Event& e) {
            ++triggered;
            bubbles = e.bubbles();
        });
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
    const std::vector<Case> cases = {
        {"60 beyond, back on, released", {{150, 120}, {260, 120}, {150, 120}, {150, 120}}, 0},
        {"40 beyond, released there", {{150, 120}, {240, 120}, {240, 120}}, 1},
        {"40 above, released there", {{150, 120}, {150, 60}, {150, 60}}, 1},
        {"60 left, released there", {{150, 120}, {40, 120}, {40, 120}}, 0},
    };
    for (const auto& c : cases) {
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
    button->setEnabled(true);
    touches.enqueue(0, display::TouchPhase::ENDED, 150, 120);
    touches.advance();
    EXPECT_EQ(triggered, 0);
}

class OptionHandlerTest : public testsupport::ViewFixture {
protected:
    std::shared_ptr<OptionHandler> placed(bool isOn) {
        auto option = std::make_shared<OptionHandler>(isOn);
        option->setPosition(200, 100);  // stage 200..251 x 100..128
        stage->addChild(option);
        return option;
    }
};

TEST_F(OptionHandlerTest, TheConstructorShowsTheStateAtOnce) {
    auto on = std::make_shared<OptionHandler>(true);
    EXPECT_TRUE(on->isOn());
    EXPECT_DOUBLE_EQ(on->handle()->x(), 46 - 20);
    EXPECT_DOUBLE_EQ(on->offBackground()->alpha(), 0);
    EXPECT_DOUBLE_EQ(on->onBackground()->alpha(), 0.999);
    EXPECT_DOUBLE_EQ(on->onBackground()->x(), 5);
    EXPECT_DOUBLE_EQ(on->offBackground()->y(), 3);

    auto off = std::make_shared<OptionHandler>(false);
    EXPECT_FALSE(off->isOn());
    EXPECT_DOUBLE_EQ(off->handle()->x(), 0);
    EXPECT_DOUBLE_EQ(off->onBackground()->alpha(), 0);
    EXPECT_DOUBLE_EQ(off->offBackground()->alpha(), 0.999);
    // Drawing order from the bottom: on, off, handle.
    EXPECT_EQ(off->getChildAt(0), off->onBackground());
    EXPECT_EQ(off->getChildAt(1), off->offBackground());
    EXPECT_EQ(off->getChildAt(2), off->handle());
}

TEST_F(OptionHandlerTest, ATapTriggersWhileTheOldStateStillReadsThenToggles) {
    auto option = placed(true);
    std::vector<bool> seen;
    bool bubbled = false;
    option->addEventListener(display::Event::TRIGGERED,
                             [&](display::Event&) { seen.push_back(option->isOn()); });
    stage->addEventListener(display::Event::TRIGGERED, [&](display::Event&) { bubbled = true; });
    gesture({{220, 110}, {220, 110}});
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(option->isOn());
    EXPECT_FALSE(bubbled);
}

TEST_F(OptionHandlerTest, ATouchLiftedFarAwayStillFlipsIt) {
    auto option = placed(false);
    int triggered = 0;
    option->addEventListener(display::Event::TRIGGERED, [&](display::Event&) { ++triggered; });
    gesture({{220, 110}, {500, 300}, {560, 310}});
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(option->isOn());
    // A touch that began elsewhere and ends on the switch does nothing.
    gesture({{20, 20}, {220, 110}});
    EXPECT_EQ(triggered, 1);
    EXPECT_TRUE(option->isOn());
}

TEST_F(OptionHandlerTest, ChangesAnimateOverThreeTenthsOfASecond) {
    auto option = placed(false);
    option->setIsOn(true);
    runFor(0.15);
    EXPECT_GT(option->handle()->x(), 0);
    EXPECT_LT(option->handle()->x(), 26);
    runFor(0.15);
    EXPECT_DOUBLE_EQ(option->handle()->x(), 26);
    EXPECT_DOUBLE_EQ(option->onBackground()->alpha(), 1);
    EXPECT_DOUBLE_EQ(option->offBackground()->alpha(), 0);

    option->setIsOn(false);
    runFor(0.3);
    EXPECT_DOUBLE_EQ(option->handle()->x(), 0);
    EXPECT_DOUBLE_EQ(option->offBackground()->alpha(), 1);
    EXPECT_DOUBLE_EQ(option->onBackground()->alpha(), 1);  // covered by the off background
}

TEST_F(OptionHandlerTest, WritingTheSameStateAnimatesAgainFromWhereThePicturesAre) {
    auto option = placed(true);
    option->handle()->setX(3);
    option->setIsOn(true);
    runFor(0.3);
    EXPECT_DOUBLE_EQ(option->handle()->x(), 26);
    EXPECT_DOUBLE_EQ(option->onBackground()->alpha(), 1);
}

TEST_F(OptionHandlerTest, ANewWriteMidwayStartsFromThere) {
    auto option = placed(false);
    option->setIsOn(true);
    runFor(0.1);
    const double midway = option->handle()->x();
    option->toggle();
    EXPECT_FALSE(option->isOn());
    runFor(0.05);
    EXPECT_LT(option->handle()->x(), midway);
    runFor(0.3);
    EXPECT_DOUBLE_EQ(option->handle()->x(), 0);
}

using BasicRedButtonTest = testsupport::ViewFixture;

TEST_F(BasicRedButtonTest, MeasuresAsItsSkinAndTriggersWhenTapped) {
    auto plain = std::make_shared<BasicRedButton>();
    EXPECT_DOUBLE_EQ(plain->width(), 46);
    EXPECT_DOUBLE_EQ(plain->height(), 46);

    auto withIcon = std::make_shared<BasicRedButton>("Inicial_Bt_Configs");
    EXPECT_DOUBLE_EQ(withIcon->width(), 46);
    withIcon->setPosition(300, 200);
    stage->addChild(withIcon);
    int triggered = 0;
    withIcon->addEventListener(display::Event::TRIGGERED, [&](display::Event&) { ++triggered; });
    gesture({{323, 223}, {323, 223}});
    EXPECT_EQ(triggered, 1);
}

}  // namespace
