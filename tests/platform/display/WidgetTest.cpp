/*
 * Runs buttons and movie clips on the stage of a display engine, and lays out a text field on its
 * own. Time comes from the shared timeline, which is reset before each test; a frame moves that
 * timeline on first and then lets the engine catch up. Touches are queued and handled by such a
 * frame, so their effect can be checked as soon as the helper returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/Button.h"
#include "platform/display/DisplayEngine.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/display/TouchPhase.h"
#include "platform/runtime/Timeline.h"
#include "support/PlatformState.h"

namespace display {
namespace {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::PlatformState::resetTimeline(); }
    void frame(double ms = 100) {
        runtime::Timeline::instance().frame(ms);
        engine.advanceTime();
    }
    // Each phase gets a frame of its own, so BEGAN, MOVED and ENDED are handled one by one instead
    // of piling up in the queue.
    void touch(TouchPhase phase, double x, double y) {
        engine.touchProcessor().enqueue(0, phase, x, y);
        frame();
    }
    DisplayEngine engine{568, 320};
};

TEST_F(WidgetTest, ButtonTriggersOnReleaseWithinTheDragLimit) {
    auto button = std::make_shared<Button>(Texture::solid(100, 40, 0xFFFFFFFF), "Play");
    button->setPosition(100, 100);  // 100..150 x 100..120
    engine.stage()->addChild(button);
    int triggered = 0;
    // Listening on the stage also checks that the event travels up from the button. release()
    // keeps the listener: the returned connection would otherwise remove it when it is destroyed
    // at the end of this statement.
    engine.stage()->addEventListener(Event::TRIGGERED, [&](Event&) { ++triggered; }).release();
    struct Case {
        double dragX;
        int expected;
    };
    // Beyond the right edge by 40 still triggers; by 60 cancels for good.
    for (const Case& c : {Case{190, 1}, Case{210, 0}}) {
        triggered = 0;
        touch(TouchPhase::BEGAN, 110, 110);
        EXPECT_TRUE(button->isDown());
        EXPECT_EQ(button->getChildAt(0)->scaleX(), 0.9);
        touch(TouchPhase::MOVED, c.dragX, 110);
        // The finger is back inside before the release, so in the 210 case only the earlier trip,
        // 60 past the edge at 150, can explain the missing trigger.
        touch(TouchPhase::MOVED, 110, 110);
        touch(TouchPhase::ENDED, 110, 110);
        EXPECT_EQ(triggered, c.expected) << c.dragX;
        EXPECT_FALSE(button->isDown());
    }
    button->setEnabled(false);
    touch(TouchPhase::BEGAN, 110, 110);
    touch(TouchPhase::ENDED, 110, 110);
    EXPECT_EQ(triggered, 0);
}

TEST_F(WidgetTest, ButtonGivesUpAClaimedTouch) {
    auto button = std::make_shared<Button>(Texture::solid(100, 40, 0xFFFFFFFF));
    engine.stage()->addChild(button);
    int triggered = 0;
    button->addEventListener(Event::TRIGGERED, [&](Event&) { ++triggered; }).release();
    int owner = 0;
    engine.stage()
        ->addEventListener("touch",
                           [&](Event&) {
                               for (const auto& t : engine.touchProcessor().currentTouches()) {
                                   // The claim comes on a move that stays within the button, so
                                   // the drag limit plays no part in the result.
                                   if (t->phase() == TouchPhase::MOVED) t->claim(&owner);
                               }
                           })
        .release();
    touch(TouchPhase::BEGAN, 10, 10);
    touch(TouchPhase::MOVED, 12, 10);
    touch(TouchPhase::ENDED, 12, 10);
    EXPECT_EQ(triggered, 0);
}

TEST_F(WidgetTest, MovieClipPlaysOnceAndCompletes) {
    std::vector<std::shared_ptr<Texture>> frames;
    for (int i = 0; i < 3; ++i) frames.push_back(Texture::solid(2, 2, 0xFF000000u >> (8 * i)));
    auto clip = std::make_shared<MovieClip>(frames, 10);
    clip->setLoop(false);
    int completes = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completes; }).release();
    engine.stage()->addChild(clip);
    // At 10 frames per second each picture lasts 100 ms: 150 ms falls in picture 1, 250 in picture
    // 2, and 350 is past the end at 300, which completes the clip.
    frame(150);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->texture(), frames[1]);
    frame(100);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(completes, 0);
    frame(100);
    EXPECT_EQ(completes, 1);
    EXPECT_TRUE(clip->isComplete());
    frame(1000);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->currentFrame(), 2);
}

TEST_F(WidgetTest, MovieClipStandsStillWhileTheEngineIsStopped) {
    std::vector<std::shared_ptr<Texture>> frames{Texture::solid(2, 2, 0), Texture::solid(2, 2, 0)};
    auto clip = std::make_shared<MovieClip>(frames, 10);
    engine.stage()->addChild(clip);
    engine.stop();
    runtime::Timeline::instance().frame(500);
    engine.nextFrame(nullptr);
    EXPECT_EQ(clip->currentFrame(), 0);
    engine.start();
    // The 500 ms that passed during the stop are not made up: these 100 ms move the clip on by
    // exactly one picture.
    frame(100);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(WidgetTest, SystemFontTextShowsInItsBox) {
    TextField text(200, 40, "Are you sure?", "Helvetica", 16, 0xFFFFFF);
    const Rectangle r = text.textBounds();
    EXPECT_GT(r.width, 40);
    EXPECT_LE(r.right(), 200.5);
    EXPECT_NEAR(r.x + r.width / 2, 100, 1);  // centred by default
    text.setAutoScale(true);
    text.setBox(40, 10);
    EXPECT_LE(text.textBounds().width, 40.5);
    // The field's own bounds are its box, whatever room the text takes inside it.
    EXPECT_EQ(text.getBounds(&text), (Rectangle{0, 0, 40, 10}));
}

}  // namespace
}  // namespace display
