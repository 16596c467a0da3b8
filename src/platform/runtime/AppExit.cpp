/*
 * Keeps the exit request in one function-local static, made on first use, which the setter and
 * both getters share.
 */
#include "platform/runtime/AppExit.h"

namespace runtime {

AppExit::ExitState& AppExit::state() {
    static ExitState s;
    return s;
}

void AppExit::requestExit(int code) {
    state().requested = true;
    state().code = code;
}

bool AppExit::exitRequested() {
    return state().requested;
}

int AppExit::exitCode() {
    return state().code;
}

}  // namespace runtime
