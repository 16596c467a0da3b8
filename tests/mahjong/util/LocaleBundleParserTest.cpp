/*
 * Pins down how locale text becomes a table of keys and texts, and which byte sequences count as
 * UTF-8. Both halves are table-driven: a struct carries a name, an input and the expected result,
 * one test body runs every row, and the name becomes the suffix of the test. Parsing and the UTF-8
 * check are called separately, so neither group relies on the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "mahjong/util/LocaleBundleParser.h"

namespace {

using Table = LocaleBundleParser::Table;

// The file member holds the text itself, not a path, so these tests touch no disk.
struct ParseCase {
    const char* name;
    std::string file;
    bool useLinebreak;
    Table expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// dumping the bytes of the struct.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class LocaleBundleParserTest : public ::testing::TestWithParam<ParseCase> {};

// Whole tables are compared, so a surplus entry fails just like a missing or wrong one.
TEST_P(LocaleBundleParserTest, ReadsKeysAndTexts) {
    EXPECT_EQ(LocaleBundleParser::parse(GetParam().file, GetParam().useLinebreak),
              GetParam().expected);
}

// The rows fix the edge rules: only a line feed ends a line, blanks are trimmed around key and
// text but kept inside them, and a second equals sign cuts the text, so k=left=right=more gives
// left. The doubled backslash in a row puts a real backslash and an n into the input; with the
// flag that pair becomes a line feed, without it both characters stay. GoogleTest needs the case
// names to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocaleBundleParserTest,
    ::testing::Values(
        ParseCase{"HeaderAndBlankLinesAddNothing",
                  "#EN\n\nalert.yes=Yes\n\n",
                  false,
                  {{"alert.yes", "Yes"}}},
        ParseCase{"TextBehindATab",
                  "game.ratebox.asklater=\tAsk Later",
                  false,
                  {{"game.ratebox.asklater", "Ask Later"}}},
        ParseCase{"BlanksAroundKeyAndText", "  a \t=  b c \t\n", false, {{"a", "b c"}}},
        ParseCase{"CarriageReturnsTrimmed", "a=1\r\nb=2\r\n", false, {{"a", "1"}, {"b", "2"}}},
        ParseCase{"CrLfBlankLinesAndHeaderAddNothing",
                  "\xEF\xBB\xBF#EN\r\n\r\nalert.yes=Yes\r\n\r\n",
                  false,
                  {{"alert.yes", "Yes"}}},
        ParseCase{"CarriageReturnAloneBreaksNoLine", "a=1\rb=2", false, {{"a", "1\rb"}}},
        ParseCase{"LineWithoutEqualsBetweenKeysIgnored",
                  "a=1\nthis line has no sign\nb=2",
                  false,
                  {{"a", "1"}, {"b", "2"}}},
        ParseCase{"BlanksInsideKeyAndTextKept", "my key = a  b\n", false, {{"my key", "a  b"}}},
        ParseCase{"TextOfBlanksIsEmpty", "k= \t \r\n", false, {{"k", ""}}},
        ParseCase{"SecondEqualsEndsTheText", "k=left=right=more", false, {{"k", "left"}}},
        ParseCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFk=v", false, {{"k", "v"}}},
        ParseCase{"LaterLineReplacesEarlier", "k=1\nk=2", false, {{"k", "2"}}},
        ParseCase{"EmptyTextKept", "k=\n", false, {{"k", ""}}},
        ParseCase{"EmptyKeyIgnored", "=orphan\n x", false, {}},
        ParseCase{"HeaderWithName", "#DE Deutsch\nk=v", false, {{"k", "v"}}},
        ParseCase{"BackslashNKeptWithoutFlag", "k=a\\nb", false, {{"k", "a\\nb"}}},
        ParseCase{"BackslashNBreaksWithFlag", "k=a\\nb\\n", true, {{"k", "a\nb\n"}}},
        ParseCase{"LastLineWithoutLineFeed", "a=1\nb=2", false, {{"a", "1"}, {"b", "2"}}},
        ParseCase{"UnicodeUntouched",
                  "k=\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 {0}",
                  false,
                  {{"k", "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 {0}"}}},
        ParseCase{"EmptyFile", "", false, {}}),
    [](const auto& info) { return info.param.name; });

struct Utf8Case {
    const char* name;
    std::string bytes;
    bool valid;
};

void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

class Utf8CheckTest : public ::testing::TestWithParam<Utf8Case> {};

// utf8Error() returns an optional that is empty for well-formed bytes, hence the negation.
TEST_P(Utf8CheckTest, TellsUtf8FromOtherBytes) {
    EXPECT_EQ(!LocaleBundleParser::utf8Error(GetParam().bytes).has_value(), GetParam().valid);
}

// Counting bytes is not enough: Overlong and Surrogate have the right number of continuation bytes
// and are still ill-formed, while Latin1 and Truncated end before their sequence is complete.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8CheckTest,
                         ::testing::Values(Utf8Case{"Ascii", "abc=d", true},
                                           Utf8Case{"Thai", "\xE0\xB8\x81", true},
                                           Utf8Case{"FourBytes", "\xF0\x9F\x80\x84", true},
                                           Utf8Case{"Latin1", "caf\xE9", false},
                                           Utf8Case{"Truncated", "\xE3\x81", false},
                                           Utf8Case{"Overlong", "\xC0\xAF", false},
                                           Utf8Case{"Surrogate", "\xED\xA0\x80", false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
