/*
 * Compares runtime::numberText with the exact text expected for each double in one table. The
 * digits are the shortest that read back as the same double, so 0.1 + 0.2 needs seventeen.
 * Notation is plain from 0.000001 up to 1e20 and has an exponent beyond either end. Minus zero
 * loses its sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/runtime/NumberText.h"

namespace {

TEST(NumberTextTest, NumbersReadAsTheRuntimeWritesThem) {
    struct Case {
        double value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0.1, "0.1"},
        {12.5, "12.5"},
        {3, "3"},
        {-3, "-3"},
        {0, "0"},
        {-0.0, "0"},
        {45000, "45000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {123456789012345680000.0, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e-8, "1.5e-8"},
        {1e-7, "1e-7"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {-12.25, "-12.25"},
        {1e20, "100000000000000000000"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(runtime::numberText(c.value), c.text) << c.text;
}

}  // namespace
