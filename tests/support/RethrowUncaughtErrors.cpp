// In the tests an error that escapes into the host fails the test: it is logged as the program
// logs it, then rethrown to the test instead of being passed over.
#include <gtest/gtest.h>

#include "platform/runtime/ErrorPolicy.h"
#include "support/PlatformState.h"

namespace {

class RethrowUncaughtErrors : public ::testing::Environment {
public:
    void SetUp() override {
        testsupport::PlatformState::setErrorPolicy(runtime::ErrorPolicy::Mode::Rethrow);
    }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new RethrowUncaughtErrors);

}  // namespace
