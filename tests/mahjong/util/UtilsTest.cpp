/*
 * Checks how a list of preferred locales is turned into one of the game's language codes, first by
 * passing lists straight to the function and then through the list the runtime reports. One table
 * drives the parameterised test, and the same description of a case serves as its test name and
 * its failure message. The runtime test overrides shared platform state, which its fixture puts
 * back afterwards. The remaining tests pin the supported codes, the default and the version.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mahjong/util/Utils.h"
#include "platform/runtime/PreferredLocales.h"
#include "support/PlatformState.h"
#include "support/TestNames.h"

namespace {

struct LanguageCase {
    std::vector<std::string> preferred;
    std::string expected;
};

std::string describe(const LanguageCase& c) {
    std::string text;
    // The words keep two cases apart: a list with one empty string reads "Empty to en", an empty
    // list "Nothing to en". GoogleTest needs different names within a suite.
    for (const auto& language : c.preferred) text += (language.empty() ? "Empty" : language) + " ";
    return (c.preferred.empty() ? "Nothing " : text) + "to " + c.expected;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LanguageCase.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << describe(c);
}

class DeviceLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(DeviceLanguageTest, PicksTheSupportedCodeOfTheFirstPreferredLanguage) {
    EXPECT_EQ(Utils::languageFor(GetParam().preferred), GetParam().expected);
}

// The first entry alone decides: "xx" before "fr" gives "en", not "fr". Case counts, so "DE-de"
// falls back to "en", and "fil" is not taken for "fi". A lone "e" or "t" gives the last supported
// code starting with it, "es" or "tr".
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceLanguageTest,
    ::testing::Values(LanguageCase{{"pt-BR"}, "pt"}, LanguageCase{{"zh-Hans"}, "zh"},
                      LanguageCase{{"he-IL"}, "iw"}, LanguageCase{{"he"}, "iw"},
                      LanguageCase{{"nb-NO"}, "no"}, LanguageCase{{"fil"}, "en"},
                      LanguageCase{{"EN"}, "en"}, LanguageCase{{"DE-de"}, "en"},
                      LanguageCase{{"e"}, "es"}, LanguageCase{{"t"}, "tr"},
                      LanguageCase{{"de"}, "de"}, LanguageCase{{"ja-JP", "en-US"}, "ja"},
                      LanguageCase{{"xx", "fr"}, "en"}, LanguageCase{{}, "en"},
                      LanguageCase{{""}, "en"}, LanguageCase{{"-US"}, "en"},
                      LanguageCase{{"iw"}, "iw"}, LanguageCase{{"ar-EG"}, "ar"}),
    [](const auto& info) { return testsupport::testName(describe(info.param)); });

class PreferredLocalesOverride : public ::testing::Test {
protected:
    // std::nullopt ends the override, whereas an empty vector is itself a list. TearDown also runs
    // after a failed check, so later tests don't inherit the list.
    void TearDown() override { testsupport::PlatformState::setPreferredLocales(std::nullopt); }
};

TEST_F(PreferredLocalesOverride, DeviceLanguageReadsTheRuntimesList) {
    testsupport::PlatformState::setPreferredLocales(std::vector<std::string>{"ko-KR"});
    EXPECT_EQ(Utils::getDeviceLanguage(), "ko");
    testsupport::PlatformState::setPreferredLocales(std::vector<std::string>{});
    EXPECT_EQ(Utils::getDeviceLanguage(), "en");
}

TEST(UtilsTest, SupportedLanguagesAreTheTwentyFourCodesInOrder) {
    const std::vector<std::string> expected = {"ar", "cs", "da", "de", "el", "en", "es", "fi",
                                               "fr", "hr", "hu", "it", "iw", "ja", "ko", "nl",
                                               "no", "pl", "pt", "ru", "sv", "th", "tr", "zh"};
    // Vectors compare position by position, so a changed order fails as well as a missing code.
    EXPECT_EQ(Utils::SUPPORTED_LANGUAGES, expected);
    EXPECT_EQ(Utils::DEFAULT_LANGUAGE, "en");
}

TEST(UtilsTest, AppVersionIsThePackagesVersion) {
    EXPECT_EQ(Utils::getAppVersion(), "1.2.26");
}

}  // namespace
