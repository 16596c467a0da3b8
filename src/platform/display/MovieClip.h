#pragma once

#include <memory>
#include <vector>

#include "platform/display/Image.h"

namespace display {

/// A frame animation: a sequence of textures shown at `fps`. It advances on "enterFrame"
/// while it is on a stage and playing. At the end of the last frame it sends "complete";
/// a looping clip then starts again, a non-looping one stops on its last frame.
/// It listens for "enterFrame" only while it plays, so a stopped clip on screen does not keep
/// the host's loop awake.
class MovieClip : public Image {
public:
    MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12);

    void play() { setPlaying(true); }
    void pause() { setPlaying(false); }
    /// Pauses and goes back to the first frame.
    void stop();
    bool isPlaying() const { return playing_; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    double fps() const { return fps_; }
    void setFps(double fps) { fps_ = fps > 0 ? fps : 1; }

    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return current_; }
    void setCurrentFrame(int frame);
    bool isComplete() const;

    /// Moves the animation on by `seconds`.
    void advanceTime(double seconds);

private:
    void setPlaying(bool playing);

    std::vector<std::shared_ptr<Texture>> frames_;
    double fps_;
    bool loop_ = true;
    bool playing_ = true;
    int current_ = 0;
    double elapsed_ = 0;  // seconds into the current frame
    runtime::Connection frameListener_;
};

}  // namespace display
