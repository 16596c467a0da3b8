#include "platform/runtime/AppExit.h"

namespace runtime {

namespace {

struct ExitState {
    bool requested = false;
    int code = 0;
};

ExitState& state() {
    static ExitState s;
    return s;
}

}  // namespace

void AppExit::requestExit(int code) {
    state().requested = true;
    state().code = code;
}

bool AppExit::exitRequested() { return state().requested; }

int AppExit::exitCode() { return state().code; }

void AppExit::reset() { state() = ExitState{}; }

}  // namespace runtime
