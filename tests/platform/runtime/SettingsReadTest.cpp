/*
 * Runs Settings::load, which finds its file by itself, either as settings.json in the storage
 * directory or at the path in MAHJONG_SETTINGS. A directory at either place must give a logged
 * message and no exception, and a readable file must give its values.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/runtime/Settings.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

class SettingsReadTest : public ::testing::Test {
protected:
    // Both the environment variable and the Settings instance outlive the test, so each is cleared
    // here.
    void TearDown() override {
        ::unsetenv("MAHJONG_SETTINGS");
        testsupport::PlatformState::setSettings({});
    }
    testsupport::TempStorage storage;
    testsupport::ConsoleCapture console;
};

TEST_F(SettingsReadTest, ADirectoryInPlaceOfTheSettingsIsNoSettingsAndNoError) {
    auto& settings = runtime::Settings::instance();
    std::filesystem::create_directory(storage.dir() / "settings.json");
    EXPECT_NO_THROW(settings.load());
    EXPECT_TRUE(settings.text("host").empty());
    EXPECT_TRUE(console.contains("[Settings] cannot read"));

    // The environment naming a directory, too.
    ::setenv("MAHJONG_SETTINGS", storage.dir().c_str(), 1);
    // Drops the first load's messages, so that only the second load can satisfy the check below.
    console.lines.clear();
    EXPECT_NO_THROW(settings.load());
    EXPECT_TRUE(console.contains("a directory is in its place"));
}

TEST_F(SettingsReadTest, ASettingsFileNamedByTheEnvironmentIsRead) {
    const auto file = storage.dir() / "mine.json";
    std::ofstream(file) << R"({"host": "example.test", "hosts": ["a", "b"]})";
    ::setenv("MAHJONG_SETTINGS", file.c_str(), 1);
    auto& settings = runtime::Settings::instance();
    settings.load();
    EXPECT_EQ(settings.text("host"), "example.test");
    EXPECT_EQ(settings.list("hosts"), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
