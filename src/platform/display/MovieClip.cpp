/*
 * Plays a list of textures by adding up the time passed in each enterFrame event and spending it
 * one frame length at a time. Starting and stopping go through setPlaying, which keeps the flag
 * and the event listener in step.
 */
#include "platform/display/MovieClip.h"

#include <algorithm>

#include "platform/display/EnterFrameEvent.h"

namespace display {

MovieClip::MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps)
    : Image(frames.empty() ? nullptr : frames.front()), frames_(std::move(frames)) {
    setFps(fps);
    playing_ = false;
    setPlaying(true);
}

void MovieClip::setPlaying(bool playing) {
    playing_ = playing;
    if (!playing) {
        frameListener_.disconnect();
    } else if (!frameListener_) {
        // Connected only when no listener is held, so a second play() does not advance the clip
        // twice per event.
        frameListener_ = addEventListener(Event::ENTER_FRAME, [this](Event& e) {
            advanceTime(static_cast<EnterFrameEvent&>(e).passedTime());
        });
    }
}

void MovieClip::stop() {
    setPlaying(false);
    setCurrentFrame(0);
}

void MovieClip::setCurrentFrame(int frame) {
    if (frames_.empty()) return;
    current_ = std::clamp(frame, 0, numFrames() - 1);
    elapsed_ = 0;
    setTexture(frames_[current_]);
}

bool MovieClip::isComplete() const {
    return !loop_ && !frames_.empty() && current_ == numFrames() - 1 && !playing_;
}

void MovieClip::advanceTime(double seconds) {
    if (!playing_ || frames_.empty() || seconds <= 0) return;
    const double frameTime = 1.0 / fps_;
    elapsed_ += seconds;
    const auto self = weak_from_this();
    // One long step can cross several frames: at 10 fps, 0.25 s moves on two frames and leaves
    // 0.05 s.
    while (elapsed_ >= frameTime && playing_) {
        elapsed_ -= frameTime;
        if (current_ + 1 < numFrames()) {
            ++current_;
            setTexture(frames_[current_]);
            continue;
        }
        // The last frame has been shown for its whole time.
        if (loop_) {
            current_ = 0;
            setTexture(frames_[current_]);
        } else {
            setPlaying(false);
            elapsed_ = 0;
        }
        dispatchEventWith(Event::COMPLETE);
        // A "complete" handler may release or dispose the clip, so the weak pointer is tested
        // before any member is touched.
        if (self.expired() || disposed()) return;
    }
}

}  // namespace display
