#pragma once
// The reference cases of `zavi validate`: published data sets with their published results,
// table values of the distributions, and the worked values of the programs' own manuals, each
// run through the code the programs run. A quantity passes when the computed value lies within
// half a unit of the last digit the source states, so that the value rounds to the stated one;
// the stated digits are the tolerance.

#include <string>
#include <string_view>
#include <vector>

namespace zavi::cli {

// A quantity of a case and its expected value exactly as the source states it ("76.08").
struct ReferenceValue {
    std::string quantity;
    std::string expected;
};

struct ReferenceCase {
    std::string name;    // "weibull-rank-regression"
    std::string source;  // where the data and the expected values are published
    std::vector<ReferenceValue> values;
    // The computed values, one per reference value and in their order.
    std::vector<double> (*compute)() = nullptr;
};

// The built-in cases.
const std::vector<ReferenceCase>& referenceCases();

struct ReferenceOutcome {
    std::string caseName;
    std::string quantity;
    std::string expected;
    double expectedValue = 0;
    double computed = 0;
    double tolerance = 0;
    bool passed = false;
};

// Half a unit of the last digit of a stated value: "76.08" gives 0.005, "100" 0.5.
double statedTolerance(std::string_view expected);

// The case computed and compared; a value that is missing, not finite or not a number fails.
std::vector<ReferenceOutcome> runReferenceCase(const ReferenceCase& reference);

// The stated value moved by one unit of its last digit: "76.08", +1 gives "76.09".
std::string shiftedByLastDigit(std::string_view expected, int units);

}  // namespace zavi::cli
