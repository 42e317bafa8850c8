/*
 * Table-driven checks of the design-input parsers. Each case feeds text to checkSampleSize,
 * checkFraction, checkPercent or checkPositive and compares the reported DesignInputError, and
 * compares the parsed value only when the check passed. A last test pins the message texts built
 * from an error and a DesignField, and the texts of the two DesignStop outcomes.
 */
#include "testdesign/core/design_inputs.h"

#include <gtest/gtest.h>

namespace zavi {
namespace {

using E = DesignInputError;

// The minimum picks the error kind. With 2, any reject (1, empty, non-numeric, or 32768 past 16
// bits) reports SampleSizeNotAboveOne. With 1, rejects such as 0.4 rounding to 0, or 40000, report
// NotPositive.
TEST(DesignInputs, SampleSizes) {
    struct Case {
        const char* text;
        int minimum;
        E error;
        int value;
    };
    for (const Case& k : {
             Case{"10", 2, E::None, 10},
             Case{"2.5", 2, E::None, 2},  // halves to even
             Case{"1.5", 2, E::None, 2},
             Case{"1", 2, E::SampleSizeNotAboveOne, 0},
             Case{"", 2, E::SampleSizeNotAboveOne, 0},
             Case{"abc", 2, E::SampleSizeNotAboveOne, 0},
             Case{"32767", 2, E::None, 32767},
             Case{"32768", 2, E::SampleSizeNotAboveOne, 0},  // beyond 16 bits
             Case{"1", 1, E::None, 1},
             Case{"0.4", 1, E::NotPositive, 0},
             Case{"40000", 1, E::NotPositive, 0},
         }) {
        const auto checked = checkSampleSize(k.text, k.minimum);
        EXPECT_EQ(checked.error, k.error) << k.text;
        // The value is compared only on success; the 0 written in refused cases is never checked.
        if (checked.ok()) {
            EXPECT_EQ(checked.value, k.value) << k.text;
        }
    }
}

TEST(DesignInputs, FractionsPercentsAndShapes) {
    // Leading blanks and trailing non-numeric characters are accepted, and the number at the front
    // is what is read.
    EXPECT_FLOAT_EQ(checkFraction(" 0.05abc").value, 0.05F);
    EXPECT_EQ(checkFraction("0").error, E::NotPositive);
    EXPECT_EQ(checkFraction("").error, E::NotPositive);
    EXPECT_EQ(checkFraction("-0.1").error, E::NotPositive);
    EXPECT_EQ(checkFraction("1").error, E::NotBelowOne);
    // A value too large for a float is reported as NotBelowOne rather than as a parse failure.
    EXPECT_EQ(checkFraction("1e400").error, E::NotBelowOne);
    EXPECT_EQ(checkFraction("1e-60").error, E::NotPositive);  // zero as a single float
    EXPECT_EQ(checkPercent("100").error, E::NotBelowHundred);
    EXPECT_FLOAT_EQ(checkPercent("99.5").value, 99.5F);
    EXPECT_EQ(checkPositive("0").error, E::NotPositive);
    EXPECT_EQ(checkPositive("").error, E::NotPositive);
    EXPECT_FLOAT_EQ(checkPositive("2.5").value, 2.5F);
}

// Named fields put the field's label and symbol before the bound phrase; DesignField::Unnamed
// gives the bare phrase.
TEST(DesignMessages, NamedAndUnnamedTexts) {
    EXPECT_EQ(designInputErrorText(E::SampleSizeNotAboveOne, DesignField::SampleSize),
              "サンプル数(n)に1以下は指定できません");
    EXPECT_EQ(designInputErrorText(E::NotPositive, DesignField::ProducerRisk),
              "生産者危険率(α)に０以下は指定できません");
    EXPECT_EQ(designInputErrorText(E::NotBelowOne, DesignField::ToleranceFailureRate),
              "ロット許容故障率(λ)に１以上は指定できません");
    EXPECT_EQ(designInputErrorText(E::NotBelowOne, DesignField::ConsumerRisk),
              "消費者危険率(β)に１以上は指定できません");
    EXPECT_EQ(designInputErrorText(E::NotPositive, DesignField::Unnamed), "０以下は指定できません");
    EXPECT_EQ(designInputErrorText(E::NotBelowHundred, DesignField::Unnamed),
              "100以上は指定できません");
    EXPECT_EQ(designStopText(DesignStop::NoAcceptanceNumber), "処理中止(C > 100)");
    EXPECT_EQ(designStopText(DesignStop::NotConverged), "収束せず");
}

}  // namespace
}  // namespace zavi
