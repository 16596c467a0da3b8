#pragma once

#include <exception>
#include <string_view>

namespace testsupport {
struct PlatformState;
}

namespace runtime {

/// What becomes of an error that escapes an entry from the host into the program (an event,
/// a key, an activation, a frame, the start or the stop). The program logs it as
/// "uncaught error: ..." and goes on, so one faulty handler does not end a player's session;
/// each one is counted, so a headless run can end with a failing exit code. Tests switch to
/// `Rethrow`: the error is still logged, then it ends the run and fails the test.
class ErrorPolicy {
public:
    enum class Mode { LogAndGoOn, Rethrow };

    static Mode mode();

    /// Runs one entry into the program under the policy. Under `Rethrow` the error goes on to
    /// the caller after its line is logged.
    template <class Entry>
    static void guard(Entry&& entry) {
        try {
            entry();
        } catch (...) {
            uncaught(std::current_exception());
        }
    }

    /// Errors caught by guard() since the program started.
    static int uncaughtCount();

private:
    friend struct testsupport::PlatformState;
    static void setMode(Mode mode);
    static void uncaught(std::exception_ptr error);
};

/// Stops the program at a broken contract that only a programming error can cause: such a
/// state is not one to go on from, under any error policy.
[[noreturn]] void contractViolated(std::string_view what);

}  // namespace runtime
