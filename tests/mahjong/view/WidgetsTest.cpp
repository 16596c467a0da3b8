#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mahjong/view/ViewFixture.h"
#include "mahjong/view/widgets/BasicRedButton.h"
#include "mahjong/view/widgets/OptionHandler.h"

namespace {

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
    option
        ->addEventListener(events::Event::TRIGGERED,
                           [&](events::Event&) { seen.push_back(option->isOn()); })
        .release();
    stage->addEventListener(events::Event::TRIGGERED, [&](events::Event&) { bubbled = true; })
        .release();
    gesture({{220, 110}, {220, 110}});
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_FALSE(option->isOn());
    EXPECT_FALSE(bubbled);
}

TEST_F(OptionHandlerTest, ATouchLiftedFarAwayStillFlipsIt) {
    auto option = placed(false);
    int triggered = 0;
    option->addEventListener(events::Event::TRIGGERED, [&](events::Event&) { ++triggered; })
        .release();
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
    withIcon->addEventListener(events::Event::TRIGGERED, [&](events::Event&) { ++triggered; })
        .release();
    gesture({{323, 223}, {323, 223}});
    EXPECT_EQ(triggered, 1);
}

}  // namespace
