/*
 * Covers two ways a stored value becomes an int: clampToInt from a double and leadingInt from
 * text. Both clamp to the int range instead of overflowing.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "mobile/ads/LeadingInt.h"
#include "platform/runtime/StoredNumber.h"

namespace {

// Fractions are cut toward zero, so -41.9 gives -41. Converting an out-of-range double to int is
// undefined in C++, hence the clamp.
TEST(StoredNumberTest, NumbersFromFilesBecomeIntsWithinRange) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int want;
    };
    const Case cases[] = {{0, 0},
                          {41.9, 41},
                          {-41.9, -41},
                          {1e300, INT_MAX},
                          {-1e300, INT_MIN},
                          {inf, INT_MAX},
                          {-inf, INT_MIN},
                          {2147483647.5, INT_MAX},
                          {-2147483648.0, INT_MIN}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(runtime::clampToInt(c.value), c.want);
    }
    // NaN has no nearest int, so the caller's fallback is returned.
    EXPECT_EQ(runtime::clampToInt(std::nan(""), 7), 7);
}

// Leading spaces and one sign are accepted, and reading stops at the first other character. Text
// without leading digits gives 0.
TEST(StoredNumberTest, TheLeadingIntegerOfATextIsClampedToTheIntRange) {
    const std::vector<std::pair<std::string, int>> cases{
        {"12", 12},
        {"  -7 apples", -7},
        {"+3", 3},
        {"x12", 0},
        {"", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& [text, want] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ads::leadingInt(text), want);
    }
}

}  // namespace
