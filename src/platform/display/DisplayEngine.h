#pragma once

// The display engine: the stage, its touches, its frame clock and its drawing.
//
// The logical stage is 320 units high and as wide as the screen's aspect makes it; pictures
// are drawn at `pixelsPerUnit` (screen height / 320). Each frame the program (or a test)
// moves the timeline and calls nextFrame(): while the engine runs, queued touches are
// delivered, "enterFrame" goes through the tree with the frame clock's passed time, and the
// tree is drawn. stop() stops the frame clock with the drawing, so the engine's delayed calls
// and tweens (juggler()) stand still until start(). The frame rate (10 while loading, 45 in
// play) is a setting that the host's loop follows. The native stage is where hardware keys and
// the app's "activate" and "deactivate" notifications arrive.

#include <memory>

#include "platform/display/EventCore.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchProcessor.h"
#include "platform/runtime/Timeline.h"

namespace display {

class Painter;

class DisplayEngine {
public:
    DisplayEngine(double stageWidth, double stageHeight,
                  runtime::Timeline& timeline = runtime::Timeline::instance());

    /// The logical stage for a screen of `widthPx` x `heightPx`: 320 high.
    static double stageWidthFor(int widthPx, int heightPx);

    const std::shared_ptr<Stage>& stage() const { return stage_; }
    TouchProcessor& touchProcessor() { return touches_; }
    EventDispatcher& nativeStage() { return nativeStage_; }

    int frameRate() const { return frameRate_; }
    void setFrameRate(int fps) { frameRate_ = fps > 0 ? fps : 1; }

    void start();
    void stop();
    bool isStarted() const { return started_; }

    /// Touches and enter-frame for the frame clock's time since the last call.
    void advanceTime();
    /// Draws the stage (cleared with its colour).
    void render(Painter& painter);
    /// Both, when started; `painter` may be null (nothing drawn).
    void nextFrame(Painter* painter);
    /// Whether the next frames may change something on their own even when no call falls
    /// due: a touch is down or queued, something in the tree listens to "enterFrame" (movie
    /// clips, blinking), or a ticker of the timeline is busy (a tween, a transfer). When not,
    /// a loop may sleep until the timeline's next call.
    bool needsFrames() const;

private:
    runtime::Timeline& timeline_;
    std::shared_ptr<Stage> stage_;
    TouchProcessor touches_;
    EventDispatcher nativeStage_;
    int frameRate_ = 45;
    bool started_ = true;
    std::int64_t lastFrameUs_ = 0;
};

}  // namespace display
