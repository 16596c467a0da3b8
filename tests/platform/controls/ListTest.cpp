/*
 * Drives a paged list of 165 items through layout, scrolling, touch and disposal on a display
 * engine. The fixture builds the list in SetUp, and the tests push time forward by hand: touch()
 * queues a touch and runs a frame, while settle() runs 800 ms of frames so that a snap or throw
 * can end. Counters for taps, renderers made and scroll events let the tests tell a tap from a
 * drag and reuse from creation.
 */
#include <gtest/gtest.h>

#include "platform/controls/Button.h"
#include "platform/controls/List.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TouchPhase.h"
#include "platform/runtime/Timeline.h"
#include "support/PlatformState.h"

namespace controls {
namespace {

using display::TouchPhase;

// A 70 x 60 cell holding a button, like the level tiles.
class CellRenderer : public ListItemRenderer {
public:
    CellRenderer() {
        button = std::make_shared<Button>();
        button->setDefaultSkin(std::make_shared<display::Quad>(70, 60));
        addChild(button);
        // The lambda holds a bare this: an owning pointer would close a cycle from renderer to
        // button to listener and back.
        button->addEventListener(events::Event::TRIGGERED, [this](events::Event&) { ++taps; })
            .release();
    }
    void setData(const std::any& data) override {
        ListItemRenderer::setData(data);
        ++dataSets;
    }
    std::shared_ptr<Button> button;
    int taps = 0;
    int dataSets = 0;
};

class ListTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::PlatformState::resetTimeline();
        // The paddings leave 568 - 50 - 40 = 478 by 250 - 60 = 190 units, room for 6 cells of 70
        // across and 3 of 60 down.
        TiledRowsLayout layout;
        layout.paddingLeft = 50;
        layout.paddingRight = 40;
        layout.paddingBottom = 60;
        list->setLayout(layout);
        list->setItemRendererFactory([this] {
            ++made;
            return std::make_shared<CellRenderer>();
        });
        std::vector<std::any> items;
        for (int i = 1; i <= 165; ++i) items.emplace_back(i);
        list->setDataProvider(items);
        list->setY(58);
        engine.stage()->addChild(list);
        list->addEventListener(events::Event::SCROLL, [this](events::Event&) { ++scrolls; })
            .release();
    }
    void frame(double ms = 20) {
        // The timeline moves first, so that the engine advances with the new time.
        runtime::Timeline::instance().frame(ms);
        engine.advanceTime();
    }
    void touch(TouchPhase phase, double x, double y, double ms = 20) {
        engine.touchProcessor().enqueue(0, phase, x, y);
        frame(ms);
    }
    void settle() {
        for (int i = 0; i < 40; ++i) frame(20);
    }
    CellRenderer& rendererOf(int index) {
        // The cast holds because the factory makes nothing but CellRenderer objects. An item on a
        // page out of view has no renderer, so asking for it throws.
        for (auto& r : list->activeRenderers()) {
            if (r->index() == index) return static_cast<CellRenderer&>(*r);
        }
        throw std::runtime_error("item not in view");
    }

    display::DisplayEngine engine{568, 320};
    std::shared_ptr<List> list = std::make_shared<List>(568, 250);
    int made = 0;
    int scrolls = 0;
};

TEST_F(ListTest, PageArithmeticOfTheLevelGrid) {
    EXPECT_EQ(list->layout().gridFor(568, 250, 70, 60).columns, 6);
    EXPECT_EQ(list->layout().gridFor(568, 250, 70, 60).rows, 3);
    EXPECT_EQ(list->horizontalPageCount(), 10);  // 165 items, 18 a page
    EXPECT_EQ(list->maxHorizontalScrollPosition(), 9 * 568);
    EXPECT_EQ(list->pageOfIndex(17), 0);
    EXPECT_EQ(list->pageOfIndex(18), 1);
    EXPECT_EQ(list->pageOfIndex(164), 9);
    EXPECT_EQ(list->pageOfIndex(999), 9);
    // The 420-wide grid is centred in the 478 units between the paddings.
    const auto first = list->layout().cellOf(0, 568, 250, 70, 60);
    // x is 50 + (478 - 420) / 2 = 79 and y is (190 - 180) / 2 = 5. Item 25 is slot 7 of page 1, so
    // it sits in the second row and second column.
    EXPECT_EQ(first, (display::Rectangle{79, 5, 70, 60}));
    EXPECT_EQ(list->layout().cellOf(25, 568, 250, 70, 60),
              (display::Rectangle{568 + 79 + 70, 65, 70, 60}));
    EXPECT_EQ(list->width(), 568);  // its box, not the content of ten pages
    list->setDataProvider({});
    EXPECT_EQ(list->horizontalPageCount(), 1);
}

TEST_F(ListTest, OnlyThePagesInViewHaveRenderers) {
    EXPECT_EQ(list->activeRenderers().size(), 18u);
    EXPECT_LE(made, 19);
    list->scrollToPageIndex(4);
    EXPECT_EQ(list->horizontalPageIndex(), 4);
    auto active = list->activeRenderers();
    ASSERT_EQ(active.size(), 18u);
    // Page 4 starts at item 4 * 18 = 72, and the item values count from 1, hence 73 as its data.
    EXPECT_EQ(active.front()->index(), 72);
    EXPECT_EQ(std::any_cast<int>(active.front()->data()), 73);
    EXPECT_LE(made, 19);  // reused, not made anew
    list->scrollToDisplayIndex(164);
    EXPECT_EQ(list->horizontalPageIndex(), 9);
    EXPECT_EQ(list->activeRenderers().size(), 165u - 162u);
}

TEST_F(ListTest, AnimatedScrollMovesOnTheFrameClock) {
    list->scrollToPageIndex(1, 0.5);
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
    frame(250);
    // Half the time gives 1 - 0.5 * 0.5 = 0.75 of the way, about 426.
    EXPECT_GT(list->horizontalScrollPosition(), 284);  // quadratic ease-out: past halfway
    EXPECT_LT(list->horizontalScrollPosition(), 568);
    engine.stop();
    runtime::Timeline::instance().frame(1000);
    const double held = list->horizontalScrollPosition();
    EXPECT_LT(held, 568);
    engine.start();
    // With the 250 ms already run, 300 more go past the 500 ms duration, and the position must
    // land on 568 exactly.
    frame(300);
    EXPECT_EQ(list->horizontalScrollPosition(), 568);
    EXPECT_GT(scrolls, 1);
}

TEST_F(ListTest, SlowDragsSnapToTheNearestPage) {
    struct Case {
        double dragTo;
        int page;
    };
    // From x 500, moving in small slow steps; more than half a page turns it.
    for (const Case& c : {Case{420, 0}, Case{150, 1}}) {
        list->scrollToPageIndex(0);
        touch(TouchPhase::BEGAN, 500, 100);
        // Steps of 10 units in 200 ms keep the speed low, so distance decides: 80 units is under
        // half a page (284) and 350 is over it. The last move lands on dragTo itself.
        for (double x = 500; x > c.dragTo; x -= 10) touch(TouchPhase::MOVED, x - 10, 100, 200);
        touch(TouchPhase::ENDED, c.dragTo, 100, 200);
        settle();
        EXPECT_EQ(list->horizontalPageIndex(), c.page) << c.dragTo;
        EXPECT_EQ(list->horizontalScrollPosition(), c.page * 568.0);
    }
}

TEST_F(ListTest, AFlickThrowsToTheNextPageAndStopsAtTheEnds) {
    touch(TouchPhase::BEGAN, 300, 100);
    touch(TouchPhase::MOVED, 260, 100);
    // The distance is far below the 284 units a slow drag needs, so it is the speed, 1.5 units per
    // ms, that turns the page.
    touch(TouchPhase::ENDED, 240, 100);  // 60 units in 40 ms
    settle();
    EXPECT_EQ(list->horizontalPageIndex(), 1);
    touch(TouchPhase::BEGAN, 240, 100);
    touch(TouchPhase::MOVED, 280, 100);
    touch(TouchPhase::ENDED, 300, 100);
    settle();
    EXPECT_EQ(list->horizontalPageIndex(), 0);
    touch(TouchPhase::BEGAN, 240, 100);
    touch(TouchPhase::MOVED, 280, 100);
    touch(TouchPhase::ENDED, 300, 100);
    settle();
    EXPECT_EQ(list->horizontalScrollPosition(), 0);
}

TEST_F(ListTest, ADragCancelsThePressOfTheTileItBeganOn) {
    const double x = 79 + 35;
    const double y = 58 + 5 + 30;
    touch(TouchPhase::BEGAN, x, y);
    touch(TouchPhase::ENDED, x + 3, y);  // under the minimum drag: a tap
    EXPECT_EQ(rendererOf(0).taps, 1);
    touch(TouchPhase::BEGAN, x, y);
    touch(TouchPhase::MOVED, x - 20, y, 300);
    // The finger at 114 - 20 = 94 is still over the cell, which spans 79 to 149, so the drag
    // itself cancels the tap, not leaving the button.
    touch(TouchPhase::ENDED, x - 20, y, 300);
    EXPECT_EQ(rendererOf(0).taps, 1);
    settle();
    EXPECT_EQ(list->horizontalPageIndex(), 0);
}

TEST_F(ListTest, DisposeDisposesEveryRenderer) {
    std::vector<std::weak_ptr<ListItemRenderer>> seen;
    for (auto& r : list->activeRenderers()) seen.push_back(r);
    auto first = list->activeRenderers().front();
    list->removeFromParent(true);
    EXPECT_TRUE(first->disposed());
    // This pointer and the fixture's list are owners too, and both must let go before the weak
    // pointers can expire.
    first.reset();
    list.reset();
    for (auto& w : seen) EXPECT_TRUE(w.expired());
}

}  // namespace
}  // namespace controls
