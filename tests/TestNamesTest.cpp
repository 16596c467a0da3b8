/*
 * Keeps the names and the failure output of parameterised tests readable: one test walks gtest's
 * own registry of the suites in this binary, the other pins how free text becomes a name.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TestNames.h"

namespace {

// A failing case of a table must name itself: a case printed as raw bytes tells nothing.
TEST(TestNamesTest, EveryParameterisedCaseIsNamedAndPrintedReadably) {
    const auto& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const auto& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const auto& test = *suite.GetTestInfo(t);
            // Null for a test without a parameter, which has nothing to print.
            if (!test.value_param()) continue;
            const std::string param = test.value_param();
            // gtest falls back to this wording for a type that it has no way to print.
            EXPECT_EQ(param.find("-byte object <"), std::string::npos)
                << suite.name() << "." << test.name() << " needs a PrintTo for its case";
        }
    }
}

TEST(TestNamesTest, FreeTextBecomesAValidName) {
    EXPECT_EQ(testsupport::testName("a row: only the ends are free"),
              "a_row_only_the_ends_are_free");
    EXPECT_EQ(testsupport::testName("-US to en"), "US_to_en");
    EXPECT_EQ(testsupport::testName("marker 0xFF"), "marker_0xFF");
    // Blanks alone must still give a name, since gtest rejects an empty one.
    EXPECT_EQ(testsupport::testName("  "), "Empty");
}

}  // namespace
