#pragma once

#include <functional>
#include <optional>
#include <string>

struct SDL_Renderer;
union SDL_Event;

namespace runtime {

/// How the desktop build runs: a real window, or headless (SDL's offscreen video driver and a
/// software renderer) for tests and screenshots.
struct HostOptions {
    bool headless = false;
    /// Stop after this many frames; 0 runs until the window is closed.
    int frames = 0;
    /// Save the last frame as a PNG here when the program ends.
    std::string screenshotPath;
    int windowWidth = 1136;
    int windowHeight = 640;
    int framesPerSecond = 45;
};

/// Reads the host's own options (--headless, --frames N, --screenshot FILE). Unknown arguments
/// are an error; the message goes to `error`.
bool parseHostOptions(int argc, char** argv, HostOptions& options, std::string& error);

/// What the program does in the host's loop. `onEvent` gets every SDL event (the program's
/// input module turns them into touches, keys and lifecycle notifications) and returns false
/// to quit; `framesPerSecond`, when set, is read every frame, so the program may change its
/// frame rate while it runs.
struct HostHooks {
    std::function<void(SDL_Renderer*)> start;
    std::function<bool(const SDL_Event&)> onEvent;
    std::function<void(SDL_Renderer*)> drawFrame;
    std::function<int()> framesPerSecond;
    /// Read every frame: a value ends the loop with that exit code.
    std::function<std::optional<int>()> exitCode;
    /// Runs after the last frame, while the renderer still exists (also when start throws).
    std::function<void()> stop;
    /// Read after drawFrame: false when the frame sent nothing because its picture is the one
    /// presented last; the host then does not present. Unset: every frame presents.
    std::function<bool()> frameChanged;
    /// The window lost its picture (exposed, restored, resized): the next frame must send
    /// its picture even when unchanged.
    std::function<void()> invalidate;
    /// Sends the last picture again, right after a frame that sent nothing (for a screenshot).
    std::function<void()> resend;
    /// Read after a frame that sent nothing: the ms the loop may sleep before the next frame
    /// matters (infinity: until an event), or a negative value when frames matter now.
    std::function<double()> idleMs;
};

int runDesktopHost(const HostOptions& options, const HostHooks& hooks);

/// Headless, every frame moves the game's time by exactly one frame at the frame rate, so a
/// run of N frames shows the same picture every time; with a window the loop feeds real time.
/// Every hook runs under the ErrorPolicy: an error escaping one is logged as "uncaught error: "
/// and the loop goes on; a headless run that caught one ends with exit code 1. Under the
/// Rethrow mode the first such error ends the loop and is rethrown after the cleanup.
///
/// Opens the window and runs the frame loop on the process-wide timeline until the window is
/// closed (or the frame count is reached). `drawFrame` draws one frame. Returns the exit code.
int runDesktopHost(const HostOptions& options, const std::function<void(SDL_Renderer*)>& drawFrame);

}  // namespace runtime
