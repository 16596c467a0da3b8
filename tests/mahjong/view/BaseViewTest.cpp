/*
 * Exercises the static helpers that views are built with, from texture lookup to images, buttons
 * and nine-slice panels, and then the disposal of a whole view tree. The tests run on the shared
 * view fixture, whose stage of 568 x 320 units and registered pictures supply the numbers in the
 * centring checks. Some change state that outlives a call, such as the asset manager or the
 * remembered stage size, so the order of steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "mahjong/view/BaseView.h"
#include "mahjong/view/ViewFixture.h"
#include "platform/display/Quad.h"
#include "platform/display/StageSize.h"
#include "support/PlatformState.h"

namespace {

using BaseViewTest = testsupport::ViewFixture;

TEST_F(BaseViewTest, ANameTheRegistryLacksGivesNoTexture) {
    EXPECT_NE(BaseView::gameTexture("Inicial_Bt"), nullptr);
    EXPECT_EQ(BaseView::gameTexture("No_Such_Picture"), nullptr);
    // From here there is no manager at all, a different case from a manager that lacks the name.
    // The lookup has to answer null for both.
    GameAssets::assetManager().reset();
    EXPECT_EQ(BaseView::gameTexture("Inicial_Bt"), nullptr);
    auto blank = BaseView::gameImage("Inicial_Bt");  // still an image, drawing nothing
    EXPECT_EQ(blank->texture(), nullptr);
}

TEST_F(BaseViewTest, TheStageSizeReadFirstStaysForTheRun) {
    // A size read earlier would still be remembered, and the 480 set next would be ignored.
    testsupport::PlatformState::resetStageSize();
    display::StageSize::set(480, 320);
    EXPECT_DOUBLE_EQ(BaseView::currentStageWidth(), 480);
    display::StageSize::set(1024, 640);
    EXPECT_DOUBLE_EQ(BaseView::currentStageWidth(), 480);
    // Width and height are remembered separately. The width was read at 480 x 320 and stays 480,
    // while the height is first read after the change to 1024 x 640 and so becomes 640.
    EXPECT_DOUBLE_EQ(BaseView::currentStageHeight(), 640);  // each read the first time asked
    display::StageSize::set(100, 100);
    EXPECT_DOUBLE_EQ(BaseView::currentStageHeight(), 640);
}

TEST_F(BaseViewTest, ImagesStartAlmostOpaqueAtTheCornerOrCentred) {
    auto corner = BaseView::gameImage("Txt_TapToPlay");
    EXPECT_DOUBLE_EQ(corner->alpha(), 0.999);
    EXPECT_DOUBLE_EQ(corner->x(), 0);
    EXPECT_DOUBLE_EQ(corner->y(), 0);
    auto centred = BaseView::gameImage("Txt_TapToPlay", true);
    // The picture is 113 x 34, which puts its corner at 227.5, 143.
    EXPECT_DOUBLE_EQ(centred->x(), (568 - 113) / 2.0);
    EXPECT_DOUBLE_EQ(centred->y(), (320 - 34) / 2.0);
}

TEST_F(BaseViewTest, ASimpleButtonIsCentredOnRequestAndTriggersWhenTapped) {
    auto button = BaseView::simpleButton("Inicial_Bt", "Inicial_Bt_Configs", true);
    EXPECT_DOUBLE_EQ(button->x(), (568 - 46) / 2.0);
    EXPECT_DOUBLE_EQ(button->y(), (320 - 46) / 2.0);
    EXPECT_TRUE(button->text().empty());
    int pictures = 0;
    // A lambda held in an auto variable can't call itself by name, so the recursion goes through
    // std::function. The walk counts an image and stops there, and goes down into other
    // containers.
    std::function<void(const display::DisplayObjectContainer&)> visit =
        [&](const display::DisplayObjectContainer& node) {
            for (const auto& child : node.children()) {
                if (std::dynamic_pointer_cast<display::Image>(child)) {
                    ++pictures;
                    EXPECT_DOUBLE_EQ(child->alpha(), 0.999);
                } else if (auto inner =
                               std::dynamic_pointer_cast<display::DisplayObjectContainer>(child)) {
                    visit(*inner);
                }
            }
        };
    visit(*button);
    // Without this, a button holding no pictures would pass, since the alpha checks above would
    // never run.
    EXPECT_GT(pictures, 0);
    stage->addChild(button);
    int triggered = 0;
    button->addEventListener(events::Event::TRIGGERED, [&](events::Event&) { ++triggered; })
        .release();
    // The button's corner is at 261, 137 and its side is 46, so 284, 160 is its exact middle.
    // Pressing and releasing on the same point makes the gesture a tap.
    gesture({{284, 160}, {284, 160}});
    EXPECT_EQ(triggered, 1);
    EXPECT_DOUBLE_EQ(BaseView::simpleButton("Inicial_Bt")->x(), 0);
}

TEST_F(BaseViewTest, ANineSliceImageIsCutInThirdsOfTheTextureWidth) {
    auto panel = BaseView::scale9ImageDivideByThree("Txt_TapToPlay");  // 113 x 34
    const display::Rectangle& grid = panel->grid();
    EXPECT_DOUBLE_EQ(grid.x, 0.33 * 113);
    EXPECT_DOUBLE_EQ(grid.y, 0.33 * 113);
    EXPECT_DOUBLE_EQ(grid.width, 0.33 * 113);
    EXPECT_DOUBLE_EQ(grid.height, 0.33 * 113);
    EXPECT_DOUBLE_EQ(panel->alpha(), 0.999);
    // A missing picture has no width to divide, so the grid comes out empty and the call still
    // returns a panel.
    auto missing = BaseView::scale9ImageDivideByThree("No_Such_Picture");
    EXPECT_DOUBLE_EQ(missing->grid().width, 0);
}

TEST_F(BaseViewTest, DisposeTakesTheListenersOfTheWholeTreeAndEveryChild) {
    auto view = std::make_shared<BaseView>();
    auto group = std::make_shared<display::Sprite>();
    auto leaf = std::make_shared<display::Quad>(10, 10);
    group->addChild(leaf);
    view->addChild(group);
    view->addChild(std::make_shared<display::Quad>(5, 5));
    stage->addChild(view);
    int heard = 0;
    // The three nodes have different types, so the list names their common base. The local shared
    // pointers keep group and leaf alive once the view has dropped its children, which makes the
    // dispatches after dispose valid.
    for (auto* node :
         std::initializer_list<events::EventDispatcher*>{view.get(), group.get(), leaf.get()}) {
        node->addEventListener("ping", [&](events::Event&) { ++heard; }).release();
    }

    view->dispose();
    EXPECT_EQ(view->numChildren(), 0);
    EXPECT_TRUE(view->disposed());
    EXPECT_TRUE(group->disposed());
    EXPECT_TRUE(leaf->disposed());
    for (auto* node :
         std::initializer_list<events::EventDispatcher*>{view.get(), group.get(), leaf.get()}) {
        // Each node gets the event directly, so a listener left at any of the three levels would
        // raise the count.
        node->dispatchEventWith("ping");
    }
    EXPECT_EQ(heard, 0);
    view->dispose();  // a second time changes nothing
}

}  // namespace
