#include "common/core/float_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace zavi {
namespace {

// The reference is the definition itself.
float reference(float t, float shift) {
    return float(std::log(double(t - shift)));
}

// The number of results that differ from the reference in any bit (NaNs agree with NaNs).
int mismatches(const std::vector<float>& times, float shift) {
    std::vector<float> out(times.size());
    shiftedLogsToFloat(times, shift, out);
    int count = 0;
    for (std::size_t k = 0; k < times.size(); ++k) {
        const float expected = reference(times[k], shift);
        const bool same =
            std::bit_cast<std::uint32_t>(out[k]) == std::bit_cast<std::uint32_t>(expected) ||
            (std::isnan(out[k]) && std::isnan(expected));
        count += same ? 0 : 1;
    }
    return count;
}

TEST(ShiftedLogsToFloat, EqualRoundedDoubleLogarithmsOnFloatsOfEveryExponent) {
    // Uniform over the bit patterns of the positive finite floats: every exponent equally often.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::uint32_t> bits(1, 0x7f7fffff);
    std::vector<float> times(2'000'001);  // not a multiple of four
    for (float& t : times) {
        t = std::bit_cast<float>(bits(random));
    }
    EXPECT_EQ(mismatches(times, 0.0F), 0);
}

TEST(ShiftedLogsToFloat, EqualRoundedDoubleLogarithmsOnEveryFloatNearOne) {
    // Around 1 the logarithm is small and the float boundaries of its values dense: all 2^24
    // floats of [0.5, 2).
    std::vector<float> times;
    for (float t = 0.5F; t < 2.0F; t = std::nextafter(t, 4.0F)) {
        times.push_back(t);
    }
    EXPECT_EQ(mismatches(times, 0.0F), 0);
}

TEST(ShiftedLogsToFloat, TimesLessALocationAsTheLocationSearchTakesThem) {
    // Life times and locations from below -t1 to just under t1, where t - shift is tiny.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<float> times;
        const int n = 1 + trial * 7;
        for (int i = 0; i < n; ++i) {
            times.push_back(float(1.0 + 5000.0 * std::pow(uniform(random), 2.0)));
        }
        const float t1 = *std::min_element(times.begin(), times.end());
        const float shift =
            trial % 4 == 0 ? std::nextafter(t1, 0.0F) : float(t1 * (2 * uniform(random) - 1));
        EXPECT_EQ(mismatches(times, shift), 0) << "trial " << trial;
    }
}

TEST(ShiftedLogsToFloat, SpecialArgumentsAreThoseOfTheLibraryInAnyLane) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> specials = {0.0F,
                                         -0.0F,
                                         -1.0F,
                                         inf,
                                         -inf,
                                         std::numeric_limits<float>::quiet_NaN(),
                                         std::numeric_limits<float>::denorm_min(),
                                         1e-40F,
                                         std::numeric_limits<float>::min(),
                                         std::numeric_limits<float>::max(),
                                         1.0F,
                                         2.0F,
                                         0.5F};
    for (std::size_t lane = 0; lane < 4; ++lane) {
        std::vector<float> times(lane, 10.0F);
        times.insert(times.end(), specials.begin(), specials.end());
        EXPECT_EQ(mismatches(times, 0.0F), 0) << "from lane " << lane;
    }
    EXPECT_EQ(mismatches({5.0F, 6.0F, 7.0F, 8.0F, 9.0F}, 7.0F), 0);  // zero and negative shifted
}

TEST(WeibullOrdinatesToFloat, EqualTheOrdinatesComputedInDoubleAndRounded) {
    // Plotting positions over (0, 1) in every binade and around 1 - 1/e, where the ordinate is
    // near 0; and the ends, where it is not finite.
    std::mt19937 random(3);
    std::uniform_int_distribution<std::uint32_t> bits(0, 0x3f800000);  // the floats of [0, 1]
    std::vector<float> F(1'000'003);
    for (float& f : F) {
        f = std::bit_cast<float>(bits(random));
    }
    for (float f = 0.6F; f < 0.66F; f = std::nextafter(f, 1.0F)) {
        F.push_back(f);
    }
    for (const float f : {0.0F, 1.0F, -0.5F, 1.5F, std::numeric_limits<float>::quiet_NaN()}) {
        F.push_back(f);
    }
    std::vector<float> out(F.size());
    weibullOrdinatesToFloat(F, out);
    int mismatches = 0;
    for (std::size_t k = 0; k < F.size(); ++k) {
        const float expected = float(std::log(std::log(1.0 / (1.0 - double(F[k])))));
        const bool same =
            std::bit_cast<std::uint32_t>(out[k]) == std::bit_cast<std::uint32_t>(expected) ||
            (std::isnan(out[k]) && std::isnan(expected));
        mismatches += same ? 0 : 1;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(FailureProbabilitiesToFloat, EqualOneLessTheSurvivalComputedInDoubleAndRounded) {
    // Cumulative hazards over every magnitude a ranking meets (1e-9 .. 40) and the ends.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> exponent(-9.0, 1.7);
    std::vector<double> H(1'000'003);
    for (double& h : H) {
        h = std::pow(10.0, exponent(random));
    }
    for (const double h : {0.0, 1e-300, 745.0, 800.0, std::numeric_limits<double>::infinity(),
                           -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        H.push_back(h);
    }
    std::vector<float> out(H.size());
    failureProbabilitiesToFloat(H, out);
    int mismatches = 0;
    for (std::size_t k = 0; k < H.size(); ++k) {
        const float expected = float(1.0 - std::exp(-H[k]));
        const bool same = std::bit_cast<std::uint32_t>(out[k]) ==
                              std::bit_cast<std::uint32_t>(expected) ||
                          (std::isnan(out[k]) && std::isnan(expected));
        if (!same && ++mismatches <= 5) {
            ADD_FAILURE() << "H = " << H[k] << ": " << out[k] << ", not " << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace zavi
