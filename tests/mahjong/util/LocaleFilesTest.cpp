/*
 * Checks the locale files in the asset directory rather than the code that loads them. English is
 * the reference: its keys must match the list below exactly, and each language, English included,
 * is then compared with it for keys, placeholders and text left untranslated. The files are read
 * from disk and parsed directly, without the locale manager, so a failure here points to the data
 * or the parser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "mahjong/util/LocaleBundleParser.h"

namespace {

namespace fs = std::filesystem;

// The languages the game ships and the keys its screens, dialogs and services ask for.
const std::vector<std::string> kLanguages = {"ar", "cs", "da", "de", "el", "en", "es", "fi",
                                             "fr", "hr", "hu", "it", "iw", "ja", "ko", "nl",
                                             "no", "pl", "pt", "ru", "sv", "th", "tr", "zh"};
// The English file must hold exactly this set, so adding or removing a key there needs the same
// change here.
const std::set<std::string> kKeys = {"alert.title",
                                     "alert.do_you_really_want_to_leave_the_game",
                                     "alert.do_you_really_want_to_restart_the_game",
                                     "alert.yes",
                                     "alert.no",
                                     "game.ratebox.title",
                                     "game.ratebox.subtitle",
                                     "game.ratebox.ratenow",
                                     "game.ratebox.asklater",
                                     "game.ratebox.neveragain",
                                     "game.popup.genderage.title",
                                     "game.popup.genderage.agequestion",
                                     "game.popup.genderage.17",
                                     "game.popup.genderage.24",
                                     "game.popup.genderage.34",
                                     "game.popup.genderage.44",
                                     "game.popup.genderage.54",
                                     "game.popup.genderage.64",
                                     "game.popup.genderage.65more",
                                     "game.popup.genderage.genderquestion",
                                     "game.popup.genderage.male",
                                     "game.popup.genderage.female",
                                     "game.popup.genderage.continue",
                                     "game.popup.genderage.thankyou",
                                     "share.subject",
                                     "share.button",
                                     "share.share_title",
                                     "share.sms_title",
                                     "share.others_title",
                                     "share.sms_msg",
                                     "share.facebook_msg",
                                     "share.generic_msg"};
// Words that are spelt the same in English and in that language.
const std::set<std::pair<std::string, std::string>> kSameAsEnglish = {
    {"es", "alert.no"},
    {"it", "alert.no"},
    {"fr", "share.sms_title"},
    {"nl", "game.popup.genderage.male"},
    {"sv", "game.popup.genderage.male"}};

// Binary mode keeps the bytes as they are on disk, so carriage returns stay visible to the header
// check. A file that cannot be opened yields an empty string and no error, which callers have to
// test for themselves.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string localeFile(const std::string& language) {
    return readFile(fs::path(MAHJONG_DEFAULT_ASSET_DIR) / "locale" / language / "resources.txt");
}

LocaleBundleParser::Table table(const std::string& language) {
    return LocaleBundleParser::parse(localeFile(language), false);
}

// A multiset ignores order but keeps counts: a translation may turn "{0} of {1}" into "{1}: {0}",
// but using {0} twice where English has it once makes the sets differ.
std::multiset<std::string> placeholders(const std::string& text) {
    // Static, so the expression is compiled once and not again for every text.
    static const std::regex placeholder(R"(\{[0-9]+\})");
    std::multiset<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder);
         it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST(LocaleFilesTest, EnglishHoldsEveryKeyTheGameAsksFor) {
    std::set<std::string> keys;
    for (const auto& [key, text] : table("en")) {
        keys.insert(key);
        EXPECT_FALSE(text.empty()) << key;
    }
    // Equality of the sets catches both directions: a listed key that the file lacks and a key in
    // the file that is not listed.
    EXPECT_EQ(keys, kKeys);
    // In one concrete text this shows that values arrive trimmed and under the right key.
    EXPECT_EQ(table("en").at("game.ratebox.asklater"), "Ask Later");
}

class LanguageFileTest : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguageFileTest, HoldsTheEnglishKeysWithTheirPlaceholders) {
    const std::string& language = GetParam();
    const std::string bytes = localeFile(language);
    // Stops here, since an unreadable file also comes back empty and the later checks would only
    // add noise.
    ASSERT_FALSE(bytes.empty()) << "missing locale file of " << language;
    EXPECT_FALSE(LocaleBundleParser::utf8Error(bytes).has_value());
    std::string header = "#" + language;
    // toupper() is undefined for negative values, so each char goes through unsigned char first.
    for (char& c : header) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The first line must match to the byte: for "iw" it is "#IW". A byte order mark or a carriage
    // return before the line feed fails here, although the parser itself accepts both.
    EXPECT_EQ(bytes.substr(0, bytes.find('\n')), header);

    const auto english = table("en");
    const auto texts = table(language);
    // Equal sizes together with the lookup of every English key below prove that both key sets are
    // the same, so surplus keys need no loop of their own.
    ASSERT_EQ(texts.size(), english.size());
    for (const auto& [key, englishText] : english) {
        // Fatal, because at() would throw for a missing key.
        ASSERT_TRUE(texts.count(key)) << language << " lacks " << key;
        const std::string& text = texts.at(key);
        EXPECT_FALSE(text.empty()) << language << " " << key;
        EXPECT_EQ(placeholders(text), placeholders(englishText)) << language << " " << key;
        // English is left out as it would be compared with itself. Other languages may repeat the
        // English text only for the pairs listed in kSameAsEnglish, so a new word spelt alike
        // needs an entry there.
        if (language != "en" && !kSameAsEnglish.count({language, key})) {
            EXPECT_NE(text, englishText) << language << " " << key << " is still English";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageFileTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param; });

}  // namespace
