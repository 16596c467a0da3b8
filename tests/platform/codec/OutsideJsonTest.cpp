/*
 * Checks how JSON text from elsewhere is parsed and read. Strings and streams go through
 * codec::parseOutsideJson, which yields an empty optional for malformed, trailing or too deeply
 * nested input, so a test looks at the optional before it uses the document. Typed getters then
 * read members by key and answer with nothing when the type does not fit. The last test stands
 * apart and covers the clamping of doubles to int.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "platform/codec/OutsideJson.h"
#include "platform/runtime/StoredNumber.h"

namespace {

std::string nestedArrays(std::size_t depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(OutsideJsonTest, NestingIsBoundedAndADeepDocumentIsRefusedWhole) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    } cases[] = {
        {"64 arrays", nestedArrays(64), true},
        {"65 arrays", nestedArrays(65), false},
        {"65 objects",
         [] {
             // Each pass opens one more object as the value of "a", so the 65 closing braces
             // balance the text and depth is the one reason left to refuse it.
             std::string s;
             for (int i = 0; i < 65; ++i) s += R"({"a":)";
             return s + "1" + std::string(65, '}');
         }(),
         false},
        // The deep part inside an ordinary member: the document goes, not just that member.
        {"deep member", R"({"ok":1,"deep":)" + nestedArrays(100) + "}", false},
        // A few hundred KB of brackets, well under any reply cap.
        {"200000 arrays", nestedArrays(200000), false},
        {"not JSON", "{\"a\":", false},
        {"empty", "", false},
        {"trailing text", "{} x", false},
    };
    for (const auto& c : cases) {
        const auto parsed = codec::parseOutsideJson(c.text);
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.name;
    }
    // The limit counts containers, not scalars: 64 levels with a member at the bottom.
    const auto deepest = codec::parseOutsideJson(nestedArrays(63, R"({"k":"v"})"));
    ASSERT_TRUE(deepest);
    // The 63 arrays give 126 brackets and {"k":"v"} is 9 characters, so a compact dump of 135
    // shows that nothing was cut or added. The object is level 64, the last one allowed.
    EXPECT_EQ(deepest->dump().size(), 63 * 2 + 9u);
}

TEST(OutsideJsonTest, AStreamIsBoundedTheSameWay) {
    std::istringstream deep(nestedArrays(1000));
    EXPECT_FALSE(codec::parseOutsideJson(deep));
    std::istringstream flat(R"({"key":["a","b"]})");
    const auto parsed = codec::parseOutsideJson(flat);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE((*parsed)["key"].is_array());
}

TEST(OutsideJsonTest, AMemberOfAnotherTypeCountsAsMissing) {
    const auto doc = codec::parseOutsideJson(
        R"({"t":"text","n":12,"f":2.5,"b":true,"z":null,"a":[1],"o":{"x":1},"big":1e300})");
    ASSERT_TRUE(doc);
    EXPECT_EQ(codec::jsonBool(*doc, "b"), std::optional<bool>(true));
    // An absent key gives the same empty answer as a wrong type, and the number 12 is not taken
    // for a true value.
    for (const char* key : {"t", "n", "z", "a", "o", "missing"}) {
        EXPECT_EQ(codec::jsonBool(*doc, key), std::nullopt) << key;
    }
    EXPECT_EQ(codec::jsonNumber(*doc, "n"), std::optional<double>(12));
    for (const char* key : {"t", "b", "z", "a", "o"}) {
        EXPECT_EQ(codec::jsonNumber(*doc, key), std::nullopt) << key;
    }
    EXPECT_EQ(codec::jsonString(*doc, "t"), std::optional<std::string>("text"));
    EXPECT_EQ(codec::jsonString(*doc, "n"), std::nullopt);
    // A text member takes a number in its decimal form, and nothing else.
    EXPECT_EQ(codec::jsonText(*doc, "n"), std::optional<std::string>("12"));
    EXPECT_EQ(codec::jsonText(*doc, "f"), std::optional<std::string>("2.5"));
    EXPECT_EQ(codec::jsonText(*doc, "big"), std::optional<std::string>("1e+300"));
    for (const char* key : {"b", "z", "a", "o"}) {
        EXPECT_EQ(codec::jsonText(*doc, key), std::nullopt) << key;
    }
    // Members of something that is not an object are all missing.
    EXPECT_EQ(codec::jsonMember((*doc)["a"], "0"), nullptr);
}

// Fractions are cut towards zero, so 2.9 gives 2 and -2.9 gives -2. With a 32-bit int,
// 2147483648.0 is one past the maximum: a plain cast of it, of an infinity or of NaN would be
// undefined behaviour.
TEST(OutsideJsonTest, NumbersBecomeIntsClampedToTheirRange) {
    constexpr int max = std::numeric_limits<int>::max();
    constexpr int min = std::numeric_limits<int>::min();
    struct Case {
        double value;
        int expected;
    } cases[] = {{1e300, max},
                 {-1e300, min},
                 {std::numeric_limits<double>::infinity(), max},
                 {std::numeric_limits<double>::quiet_NaN(), 0},
                 {2147483648.0, max},
                 {2.9, 2},
                 {-2.9, -2},
                 {7, 7}};
    for (const auto& c : cases) EXPECT_EQ(runtime::clampToInt(c.value), c.expected) << c.value;
}

}  // namespace
