/*
 * Tests the nine time transformations, chosen by number 1 to 9, and the checks that refuse them.
 * transformTimes applies one with parameters A and B to each record's time and returns a status
 * with the new times, and no times when it refuses. checkTransform is the earlier check made when
 * a transformation is chosen. The remaining tests pin the captions, which numbers take parameters
 * and the Japanese messages for each refusal.
 */
#include "workbench/core/time_transform.h"

#include <gtest/gtest.h>

#include <vector>

namespace zavi {
namespace {

// Only the time matters to the transformations, so each record gets count 1 and a fixed mark.
std::vector<ReliabilityRecord> withTimes(std::vector<float> times) {
    std::vector<ReliabilityRecord> records;
    for (float t : times) {
        records.push_back({t, 1, "x"});
    }
    return records;
}

constexpr auto kOk = TransformStatus::Ok;
constexpr auto kInvalid = TransformStatus::InvalidData;
constexpr auto kNotPositive = TransformStatus::NotPositive;
constexpr auto kZero = TransformStatus::ZeroParameter;

// Each case gives the transformation number, A, B, the input times, whether results must be
// positive, and the expected status and times. For example, linear with A=2, B=1 maps 1 to 3 and
// 2.5 to 6, and divide with A=4, B=0.5 maps 2 to 2/4+0.5=1.
TEST(TimeTransformTest, ResultsAndRefusals) {
    const struct {
        const char* name;
        int number;
        double a, b;
        std::vector<float> times;
        bool positivityCheck;
        TransformStatus status;
        std::vector<float> expected;
    } cases[] = {
        // Values computed by hand (and rounded to 32-bit floats).
        {"linear", 1, 2, 1, {1, 2.5F}, true, kOk, {3, 6}},
        {"linear A=0", 1, 0, 1, {1}, true, kZero, {}},
        {"linear negative result", 1, -1, 0, {1}, true, kNotPositive, {}},
        {"linear negative allowed without the check", 1, -1, 0, {1}, false, kOk, {-1}},
        {"divide", 2, 4, 0.5, {2}, true, kOk, {1}},
        {"divide A=0", 2, 0, 0, {2}, true, kZero, {}},
        {"power", 3, 2, 0, {3}, true, kOk, {9}},
        {"power negative base, fractional exponent", 3, 0.5, 10, {4, -8}, false, kInvalid, {}},
        {"power overflow", 3, 2, 0, {1e20F}, true, kInvalid, {}},
        {"power zero to a negative exponent", 3, -1, 0, {0}, false, kInvalid, {}},
        {"A beyond a 32-bit float", 1, 1e39, 0, {1}, true, kInvalid, {}},
        {"exp", 4, 0, 0, {0, 1}, true, kOk, {1, 2.7182817F}},
        // e^88 = 1.65e38 fits a float, e^89 = 4.49e38 exceeds FLT_MAX = 3.40e38.
        {"exp largest", 4, 0, 0, {88}, true, kOk, {1.6516363e38F}},
        {"exp overflow", 4, 0, 0, {1, 89}, true, kInvalid, {}},
        {"log10", 5, 0, 0, {1000, 10}, true, kOk, {3, 1}},
        {"log10 of 0", 5, 0, 0, {10, 0}, true, kInvalid, {}},
        {"log10 of 0.5 is negative", 5, 0, 0, {10, 0.5F}, true, kNotPositive, {}},
        {"log10 of 0.5 without the check", 5, 0, 0, {0.5F}, false, kOk, {-0.30103F}},
        {"ln", 6, 0, 0, {2.7182817F}, true, kOk, {1}},
        {"ln of a negative time", 6, 0, 0, {-1}, false, kInvalid, {}},
        {"floor", 7, 0, 0, {2.7F}, true, kOk, {2}},
        {"floor to 0", 7, 0, 0, {2.7F, 0.7F}, true, kNotPositive, {}},
        {"floor negative", 7, 0, 0, {-0.5F}, false, kOk, {-1}},
        {"sqrt", 8, 0, 0, {16}, true, kOk, {4}},
        {"sqrt of 0 is allowed but not positive", 8, 0, 0, {0}, true, kNotPositive, {}},
        {"sqrt of 0 without the check", 8, 0, 0, {0}, false, kOk, {0}},
        {"sqrt of a negative time", 8, 0, 0, {-1}, false, kInvalid, {}},
        {"reciprocal", 9, 0, 0, {4}, true, kOk, {0.25F}},
        {"reciprocal of 0", 9, 0, 0, {4, 0}, true, kInvalid, {}},
        {"reciprocal of a tiny time overflows", 9, 0, 0, {1e-39F}, true, kInvalid, {}},
        {"reciprocal negative", 9, 0, 0, {-2}, true, kNotPositive, {}},
    };
    for (const auto& c : cases) {
        // An out-of-range number would map to None, which transformTimes is never given here.
        const TransformResult result = transformTimes(timeTransformFromNumber(c.number), c.a, c.b,
                                                      withTimes(c.times), c.positivityCheck);
        EXPECT_EQ(result.status, c.status) << c.name;
        // A refused case must return no times at all, not a partial list.
        ASSERT_EQ(result.times.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_FLOAT_EQ(result.times[i], c.expected[i]) << c.name << " #" << i;
        }
    }
}

// At choosing time, only the transformations that need no parameters look at the times: log10
// refuses a time of 0, while exp, linear and power pass whatever the times are.
TEST(TimeTransformTest, ChoosingChecksTransformationsFourToNineOnly) {
    const auto zeroAndHalf = withTimes({0, 0.5F});
    EXPECT_EQ(checkTransform(TimeTransform::Log10, zeroAndHalf, true), kInvalid);
    EXPECT_EQ(checkTransform(TimeTransform::Exp, zeroAndHalf, true), kOk);
    // A and B are not known yet when 1 to 3 are chosen.
    EXPECT_EQ(checkTransform(TimeTransform::Linear, zeroAndHalf, true), kOk);
    EXPECT_EQ(checkTransform(TimeTransform::Power, withTimes({-1}), true), kOk);
    // None is no transformation, so choosing it is refused as invalid data.
    EXPECT_EQ(checkTransform(TimeTransform::None, zeroAndHalf, true), kInvalid);
    // An empty data set passes every check.
    EXPECT_EQ(checkTransform(TimeTransform::Reciprocal, {}, true), kOk);
}

// Each caption is padded to eleven characters, and only the numbers 1 to 3, which have A and B in
// their formula, use parameters.
TEST(TimeTransformTest, CaptionsAndMessages) {
    const char* captions[] = {"[1]X=A*X+B ", "[2]X=X/A+B ", "[3]X=X^A+B ",
                              "[4]X=exp(X)", "[5]X=log(X)", "[6]X=ln(X) ",
                              "[7]X=[X]   ", "[8]X=SQR(X)", "[9]X=1/X   "};
    for (int number = 1; number <= 9; ++number) {
        EXPECT_EQ(timeTransformCaption(timeTransformFromNumber(number)), captions[number - 1]);
        EXPECT_EQ(usesParameters(timeTransformFromNumber(number)), number <= 3);
    }
    // A number outside 1 to 9 gives None.
    EXPECT_EQ(timeTransformFromNumber(10), TimeTransform::None);
    EXPECT_EQ(transformMessage(kInvalid), "入力データが不正です。変換できません。");
    EXPECT_EQ(transformMessage(kNotPositive), "変換データが０以下になります。変換できません。");
    EXPECT_EQ(transformMessage(kZero), "０は指定できません");
}

}  // namespace
}  // namespace zavi
