#pragma once

// The app's own way out: a component asks the runtime to end the program with a code, and the
// host's loop, which polls exitRequested() once per frame, closes the window and returns it.
// Nothing ends at the moment of the request, so the caller's frame finishes normally.

namespace testsupport {
struct PlatformState;
}

namespace runtime {

class AppExit {
public:
    /// Asks the program to end with `code`; a later request replaces the code.
    static void requestExit(int code);
    static bool exitRequested();
    /// The code asked for; 0 while none was asked.
    static int exitCode();

private:
    friend struct testsupport::PlatformState;

    struct ExitState {
        bool requested = false;
        int code = 0;
    };
    static ExitState& state();
};

}  // namespace runtime
