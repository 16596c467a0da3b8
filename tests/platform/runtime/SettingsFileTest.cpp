/*
 * Writes settings.json into a temporary directory, loads it through the shared Settings instance
 * and reads the values back. The tests fix which JSON values are kept and that a refused file
 * leaves no settings at all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/runtime/Settings.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    // Settings is one instance for the process, so what a test loaded must not reach the next one.
    void TearDown() override { testsupport::PlatformState::setSettings({}); }
    void load(const std::string& text) {
        const auto file = storage.dir() / "settings.json";
        std::ofstream(file, std::ios::binary) << text;
        runtime::Settings::instance().loadFile(file);
    }
    testsupport::TempStorage storage;
    testsupport::ConsoleCapture console;
};

TEST_F(SettingsFileTest, OnlyTextsAndListsOfTextsAreTaken) {
    load(R"({"host":"https://a.test","tags":["x",1,{"y":2},"z"],"number":5,"flag":true,)"
         R"("nested":{"host":"b"}})");
    const auto& settings = runtime::Settings::instance();
    EXPECT_EQ(settings.text("host"), "https://a.test");
    EXPECT_EQ(settings.list("tags"), (std::vector<std::string>{"x", "z"}));
    for (const char* key : {"number", "flag", "nested"}) EXPECT_EQ(settings.text(key), "") << key;
}

TEST_F(SettingsFileTest, ADeeplyNestedFileGivesNoSettings) {
    // The brackets balance, so only the depth of 100000 arrays can be the reason for refusal. The
    // host comes first in the text, which shows that nothing read before the refusal is kept.
    load(R"({"host":"https://a.test","deep":)" + std::string(100000, '[') +
         std::string(100000, ']') + "}");
    EXPECT_EQ(runtime::Settings::instance().text("host"), "");
    EXPECT_TRUE(console.contains("[Settings] settings.json is not a JSON object; no settings"));
}

}  // namespace
