/*
 * Counts and logs errors that escape an entry into the program, then swallows or rethrows them by
 * the current mode; broken contracts abort instead.
 */
#include "platform/runtime/ErrorPolicy.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/runtime/Console.h"

namespace runtime {

namespace {

ErrorPolicy::Mode currentMode = ErrorPolicy::Mode::LogAndGoOn;
int caught = 0;

std::string describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an error that is not a std::exception";
    }
}

}  // namespace

ErrorPolicy::Mode ErrorPolicy::mode() {
    return currentMode;
}

void ErrorPolicy::setMode(Mode mode) {
    currentMode = mode;
}

int ErrorPolicy::uncaughtCount() {
    return caught;
}

void ErrorPolicy::uncaught(std::exception_ptr error) {
    // Counted and logged before the mode is looked at, so a rethrown error leaves both traces too.
    ++caught;
    Console::log("uncaught error: " + describe(error));
    if (currentMode == Mode::Rethrow) std::rethrow_exception(error);
}

void contractViolated(std::string_view what) {
    const std::string line = "contract violated: " + std::string(what);
    Console::log(line);
    // A sink may have taken the line above, so stderr gets it too before the process ends.
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}

}  // namespace runtime
