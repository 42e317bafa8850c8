// The reference cases: each passes through the programs' code, and each would fail if its
// expected value were one unit off in its last stated digit.
#include "programs/zavi/validation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zavi::cli {
namespace {

// Every reference case is run, and each stated value must pass. The size check comes first and is
// fatal, so a run that returns more or fewer outcomes than stated values stops the test with the
// case's name. Without it, outcomes would be paired with the wrong stated values.
TEST(ReferenceCases, EveryCasePasses) {
    // An empty list would let the loop below pass without checking anything, so emptiness counts
    // as a failure.
    ASSERT_FALSE(referenceCases().empty());
    for (const ReferenceCase& reference : referenceCases()) {
        const auto outcomes = runReferenceCase(reference);
        ASSERT_EQ(outcomes.size(), reference.values.size()) << reference.name;
        for (const ReferenceOutcome& outcome : outcomes) {
            EXPECT_TRUE(outcome.passed)
                << reference.name << " " << outcome.quantity << ": expected " << outcome.expected
                << ", computed " << outcome.computed;
        }
    }
}

// Each copy of a case gets only value k moved one unit of its last stated digit, in each
// direction. This proves the tolerance is narrower than one unit and that the change touches no
// other value of the case.
TEST(ReferenceCases, AValueOneUnitOffInItsLastDigitFails) {
    for (const ReferenceCase& reference : referenceCases()) {
        for (std::size_t k = 0; k < reference.values.size(); ++k) {
            for (const int units : {-1, +1}) {
                // Each shift is made on a fresh copy, so every shift starts from the case's stated
                // values.
                ReferenceCase changed = reference;
                changed.values[k].expected =
                    shiftedByLastDigit(reference.values[k].expected, units);
                const auto outcomes = runReferenceCase(changed);
                EXPECT_FALSE(outcomes[k].passed)
                    << reference.name << " " << reference.values[k].quantity << " stated as "
                    << changed.values[k].expected;
                // The other values of the case are untouched and still pass.
                for (std::size_t j = 0; j < outcomes.size(); ++j) {
                    // Exactly the shifted index fails. For example, with three values and k = 1
                    // the expected pattern is passed, failed, passed.
                    EXPECT_EQ(outcomes[j].passed, j != k) << reference.name << " " << j;
                }
            }
        }
    }
}

// Each row gives a stated text, the half unit of its last digit, and its neighbours one unit up
// and down. The rows cover a carry ("9.99" to "10.00"), a sign crossing ("-0.01" up to "0.00"),
// trailing zeros that count as digits ("0.10") and a whole number ("100", tolerance 0.5).
TEST(ReferenceCases, StatedDigitsGiveTheTolerance) {
    struct Row {
        const char* expected;
        double tolerance;
        const char* up;
        const char* down;
    };
    for (const Row& row :
         {Row{"76.08", 0.005, "76.09", "76.07"}, Row{"100", 0.5, "101", "99"},
          Row{"0.4092", 0.00005, "0.4093", "0.4091"}, Row{"0.10", 0.005, "0.11", "0.09"},
          Row{"-0.01", 0.005, "0.00", "-0.02"}, Row{"9.99", 0.005, "10.00", "9.98"}}) {
        // EXPECT_DOUBLE_EQ allows a few ulps, since 0.005 and 0.00005 have no exact binary form.
        EXPECT_DOUBLE_EQ(statedTolerance(row.expected), row.tolerance) << row.expected;
        // The shifted text keeps the count of decimals, so "9.99" becomes "10.00" and not "10".
        EXPECT_EQ(shiftedByLastDigit(row.expected, +1), row.up) << row.expected;
        EXPECT_EQ(shiftedByLastDigit(row.expected, -1), row.down) << row.expected;
    }
}

TEST(ReferenceCases, MissingOrNonFiniteValuesFail) {
    const ReferenceCase missing{
        "missing", "test", {{"a", "1.0"}, {"b", "2.0"}}, [] { return std::vector<double>{1.0}; }};
    const auto outcomes = runReferenceCase(missing);
    ASSERT_EQ(outcomes.size(), 2u);
    EXPECT_TRUE(outcomes[0].passed);
    // The missing second value fails, while the first value, 1.0 against "1.0", still passes.
    EXPECT_FALSE(outcomes[1].passed);
    const ReferenceCase notANumber{
        "nan", "test", {{"a", "1.0"}}, [] { return std::vector<double>{NAN}; }};
    EXPECT_FALSE(runReferenceCase(notANumber)[0].passed);
}

}  // namespace
}  // namespace zavi::cli
