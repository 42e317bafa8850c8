#pragma once
// The checks of the values typed into the test-design programs' boxes. Each reads the leading
// number of the text as the boxes do (an empty or non-numeric text reads as 0) and returns the
// value as the program stores it, or the refusal.

#include <cstdint>
#include <string_view>

#include "testdesign/core/design_messages.h"

namespace zavi {

template <typename T>
struct Checked {
    T value{};
    DesignInputError error = DesignInputError::None;
    bool ok() const { return error == DesignInputError::None; }
};

// A 16-bit sample size: the number rounded half to even must be at least minimum and at most
// 32767. Below the minimum: SampleSizeNotAboveOne for a minimum of 2, NotPositive for 1; above
// 32767 the same refusal.
Checked<std::int16_t> checkSampleSize(std::string_view text, int minimum);

// A single-precision fraction strictly between 0 and 1 (a risk, a failure rate).
Checked<float> checkFraction(std::string_view text);

// A single-precision percentage strictly between 0 and 100.
Checked<float> checkPercent(std::string_view text);

// A single-precision value above 0 (the Weibull shape).
Checked<float> checkPositive(std::string_view text);

}  // namespace zavi
