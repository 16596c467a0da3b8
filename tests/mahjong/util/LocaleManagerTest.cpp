/*
 * Drives the locale manager from files on disk through its load queue to the finished text. Each
 * test writes bundles into a temporary package directory, queues them with addBundle(), and moves
 * the timeline by hand, which is when loads complete and callbacks run. The manager, the timeline
 * and the package directory are shared static state, so the fixture resets them before and after
 * each test. Later tests look up texts by key, with placeholders, missing entries and a chain of
 * languages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "mahjong/util/LocaleManager.h"
#include "platform/runtime/Timeline.h"
#include "support/AppState.h"
#include "support/PlatformState.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A package directory of its own with locale files written by the test.
class LocaleManagerTest : public ::testing::Test {
protected:
    // The random number in the directory name keeps test processes running at the same time from
    // writing into each other's files. The directory itself is not made until write() is called.
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("locale-test-" + std::to_string(rd()));
        testsupport::PlatformState::resetTimeline();
        LocaleManager::initLocaleManager();
        testsupport::AppState::setLocalePackageDirectory(dir);
        LocaleManager::setBundleName("resources");
    }
    // The manager is reset first, so that no queued load is left when its directory goes away. The
    // package directory returns to the real assets because later tests in the same process share
    // that setting. With the error code, remove_all() reports a failure without throwing, also
    // when a test wrote no file.
    void TearDown() override {
        LocaleManager::initLocaleManager();
        testsupport::AppState::setLocalePackageDirectory(MAHJONG_DEFAULT_ASSET_DIR);
        testsupport::PlatformState::resetTimeline();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void write(const std::string& language, const std::string& text) {
        fs::create_directories(dir / "locale" / language);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and complete before a load can read it.
        std::ofstream(dir / "locale" / language / "resources.txt", std::ios::binary) << text;
    }
    // Notes each completion as one string, such as "en/resources ok@0", so that a single
    // comparison covers order, outcome and time. The callback captures the fixture and must not
    // outlive it.
    LocaleManager::OnComplete recorder() {
        return [this](const std::string& locale, const std::string& bundle, bool success) {
            done.push_back(locale + "/" + bundle + (success ? " ok@" : " failed@") + now());
        };
    }
    // The timeline counts microseconds; dividing by 1000 gives the milliseconds that advance()
    // takes.
    static std::string now() {
        return std::to_string(runtime::Timeline::instance().nowUs() / 1000);
    }
    static void advance(double ms) { runtime::Timeline::instance().advance(ms); }
    // Leaves the bundle loaded and English selected. It also leaves one entry in done and log
    // lines in the console, so tests that compare the whole log clear it afterwards.
    void loadEnglish(const std::string& text) {
        write("en", text);
        LocaleManager::addBundle("en", false, recorder());
        LocaleManager::setLanguage("en");
        advance(1);
    }

    fs::path dir;
    Lines done;
    testsupport::ConsoleCapture console;
};

TEST_F(LocaleManagerTest, LoadCompletesOnTheTimelineNotInsideAddBundle) {
    write("en", "#EN\nalert.yes=Yes\n");
    LocaleManager::addBundle("en", false, recorder());
    // Callers can rely on the callback never running inside addBundle(); only the log line appears
    // at once. A step of zero length is then enough to finish the load.
    EXPECT_TRUE(done.empty());
    EXPECT_EQ(console.lines, Lines{"[LocaleManager] Loading resource bundle en/resources."});
    advance(0);
    EXPECT_EQ(done, Lines{"en/resources ok@0"});
    LocaleManager::setLanguage("en");
    EXPECT_EQ(LocaleManager::getString("alert.yes"), "Yes");
}

TEST_F(LocaleManagerTest, MissingFileFailsLaterAndLeavesKeysMarked) {
    LocaleManager::addBundle("fr", false, recorder());
    EXPECT_TRUE(done.empty());
    advance(0);
    EXPECT_EQ(done, Lines{"fr/resources failed@0"});
    EXPECT_TRUE(console.contains("[LocaleManager] File locale/fr/resources.txt does not exist."));
    LocaleManager::setLanguage("fr");
    EXPECT_EQ(LocaleManager::getString("alert.yes"), "!-alert.yes-!");
}

// Both names resolve to the file just written, for instance locale/en/../en/resources.txt, so the
// failures come from the name check and not from a missing file. Resetting the bundle name before
// time moves also shows that a queued entry keeps the name it was queued with.
TEST_F(LocaleManagerTest, NameThatWouldLeaveTheLocaleFolderIsRefused) {
    write("en", "k=v");
    LocaleManager::setBundleName("../en/resources");
    LocaleManager::addBundle("en", false, recorder());
    LocaleManager::setBundleName("resources");
    LocaleManager::addBundle("../locale/en", false, recorder());
    advance(5);
    EXPECT_EQ(done, (Lines{"en/../en/resources failed@0", "../locale/en/resources failed@1"}));
    EXPECT_TRUE(
        console.contains("[LocaleManager] loadBundle: ../locale/en/resources is not a "
                         "valid bundle name."));
}

// The queue finishes one entry per millisecond, and a failed one takes its slot like the others:
// 0, 1, 2.
TEST_F(LocaleManagerTest, EntriesCompleteInOrderOneMillisecondApart) {
    write("en", "k=en");
    write("de", "k=de");
    LocaleManager::addBundle("en", false, recorder());
    LocaleManager::addBundle("xx", false, recorder());
    LocaleManager::addBundle("de", false, recorder());
    for (int i = 0; i < 10; ++i) advance(1);
    EXPECT_EQ(done, (Lines{"en/resources ok@0", "xx/resources failed@1", "de/resources ok@2"}));
}

TEST_F(LocaleManagerTest, SameBundleTwiceIsReadOnceThenAlreadyAvailable) {
    write("en", "k=first");
    LocaleManager::addBundle("en", false, recorder());
    LocaleManager::addBundle("en", false, recorder());
    // Completes only the first entry; the second is due one millisecond later, after the file has
    // changed.
    advance(0);
    write("en", "k=second");  // a second read would see this
    advance(5);
    EXPECT_EQ(done, (Lines{"en/resources ok@0", "en/resources ok@1"}));
    EXPECT_TRUE(
        console.contains("[LocaleManager] loadBundle: Bundle en/resources is already available."));
    LocaleManager::setLanguage("en");
    EXPECT_EQ(LocaleManager::getString("k"), "first");
}

// The first entry has already left the queue when its callback runs, so the new one finds it idle
// and completes at the same time, 0, instead of one millisecond later.
TEST_F(LocaleManagerTest, BundleQueuedFromACallbackStartsAtOnce) {
    write("en", "k=v");
    write("de", "k=w");
    LocaleManager::addBundle("en", false, [this](auto&&...) {
        done.push_back("en@" + now());
        LocaleManager::addBundle("de", false, recorder());
    });
    advance(10);
    EXPECT_EQ(done, (Lines{"en@0", "de/resources ok@0"}));
}

// A file with bad bytes counts as a failed load, and the entry behind it still completes in its
// own slot.
TEST_F(LocaleManagerTest, InvalidUtf8FailsAndTheQueueGoesOn) {
    write("en", "k=caf\xE9");
    write("de", "k=ok");
    LocaleManager::addBundle("en", false, recorder());
    LocaleManager::addBundle("de", false, recorder());
    advance(5);
    EXPECT_EQ(done, (Lines{"en/resources failed@0", "de/resources ok@1"}));
    EXPECT_TRUE(console.contains("[LocaleManager] Error parsing locale/en/resources.txt"));
}

TEST_F(LocaleManagerTest, FileWithByteOrderMarkAndCrLfLineEndsReadsLikeAPlainOne) {
    loadEnglish("\xEF\xBB\xBF#EN\r\n\r\nalert.yes=Yes\r\ngame.ratebox.title=Rate {0}\r\n");
    EXPECT_EQ(done, Lines{"en/resources ok@0"});
    EXPECT_EQ(LocaleManager::getString("alert.yes"), "Yes");
    EXPECT_EQ(LocaleManager::getString("game.ratebox.title", {"X"}), "Rate X");
}

// Resetting discards the queued entry together with its callback, so the caller hears neither
// success nor failure.
TEST_F(LocaleManagerTest, InitDropsALoadUnderWay) {
    write("en", "k=v");
    LocaleManager::addBundle("en", false, recorder());
    LocaleManager::initLocaleManager();
    advance(5);
    EXPECT_TRUE(done.empty());
}

TEST_F(LocaleManagerTest, LinebreakFlagTurnsBackslashNIntoLineFeeds) {
    write("en", "k=a\\nb");
    LocaleManager::addBundle("en", true);
    // The language is chosen before its bundle has arrived; the lookup still works once the load
    // is through.
    LocaleManager::setLanguage("en");
    advance(1);
    EXPECT_EQ(LocaleManager::getString("k"), "a\nb");
}

struct LookupCase {
    const char* name;
    std::string key;
    std::vector<std::string> parameters;
    std::string expected;
};

void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter comes from WithParamInterface because LocaleManagerTest already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class LocaleLookupTest : public LocaleManagerTest,
                         public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LocaleLookupTest, GivesTheTextWithPlaceholdersFilled) {
    loadEnglish(
        "#EN\n"
        "game.ratebox.title=Rate {0}\n"
        "game.ratebox.asklater=\tAsk Later\n"
        "two={1} and {0} and {0}\n"
        "odd={x} {} {01} {9}\n");
    EXPECT_EQ(LocaleManager::getString(GetParam().key, GetParam().parameters), GetParam().expected);
}

// Numbers count from 0 into the parameter list, so "two" with A and B gives "B and A and A"; with
// A alone, {1} has no match and stays. Filling is a single pass: a parameter that is itself "{1}"
// is inserted as it is and not replaced again. {01} stays too, although B would be at index 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleLookupTest,
    ::testing::Values(
        LookupCase{
            "WithParameter", "game.ratebox.title", {"Mahjong Pelorika"}, "Rate Mahjong Pelorika"},
        LookupCase{"WithoutParameters", "game.ratebox.title", {}, "Rate {0}"},
        LookupCase{"TabTrimmed", "game.ratebox.asklater", {}, "Ask Later"},
        LookupCase{"EveryOccurrenceAndOrder", "two", {"A", "B"}, "B and A and A"},
        LookupCase{"BeyondTheListStays", "two", {"A"}, "{1} and A and A"},
        LookupCase{"ParameterHoldingAPlaceholderStays", "two", {"{1}", "B"}, "B and {1} and {1}"},
        LookupCase{"OnlyNumberedPlaceholders", "odd", {"A", "B"}, "{x} {} {01} {9}"}),
    [](const auto& info) { return info.param.name; });

TEST_F(LocaleManagerTest, UnknownKeyIsMarkedAndLogged) {
    loadEnglish("a=b\n");
    // Loading has logged lines of its own, which would upset the exact comparison below.
    console.lines.clear();
    EXPECT_EQ(LocaleManager::getString("no.such.key"), "!-no.such.key-!");
    EXPECT_EQ(console.lines,
              Lines{"[LocaleManager] getString(resources, no.such.key): No matching resource "
                    "found."});
}

// The key exists, so nothing is reported as missing, yet the caller gets the same marker as for an
// unknown key.
TEST_F(LocaleManagerTest, EmptyTextIsMarkedWithoutALogLine) {
    loadEnglish("empty=\n");
    console.lines.clear();
    EXPECT_EQ(LocaleManager::getString("empty"), "!-empty-!");
    EXPECT_TRUE(console.lines.empty());
}

// Unlike getString(), an unknown bundle gives an empty string here and not the marked key.
TEST_F(LocaleManagerTest, FromBundleGivesEmptyForAnUnknownBundle) {
    loadEnglish("a=b\n");
    EXPECT_EQ(LocaleManager::getStringFromBundle("resources", "a"), "b");
    EXPECT_EQ(LocaleManager::getStringFromBundle("other", "a"), "");
}

TEST_F(LocaleManagerTest, ChainSearchesItsLanguagesInOrder) {
    write("en", "a=en a\nb=en b");
    write("de", "a=de a");
    LocaleManager::addBundle("en");
    LocaleManager::addBundle("de");
    advance(5);
    LocaleManager::setLanguage("en");
    // The language set last is searched first: "a" is found in German, while "b" is missing there
    // and falls back to English.
    LocaleManager::setLanguage("de");
    EXPECT_EQ(LocaleManager::getString("a"), "de a");
    EXPECT_EQ(LocaleManager::getString("b"), "en b");
}

}  // namespace
