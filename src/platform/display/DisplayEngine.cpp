/*
 * Ties one stage, its touch queue and the timeline's frame clock into a frame step: nextFrame()
 * delivers touches, then sends the passed time through the tree, then paints. On a stopped engine
 * nextFrame() does nothing, and the frame clock stands still too. needsFrames() tells the host's
 * loop whether it must keep stepping.
 */
#include "platform/display/DisplayEngine.h"

#include "platform/display/Painter.h"

namespace display {

// Starting from the clock's present reading keeps time that ran before construction out of the
// first frame.
DisplayEngine::DisplayEngine(double stageWidth, double stageHeight, runtime::Timeline& timeline)
    : timeline_(timeline),
      stage_(std::make_shared<Stage>(stageWidth, stageHeight)),
      touches_(stage_),
      lastFrameUs_(timeline.frameClock().nowUs()) {}

double DisplayEngine::stageWidthFor(int widthPx, int heightPx) {
    // Multiplying by the double 320.0 first keeps fractions: 960 x 640 gives 480.
    return heightPx > 0 ? 320.0 * widthPx / heightPx : 0.0;
}

void DisplayEngine::start() {
    started_ = true;
    timeline_.frameClock().setRunning(true);
}

void DisplayEngine::stop() {
    started_ = false;
    timeline_.frameClock().setRunning(false);
}

void DisplayEngine::advanceTime() {
    const std::int64_t now = timeline_.frameClock().nowUs();
    // After a reset of the timeline (between tests) the clock starts again from 0.
    const std::int64_t passed = now >= lastFrameUs_ ? now - lastFrameUs_ : now;
    lastFrameUs_ = now;
    touches_.advance();
    stage_->advanceTime(static_cast<double>(passed) / 1e6);
}

void DisplayEngine::render(Painter& painter) {
    painter.beginFrame(stage_->color());
    RenderState state;
    stage_->render(painter, state);
    painter.endFrame();
}

namespace {

bool listensToEnterFrame(const DisplayObject& object) {
    if (object.hasEventListener(Event::ENTER_FRAME)) return true;
    if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            if (child && listensToEnterFrame(*child)) return true;
        }
    }
    return false;
}

}  // namespace

bool DisplayEngine::needsFrames() const {
    // Touches and busy tickers count even while the engine is stopped.
    if (!touches_.idle() || timeline_.tickersBusy()) return true;
    return started_ && listensToEnterFrame(*stage_);
}

void DisplayEngine::nextFrame(Painter* painter) {
    if (!started_) return;
    advanceTime();
    if (painter) render(*painter);
}

}  // namespace display
