/*
 * Checks the console's two text rules: how a long text is shortened for a log line, and how a tag
 * is put before a line. The second test redirects the output into a local list through the console
 * sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Console.h"
#include "support/PlatformState.h"

namespace {

TEST(ConsoleTest, AnExcerptIsAShortOneLinePrefixOfTheText) {
    using runtime::Console;
    // `max` limits the bytes kept from the text; the dots and the full size come on top. Each line
    // break or tab becomes one blank, so "\r\t" gives two.
    struct Case {
        const char* name;
        std::string text;
        std::size_t max;
        std::string excerpt;
    } cases[] = {
        {"short", "{\"a\":1}", 200, "{\"a\":1}"},
        {"exactly the size", "abcd", 4, "abcd"},
        {"cut", "abcdef", 4, "abcd... (6 bytes)"},
        {"line breaks", "a\nb\r\tc", 200, "a b  c"},
        // "é" is two bytes: a cut between them leaves the whole character out.
        {"cut inside a character", "ab\xC3\xA9z", 3, "ab... (5 bytes)"},
        {"cut after a character", "ab\xC3\xA9z", 4, "ab\xC3\xA9... (5 bytes)"},
        {"empty", "", 200, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Console::excerpt(c.text, c.max), c.excerpt) << c.name;
    // For a mebibyte of text the ending "... (1048576 bytes)" takes 19 bytes, within the 32
    // allowed here.
    EXPECT_LE(Console::excerpt(std::string(1 << 20, 'x')).size(), Console::kExcerptBytes + 32);
}

TEST(ConsoleTest, ATaggedLineIsTheTagInBracketsABlankAndTheText) {
    using runtime::Console;
    std::vector<std::string> lines;
    // The sink gets a view, so each line is copied into a string of its own.
    testsupport::PlatformState::setConsoleSink(
        [&](std::string_view line) { lines.emplace_back(line); });
    Console::log("IAUD", "Sending");
    Console::log("ReviewBoxHelper", " initialize ok");  // a text's own leading blank is kept
    Console::log("GPG", "");
    Console::log("#CROSSPROMOTION : as it stands");
    // The sink refers to the local `lines` and must be removed before the test returns.
    testsupport::PlatformState::setConsoleSink({});
    const std::vector<std::string> expected{"[IAUD] Sending", "[ReviewBoxHelper]  initialize ok",
                                            "[GPG] ", "#CROSSPROMOTION : as it stands"};
    EXPECT_EQ(lines, expected);
}

}  // namespace
