#include "testdesign/core/design_inputs.h"

#include <cmath>
#include <limits>

#include "common/core/number_text.h"

namespace zavi {

namespace {

// The typed number as a single float; a value beyond the float range keeps its sign as an
// infinity, so that it fails the upper or lower bound.
float singleOf(std::string_view text) {
    const double value = readLeadingNumber(text);
    if (const auto single = toFloat32(value)) {
        return *single;
    }
    return value > 0 ? std::numeric_limits<float>::infinity()
                     : -std::numeric_limits<float>::infinity();
}

Checked<float> checkBelow(std::string_view text, float bound, DesignInputError above) {
    const float value = singleOf(text);
    if (!(value > 0)) {
        return {0, DesignInputError::NotPositive};
    }
    if (value >= bound) {
        return {0, above};
    }
    return {value};
}

}  // namespace

Checked<std::int16_t> checkSampleSize(std::string_view text, int minimum) {
    const DesignInputError refusal =
        minimum >= 2 ? DesignInputError::SampleSizeNotAboveOne : DesignInputError::NotPositive;
    const double rounded = roundHalfEven(readLeadingNumber(text));
    const auto n = toInt16(rounded);
    if (!n || *n < minimum) {
        return {0, refusal};
    }
    return {*n};
}

Checked<float> checkFraction(std::string_view text) {
    return checkBelow(text, 1.0F, DesignInputError::NotBelowOne);
}

Checked<float> checkPercent(std::string_view text) {
    return checkBelow(text, 100.0F, DesignInputError::NotBelowHundred);
}

Checked<float> checkPositive(std::string_view text) {
    return checkBelow(text, std::numeric_limits<float>::infinity(), DesignInputError::NotPositive);
}

}  // namespace zavi
