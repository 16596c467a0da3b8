/*
 * Covers the tree of display objects: bounds and points carried through nested transforms, the
 * order and ownership of children, and events sent along the parent chain. Trees are built from
 * sprites and quads, with a stage as root where a test needs one. Several event tests change the
 * tree from inside a listener, so they also fix what holds while a send or a removal is still
 * under way.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace display {
namespace {

constexpr double kPi = std::numbers::pi;

// Compares with a small tolerance, since rotations by fractions of pi do not come out exact in
// floating point.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(DisplayTreeTest, BoundsOfRotatedAndScaledChildren) {
    auto parent = std::make_shared<Sprite>();
    auto quad = std::make_shared<Quad>(20, 10);
    parent->addChild(quad);
    quad->setRotation(kPi / 2);  // (0,0)-(20,10) turns into (-10,0)-(0,20)
    expectRect(parent->getBounds(parent.get()), -10, 0, 10, 20);
    quad->setPivotX(10);
    quad->setPivotY(5);
    quad->setPosition(50, 50);
    // The pivot is the quad's centre and lands on (50, 50). A quarter turn makes the box 10 x 20,
    // so it starts at (50 - 5, 50 - 10).
    expectRect(parent->getBounds(parent.get()), 45, 40, 10, 20);
    parent->setScale(2);
    parent->setX(100);
    auto stage = std::make_shared<Stage>(568, 320);
    stage->addChild(parent);
    // The parent doubles the box and shifts it by 100: x is 45 * 2 + 100 = 190, y is 40 * 2 = 80.
    // Measured in its own space the quad ignores all transforms.
    expectRect(quad->getBounds(stage.get()), 190, 80, 20, 40);
    expectRect(quad->getBounds(quad.get()), 0, 0, 20, 10);
    EXPECT_NEAR(parent->width(), 20, 1e-9);
}

TEST(DisplayTreeTest, WidthWritesScaleAndEmptyContainerHasPointBounds) {
    auto quad = std::make_shared<Quad>(40, 20);
    quad->setRotation(kPi);
    // Width is measured in the parent's space, so setting it changes the scale: 80 over the
    // present 40 gives 2, and the half turn does not make it negative.
    quad->setWidth(80);
    EXPECT_NEAR(quad->scaleX(), 2.0, 1e-9);
    EXPECT_NEAR(quad->width(), 80, 1e-9);
    auto empty = std::make_shared<Sprite>();
    empty->setPosition(3, 4);
    auto parent = std::make_shared<Sprite>();
    parent->addChild(empty);
    // An empty container still has a place: its bounds are a point at its own position, not at the
    // origin.
    expectRect(empty->getBounds(parent.get()), 3, 4, 0, 0);
    empty->setWidth(10);  // nothing to scale: stays as it is
    EXPECT_EQ(empty->scaleX(), 1.0);
}

TEST(DisplayTreeTest, LocalGlobalRoundTripThroughNestedTransforms) {
    auto stage = std::make_shared<Stage>(568, 320);
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    stage->addChild(a);
    a->addChild(b);
    a->setPosition(100, 50);
    a->setRotation(0.3);
    b->setScale(1.5);
    b->setPivotX(7);
    const Point g = b->localToGlobal({10, 20});
    const Point back = b->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-9);
    EXPECT_NEAR(back.y, 20, 1e-9);
    // The pivot is taken off before scaling, so x is 3 * 1.5 = 4.5 and y is 20 * 1.5 = 30. The
    // position and rotation of a play no part, because the target is the space inside a.
    const Point inA = b->getTransformationMatrix(a.get()).transform({10, 20});
    EXPECT_NEAR(inA.x, (10 - 7) * 1.5, 1e-9);
    EXPECT_NEAR(inA.y, 30, 1e-9);
}

TEST(DisplayTreeTest, AlphaIsClampedAndRotationWraps) {
    Quad q(1, 1);
    q.setAlpha(1.7);
    EXPECT_EQ(q.alpha(), 1.0);
    q.setAlpha(-2);
    EXPECT_EQ(q.alpha(), 0.0);
    // Three quarters of a turn is stored as the same angle less a full turn, minus one quarter.
    q.setRotation(3 * kPi / 2);
    EXPECT_NEAR(q.rotation(), -kPi / 2, 1e-9);
}

TEST(DisplayTreeTest, ChildOrderAndReparenting) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto q1 = std::make_shared<Quad>(1, 1);
    auto q2 = std::make_shared<Quad>(1, 1);
    auto q3 = std::make_shared<Quad>(1, 1);
    a->addChild(q1);
    a->addChild(q2);
    a->addChildAt(q3, 0);
    EXPECT_EQ(a->getChildIndex(q3.get()), 0);
    EXPECT_EQ(a->getChildIndex(q2.get()), 2);
    // An index past the end means the last place, so the order becomes q1, q2, q3. Index -1 then
    // counts from the end and finds q3.
    a->setChildIndex(q3.get(), 5);
    EXPECT_EQ(a->getChildAt(-1), q3);
    // Adding a child to a second parent takes it out of the first, so it never sits in two lists.
    b->addChild(q1);
    EXPECT_EQ(a->numChildren(), 2);
    EXPECT_EQ(q1->parent(), b.get());
    EXPECT_EQ(a->getChildIndex(q1.get()), -1);
    q2->setName("two");
    EXPECT_EQ(a->getChildByName("two"), q2);
    a->addChild(b);
    // The search goes below the direct children: q1 is in b, which is in a.
    EXPECT_TRUE(a->contains(q1.get()));
    EXPECT_FALSE(b->contains(q2.get()));
}

TEST(DisplayTreeTest, AddedAndRemovedAreAnnouncedWhileInTheTree) {
    auto stage = std::make_shared<Stage>(568, 320);
    auto view = std::make_shared<Sprite>();
    auto child = std::make_shared<Quad>(1, 1);
    view->addChild(child);
    std::vector<std::string> log;
    // The child joined its view before these listeners existed, and it stays there throughout. It
    // therefore hears the two stage events but neither ADDED nor REMOVED, which concern the view.
    for (const char* type :
         {Event::ADDED, Event::ADDED_TO_STAGE, Event::REMOVED, Event::REMOVED_FROM_STAGE}) {
        child
            ->addEventListener(type,
                               [&log, &child, type](Event&) {
                                   // Notes the links as they stand during the call. Removal must
                                   // be announced before the view is detached, or "@stage" would
                                   // be missing from the second entry.
                                   log.push_back(std::string(type) +
                                                 (child->stage() ? "@stage" : "") +
                                                 (child->parent() ? "@parent" : ""));
                               })
            .release();
    }
    std::vector<std::string> bubbled;
    stage
        ->addEventListener(
            Event::ADDED,
            [&](Event& e) { bubbled.push_back(e.target() == view.get() ? "view" : "other"); })
        .release();
    stage->addChild(view);
    view->removeFromParent();
    EXPECT_EQ(log, (std::vector<std::string>{"addedToStage@stage@parent",
                                             "removedFromStage@stage@parent"}));
    EXPECT_EQ(bubbled, std::vector<std::string>{"view"});
    EXPECT_EQ(child->parent(), view.get());
    EXPECT_EQ(view->parent(), nullptr);
}

TEST(DisplayTreeTest, BubblingStopsWhereAsked) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto c = std::make_shared<Quad>(1, 1);
    a->addChild(b);
    b->addChild(c);
    std::vector<std::string> heard;
    a->addEventListener("ping", [&](Event&) { heard.push_back("a"); }).release();
    b->addEventListener("ping", [&](Event& e) {
         heard.push_back("b");
         EXPECT_EQ(e.target(), c.get());
         EXPECT_EQ(e.currentTarget(), b.get());
         // The data pointer is tested before it is read, since it can be null. With 0 the event
         // runs c, b, a; with 1 it ends at b; without bubbling it stays at c.
         if (e.dataAs<int>() && *e.dataAs<int>() == 1) e.stopPropagation();
     }).release();
    c->addEventListener("ping", [&](Event&) { heard.push_back("c"); }).release();
    c->dispatchEventWith("ping", true, 0);
    c->dispatchEventWith("ping", true, 1);
    c->dispatchEventWith("ping", false);
    EXPECT_EQ(heard, (std::vector<std::string>{"c", "b", "a", "c", "b", "c"}));
}

TEST(DisplayTreeTest, RemovalAndDisposalDuringDispatchAreSafe) {
    auto stage = std::make_shared<Stage>(568, 320);
    auto view = std::make_shared<Sprite>();
    auto button = std::make_shared<Quad>(10, 10);
    stage->addChild(view);
    view->addChild(button);
    std::weak_ptr<Sprite> viewAlive = view;
    bool stageHeard = false;
    button
        ->addEventListener("tap",
                           [&](Event&) {
                               // Tear the whole view down, and drop our own reference, mid-send.
                               view->removeFromParent(true);
                               view.reset();
                               button.reset();
                               // Both the stage and the local pointer have let go of the view by
                               // now, so the dispatch itself must own the objects on its chain
                               // until it ends.
                               EXPECT_FALSE(viewAlive.expired());  // the send still holds it
                           })
        .release();
    stage->addEventListener("tap", [&](Event&) { stageHeard = true; }).release();
    // A second owner of the button, needed because the listener resets the first one and the test
    // still uses the object afterwards.
    auto keep = std::static_pointer_cast<Quad>(view->getChildAt(0));
    keep->dispatchEventWith("tap", true);
    // Disposing the view also disposes its children.
    EXPECT_TRUE(keep->disposed());
    EXPECT_EQ(stage->numChildren(), 0);
    keep.reset();
    EXPECT_TRUE(viewAlive.expired());
    // The chain was fixed before the send: the stage above still heard it.
    EXPECT_TRUE(stageHeard);
}

TEST(DisplayTreeTest, RemovedListenerMayMoveTheChildElsewhere) {
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    auto c = std::make_shared<Quad>(1, 1);
    a->addChild(c);
    c->addEventListener(Event::REMOVED, [&](Event&) {
         // REMOVED is sent while c is still under a, so the listener can move it. Afterwards
         // removeChild must notice the move, or it would cut the new link to b.
         if (c->parent() == a.get()) b->addChild(c);
     }).release();
    a->removeChild(c);
    EXPECT_EQ(c->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(b->numChildren(), 1);
}

}  // namespace
}  // namespace display
