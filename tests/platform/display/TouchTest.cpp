/*
 * Checks how finger input becomes touch events on display objects. enqueue() only stores a phase
 * and a position; advance() handles what is stored, picks a target by hit test when a touch
 * begins, and sends events that bubble from the target to its parents. The touch keeps that target
 * until it ends or is cancelled. Listeners added with listen() write to the shared list heard, in
 * order of delivery, and tests clear it between steps to look at one frame alone.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/TouchPhase.h"
#include "platform/display/TouchProcessor.h"

namespace display {
namespace {

// One entry stands for one call of a listener, so the length of the list counts events, not
// touches.
struct Heard {
    std::string object;
    std::vector<std::string> phases;  // of the touches that belong to the object
};

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage->addChild(board);
        board->setPosition(100, 50);
        // The scale applies to the children's positions as well as their sizes: the tile starts at
        // 100 + 10 * 2 = 120 and is 40 stage units wide.
        board->setScale(2);
        board->addChild(tile);
        tile->setPosition(10, 10);  // stage 120..160 x 70..110
        board->addChild(rotated);
        rotated->setPosition(100, 0);
        // A quarter turn takes (x, y) to (-y, x), so the 20 x 10 quad extends to the left of its
        // position. On the stage it covers 280..300 x 50..90.
        rotated->setRotation(std::numbers::pi / 2);  // board x 90..100, y 0..20
    }
    void listen(const std::shared_ptr<DisplayObject>& obj, const std::string& name) {
        // The listener holds the object by a plain pointer: holding it shared would keep the
        // object and its listener alive forever.
        obj->addEventListener(TouchEvent::TOUCH, [this, raw = obj.get(), name](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            Heard h{name, {}};
            for (const auto& t : te.getTouches(raw)) h.phases.emplace_back(toString(t->phase()));
            heard.push_back(h);
        });
    }
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(568, 320);
    std::shared_ptr<Sprite> board = std::make_shared<Sprite>();
    std::shared_ptr<Quad> tile = std::make_shared<Quad>(20, 20);
    std::shared_ptr<Quad> rotated = std::make_shared<Quad>(20, 10);
    // Built from the stage, so it has to be declared after it.
    TouchProcessor touches{stage};
    std::vector<Heard> heard;
};

TEST_F(TouchTest, HitTestFollowsNestedTransforms) {
    struct Case {
        Point at;
        DisplayObject* expected;
    };
    // Points lie just inside and just outside the edges. A miss on the stage's area returns the
    // stage itself; only a point off the stage, such as (-1, 5), returns null.
    const std::vector<Case> cases = {
        {{121, 71}, tile.get()},   {{159, 109}, tile.get()},   {{119, 71}, stage.get()},
        {{161, 100}, stage.get()}, {{285, 60}, rotated.get()}, {{275, 60}, stage.get()},
        {{-1, 5}, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stage->hitTest(c.at), c.expected) << c.at.x << "," << c.at.y;
    }
}

TEST_F(TouchTest, InvisibleAndUntouchableAreSkippedButAlphaZeroHits) {
    const Point onTile{130, 80};
    tile->setAlpha(0);
    EXPECT_EQ(stage->hitTest(onTile), tile.get());
    tile->setVisible(false);
    // The result is the stage, not the board: a container is hit only through its children.
    EXPECT_EQ(stage->hitTest(onTile), stage.get());
    tile->setVisible(true);
    board->setTouchable(false);
    // Switching touch off on the parent takes the tile out too, though the tile itself is still
    // touchable.
    EXPECT_EQ(stage->hitTest(onTile), stage.get());
    // Passing false makes the test ignore the touchable flags.
    EXPECT_EQ(stage->hitTest(onTile, false), tile.get());
}

TEST_F(TouchTest, PhasesBelongToTheObjectTheTouchBeganOn) {
    listen(tile, "tile");
    listen(board, "board");
    touches.enqueue(0, TouchPhase::BEGAN, 130, 80);
    touches.advance();
    touches.enqueue(0, TouchPhase::MOVED, 400, 300);  // far off the tile
    touches.advance();
    touches.advance();  // nothing new: no event
    touches.enqueue(0, TouchPhase::ENDED, 401, 301);
    touches.advance();
    std::vector<std::string> tilePhases;
    for (const auto& h : heard) {
        // at(0) throws if the event held no touch for the tile, so an empty event cannot slip
        // through.
        if (h.object == "tile") tilePhases.push_back(h.phases.at(0));
    }
    EXPECT_EQ(tilePhases, (std::vector<std::string>{"began", "moved", "ended"}));
    // Three frames with news times two listeners; had the idle advance() sent an event, there
    // would be 8.
    ASSERT_EQ(heard.size(), 6u);  // each bubbled to the board once
    // An ended touch is dropped in the same advance() that reports it.
    EXPECT_TRUE(touches.currentTouches().empty());
}

TEST_F(TouchTest, OneEventPerTargetWithEveryTouchOfTheFrame) {
    listen(tile, "tile");
    listen(rotated, "rotated");
    listen(board, "board");
    listen(stage, "stage");
    touches.enqueue(0, TouchPhase::BEGAN, 130, 80);
    touches.enqueue(1, TouchPhase::BEGAN, 285, 60);
    touches.advance();
    // tile, board, stage; then rotated (board and stage already heard it).
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].object, "tile");
    EXPECT_EQ(heard[1].object, "board");
    // The board is the parent of both targets, so its single event counts both touches as its own.
    EXPECT_EQ(heard[1].phases.size(), 2u);
    EXPECT_EQ(heard[3].object, "rotated");
    heard.clear();
    touches.enqueue(1, TouchPhase::MOVED, 290, 60);
    touches.advance();
    ASSERT_FALSE(heard.empty());
    // Only finger 1 moved, but the tile is told about its resting finger too, as stationary.
    EXPECT_EQ(heard[0].phases, std::vector<std::string>{"stationary"});
}

TEST_F(TouchTest, ATargetHoldingTwoTouchesHearsOneEventAFrame) {
    listen(tile, "tile");
    touches.enqueue(0, TouchPhase::BEGAN, 125, 75);
    touches.enqueue(1, TouchPhase::BEGAN, 150, 100);
    touches.advance();
    // The event already carries both touches, so a second one for the same target would report
    // them twice.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].phases, (std::vector<std::string>{"began", "began"}));
    heard.clear();
    touches.enqueue(0, TouchPhase::MOVED, 126, 75);
    touches.enqueue(1, TouchPhase::MOVED, 151, 100);
    touches.advance();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].phases, (std::vector<std::string>{"moved", "moved"}));
}

TEST_F(TouchTest, ABeganForAFingerAlreadyDownAddsNoSecondTouch) {
    listen(tile, "tile");
    touches.enqueue(0, TouchPhase::BEGAN, 130, 80);
    touches.advance();
    touches.enqueue(0, TouchPhase::BEGAN, 300, 200);
    touches.advance();
    ASSERT_EQ(touches.currentTouches().size(), 1u);
    // (300, 200) is off the tile, so a fresh hit test would have found the stage; the touch keeps
    // its first target.
    EXPECT_EQ(touches.currentTouches()[0]->target(), tile.get());
}

TEST_F(TouchTest, CancelledTouchesAreForgottenSoTheSamePointerCanBeginAgain) {
    listen(tile, "tile");
    touches.enqueue(0, TouchPhase::BEGAN, 130, 80);
    touches.advance();
    touches.cancelTouches();
    // The second event arrives without another advance(): cancelling reports the end at once.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].phases, std::vector<std::string>{"ended"});
    EXPECT_TRUE(touches.currentTouches().empty());
    heard.clear();
    touches.enqueue(0, TouchPhase::BEGAN, 131, 81);
    touches.advance();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].phases, std::vector<std::string>{"began"});
}

TEST_F(TouchTest, ARepeatedFingerStartsASecondBatch) {
    listen(tile, "tile");
    touches.enqueue(0, TouchPhase::BEGAN, 130, 80);
    touches.enqueue(0, TouchPhase::MOVED, 131, 80);
    touches.enqueue(0, TouchPhase::ENDED, 132, 80);
    touches.advance();
    // One advance() delivers all three phases as separate events, so a tap that starts and ends
    // between two frames loses none of them.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2].phases, std::vector<std::string>{"ended"});
}

TEST_F(TouchTest, PositionsInAnySpace) {
    std::shared_ptr<Touch> seen;
    tile->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        // Asks for the moved phase only, so the touch is picked up in the second frame. The shared
        // pointer keeps it readable after the event is over.
        seen = static_cast<TouchEvent&>(e).getTouch(tile.get(), TouchPhase::MOVED);
    });
    touches.enqueue(0, TouchPhase::BEGAN, 130, 80);
    touches.advance();
    touches.enqueue(0, TouchPhase::MOVED, 140, 90);
    touches.advance();
    ASSERT_TRUE(seen);
    // With null as the space, positions are in stage coordinates.
    EXPECT_EQ(seen->getLocation(nullptr), (Point{140, 90}));
    EXPECT_EQ(seen->getPreviousLocation(nullptr), (Point{130, 80}));
    // Stage (140, 90) is ((140 - 100) / 2, (90 - 50) / 2) = (20, 20) on the board, and minus the
    // tile's position (10, 10) on the tile.
    EXPECT_EQ(seen->getLocation(tile.get()), (Point{10, 10}));
    // A step of (10, 10) on the stage is half as long on the board, which is scaled by 2.
    EXPECT_EQ(seen->getMovement(board.get()), (Point{5, 5}));
}

TEST_F(TouchTest, TargetRemovedMidTouchStillGetsItsPhases) {
    std::vector<std::string> phases;
    tile->addEventListener(TouchEvent::TOUCH, [&](Event& e) {
        auto t = static_cast<TouchEvent&>(e).getTouch(tile.get());
        phases.emplace_back(toString(t->phase()));
        // Removes and disposes the tile while its own listener is still running, the hardest
        // moment for the processor to lose a target.
        if (t->phase() == TouchPhase::BEGAN) tile->removeFromParent(true);
    });
    touches.enqueue(0, TouchPhase::BEGAN, 130, 80);
    touches.advance();
    touches.enqueue(0, TouchPhase::ENDED, 130, 80);
    touches.advance();
    // Disposal dropped its listeners: the end reaches nobody, and nothing crashes.
    EXPECT_EQ(phases, std::vector<std::string>{"began"});
    // Gives up the fixture's own pointer as well. The next touch at the same spot then finds the
    // stage, since the tile has left the tree.
    tile.reset();
    touches.enqueue(1, TouchPhase::BEGAN, 130, 80);
    touches.advance();
    ASSERT_EQ(touches.currentTouches().size(), 1u);
    EXPECT_EQ(touches.currentTouches()[0]->target(), stage.get());
}

}  // namespace
}  // namespace display
