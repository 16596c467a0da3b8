// Host settings are read in one form, the documented one: a base address with its scheme.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Settings.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

// Each row pairs a configured value with what host() returns. One trailing slash is cut off, while
// a path, a query, another scheme or a missing host name turns the setting into the empty text.
TEST(SettingsTest, AHostIsABaseAddressWithItsSchemeAndAnyOtherFormIsOff) {
    struct Case {
        const char* value;
        const char* read;
    };
    const std::vector<Case> cases = {
        {"https://host.example", "https://host.example"},
        {"http://host.example:8080", "http://host.example:8080"},
        {"https://host.example/", "https://host.example"},
        {"host.example", ""},
        {"ftp://host.example", ""},
        {"https://", ""},
        {"https://host.example/path", ""},
        {"https://host.example?x=1", ""},
        {"", ""},
    };
    testsupport::ConsoleCapture console;
    for (const auto& c : cases) {
        testsupport::PlatformState::setSettings({{"someHost", {c.value}}});
        EXPECT_EQ(runtime::Settings::instance().host("someHost"), c.read) << c.value;
    }
    EXPECT_FALSE(console.contains("host.example")) << "values are never logged";
    EXPECT_TRUE(console.contains("someHost"));
    // Empties the shared settings, which also shows that an absent key reads as off.
    testsupport::PlatformState::setSettings({});
    EXPECT_EQ(runtime::Settings::instance().host("someHost"), "");
}

}  // namespace
