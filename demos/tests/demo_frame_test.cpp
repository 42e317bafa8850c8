// The frame's state and conversions over the distribution descriptions: counting sets,
// refusals, characteristic values, chart ranges and the summary's conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/core/special_functions.h"
#include "demos/core/demo_frame.h"
#include "demos/tests/typed_state.h"

namespace zavi {
namespace {

constexpr auto typed = testing_support::typedState;

TEST(DemoState, CountsTheSetsBeforeTheFirstEmptyBoxOfEachRequiredColumn) {
    // Sets 1, 2 and 4 with 3 empty: set 4 stays typed but is ignored.
    DemoState exp = typed(exponentialDemo(), {{"1"}, {"2"}, {""}, {"4"}});
    EXPECT_EQ(exp.confirm().status, DemoStatus::Ok);
    EXPECT_EQ(exp.count(), 2);
    EXPECT_EQ(exp.texts[3][0], "4");
    // Two parameters, set 3 with only its first: two sets.
    DemoState normal = typed(normalDemo(), {{"0", "1"}, {"1", "2"}, {"5", ""}});
    normal.confirm();
    EXPECT_EQ(normal.count(), 2);
    // The Weibull location may stay empty (read as 0) and does not limit the count; an empty
    // location does not hide the locations typed below it.
    DemoState weibull = typed(weibullDemo(), {{"1", "100", ""}, {"2", "50", "10"}});
    EXPECT_EQ(weibull.confirm().status, DemoStatus::Ok);
    EXPECT_EQ(weibull.count(), 2);
    EXPECT_EQ(weibull.set(1).p[2], 0.0F);
    EXPECT_EQ(weibull.set(2).p[2], 10.0F);
}

struct RefusalCase {
    const char* name;
    const DemoDescription* description;
    std::vector<std::string> row;
    DemoStatus status;
    int column;
};

TEST(DemoState, RefusesABoxEmptiesItAndKeepsTheConfirmedSets) {
    const RefusalCase cases[] = {
        {"lambda 85.1", &exponentialDemo(), {"85.1"}, DemoStatus::AboveEightyFive, 0},
        {"lambda 0", &exponentialDemo(), {"0"}, DemoStatus::NotPositive, 0},
        {"lambda letters", &exponentialDemo(), {"abc"}, DemoStatus::NotPositive, 0},
        {"lambda inf reads 0", &exponentialDemo(), {"inf"}, DemoStatus::NotPositive, 0},
        {"weibull eta -1", &weibullDemo(), {"1", "-1"}, DemoStatus::NotPositive, 1},
        {"weibull eta 1e39", &weibullDemo(), {"1", "1e39"}, DemoStatus::NotRepresentable, 1},
        {"normal sigma 0", &normalDemo(), {"0", "0"}, DemoStatus::NotPositive, 1},
        {"normal mu 1e400", &normalDemo(), {"1e400", "1"}, DemoStatus::NotRepresentable, 0},
        {"lognormal sigma 0x10", &lognormalDemo(), {"1", "0x10"}, DemoStatus::NotPositive, 1},
        // Derived values that do not fit: the whole input is refused.
        {"lambda 1e-45", &exponentialDemo(), {"1e-45"}, DemoStatus::RangeNotFinite, 0},
        {"weibull m 0.005", &weibullDemo(), {"0.005", "1"}, DemoStatus::RangeNotFinite, 0},
        {"weibull eta 1e38", &weibullDemo(), {"0.5", "1e38"}, DemoStatus::RangeNotFinite, 0},
    };
    for (const RefusalCase& c : cases) {
        DemoState state(*c.description);
        state.texts[0][0] = "1";
        state.texts[0][1] = "1";
        ASSERT_EQ(state.confirm().status, DemoStatus::Ok) << c.name;
        ASSERT_EQ(state.count(), 1);
        const DemoSet before = state.set(1);
        for (std::size_t i = 0; i < c.row.size(); ++i) {
            state.texts[0][i] = c.row[i];
        }
        const ConfirmResult result = state.confirm();
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(state.count(), 1) << c.name;
        EXPECT_EQ(state.set(1).p[0], before.p[0]) << c.name;
        if (result.row > 0) {
            EXPECT_EQ(result.column, c.column) << c.name;
            EXPECT_EQ(state.texts[0][static_cast<std::size_t>(c.column)], "") << c.name;
        }
    }
}

TEST(DemoState, EmptyBoxesAreAcceptedAndCountNothing) {
    DemoState state(exponentialDemo());
    EXPECT_EQ(state.confirm().status, DemoStatus::Ok);
    EXPECT_EQ(state.count(), 0);
}

TEST(DemoState, ClearEmptiesTextsAndSets) {
    DemoState state = typed(weibullDemo(), {{"2", "10", "1"}});
    state.confirm();
    state.clear();
    EXPECT_EQ(state.count(), 0);
    EXPECT_EQ(state.texts[0][0], "");
    EXPECT_EQ(state.set(1).mean, 0.0F);
}

struct ValueCase {
    const char* name;
    const DemoDescription* description;
    std::vector<std::string> row;
    std::array<const char*, 4> texts;  // mean, sd, median, mode as the summary shows them
};

TEST(CharacteristicValues, AsTheSummaryPrintsThem) {
    static const DemoDescription largest =
        doubleExponentialDemo(ExtremeVariant::Largest, ExtremeVariant::Largest);
    static const DemoDescription smallest =
        doubleExponentialDemo(ExtremeVariant::Smallest, ExtremeVariant::Smallest);
    const ValueCase cases[] = {
        // Exponential lambda = 1: mean 1, median ln 2, mode 0 with one decimal.
        {"exponential", &exponentialDemo(), {"1"}, {"1.000", "1.000", "0.693", "0.0"}},
        // Weibull m = 1, eta = 100: the exponential of mean 100; the polynomial is exact at 2.
        {"weibull m=1", &weibullDemo(), {"1", "100", ""}, {"100.000", "100.000", "69.315", "0.0"}},
        // m = 2.5, eta = 5000 (reference values computed in Python with the same polynomial and
        // with math.gamma): the eight-term gamma gives the mean 4436.318 where Gamma(1.4) exactly
        // would give 4436.319, the sd 1898.335 (exactly 1898.333); median 5000 ln2^0.4 =
        // 4318.1745 held in single precision as 4318.1743; mode 5000 0.6^0.4 = 4075.97.
        {"weibull m=2.5",
         &weibullDemo(),
         {"2.5", "5000", ""},
         {"4436.318", "1898.335", "4318.174", "4076.0"}},
        // Largest value u = 1000, alpha = 0.0004: mean 1000 + 0.577215 / alpha with the
        // constant as printed (Euler's 0.5772157 would give 2443.039).
        // sd 1.28254983 / alpha = 3206.3746, median 1000 + 0.36651292 / alpha = 1916.2823.
        {"gumbel max",
         &largest,
         {"1000", "0.0004"},
         {"2443.038", "3206.375", "1916.282", "1000.000"}},
        // u = 0, alpha = 2: mean -0.2886, sd 0.6413, median -0.1833.
        {"gumbel min", &smallest, {"0", "2"}, {"-0.289", "0.641", "-0.183", "0.000"}},
        {"normal", &normalDemo(), {"500", "50"}, {"500.000", "50.000", "500.000", "500.000"}},
        // Lognormal eta = 100, sigma = 0.5: w = e^0.25; mean 100 sqrt w, sd 100 sqrt((w-1)w),
        // mode 100 / w.
        {"lognormal", &lognormalDemo(), {"100", "0.5"}, {"113.315", "60.390", "100.000", "77.880"}},
    };
    for (const ValueCase& c : cases) {
        DemoState state(*c.description);
        for (std::size_t i = 0; i < c.row.size(); ++i) {
            state.texts[0][i] = c.row[i];
        }
        ASSERT_EQ(state.confirm().status, DemoStatus::Ok) << c.name;
        ASSERT_EQ(state.count(), 1) << c.name;
        const auto texts = characteristicTexts(*c.description, state.set(1));
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(texts[i], c.texts[i]) << c.name << " value " << i;
        }
    }
}

TEST(ChartRanges, ExponentialLambdaOne) {
    DemoState state = typed(exponentialDemo(), {{"1"}});
    state.confirm();
    const auto r = exponentialDemo().ranges(state.confirmedSets(), GrAxisMode::Nominal);
    ASSERT_TRUE(r);
    // x axis 0 to 2; f and lambda end at 2 (step 2-5-10 of 1) and H at 2 x 2 = 4.
    EXPECT_DOUBLE_EQ(r->start, 0);
    EXPECT_DOUBLE_EQ(r->end, 2);
    EXPECT_DOUBLE_EQ(r->yDensity, 2);
    EXPECT_DOUBLE_EQ(r->yRate, 2);
    EXPECT_DOUBLE_EQ(r->yHazard, 4);
}

TEST(ChartRanges, WeibullHazardAxisKeepsItsDecade) {
    // m = 1, eta = 100: x end next-step-up of 100 ln 5 = 160.9 is 200; the hazard 0.01 takes
    // the 0.5-1-2-5 step 0.02, not 0.005 below the curve.
    DemoState state = typed(weibullDemo(), {{"1", "100", ""}});
    state.confirm();
    const auto r = weibullDemo().ranges(state.confirmedSets(), GrAxisMode::Nominal);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->end, 200);
    EXPECT_NEAR(r->yRate, 0.02, 1e-15);
    EXPECT_NEAR(r->yDensity, 0.02, 1e-15);  // m / eta = 0.01, step 1-2-5-10
    EXPECT_DOUBLE_EQ(r->yHazard, 5);        // (200/100)^1 = 2: r = 2 is not below 1.9
}

TEST(ChartRanges, WeibullNegativeLocationStartsTheAxisThere) {
    // gamma = -50: the axis starts at -50 and runs the length the set needs from there.
    DemoState state = typed(weibullDemo(), {{"2", "100", "-50"}, {"2", "100", "0"}});
    state.confirm();
    const auto r = weibullDemo().ranges(state.confirmedSets(), GrAxisMode::Nominal);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->start, -50);
    // Longest need: 0 - (-50) + 100 (ln 20)^(1/2) = 223.1, next step up 300, so -50..250.
    EXPECT_DOUBLE_EQ(r->end, 250);
}

TEST(ChartRanges, NormalNegativeAndLognormalAxes) {
    DemoState normal = typed(normalDemo(), {{"-5", "1"}});
    normal.confirm();
    const auto n = normalDemo().ranges(normal.confirmedSets(), GrAxisMode::Nominal);
    ASSERT_TRUE(n);
    EXPECT_DOUBLE_EQ(n->start, -8);
    EXPECT_DOUBLE_EQ(n->end, -1);

    DemoState lognormal = typed(lognormalDemo(), {{"100", "1"}});
    lognormal.confirm();
    EXPECT_EQ(lognormal.texts[0][2], "");  // the mu column is the window's to fill
    EXPECT_NEAR(lognormal.set(1).p[2], std::log(100.0), 1e-6);
    const auto log = lognormalDemo().ranges(lognormal.confirmedSets(), GrAxisMode::Log);
    ASSERT_TRUE(log);
    // ln 100 -/+ 2.05: decades floor(2.555/2.3026) = 1 ... floor(6.655/2.3026) + 1 = 3.
    EXPECT_DOUBLE_EQ(log->start, 1);
    EXPECT_DOUBLE_EQ(log->end, 3);
    const auto linear = lognormalDemo().ranges(lognormal.confirmedSets(), GrAxisMode::Nominal);
    ASSERT_TRUE(linear);
    // floor(0.7 e^(4.605 + 1.28)) + 1 = 252; 2 floor(1.1 e^(4.605 - 1.28)) = 2 x 30 = 60.
    EXPECT_DOUBLE_EQ(linear->start, 0);
    EXPECT_DOUBLE_EQ(linear->end, 252);
}

struct ConversionCase {
    const char* name;
    const DemoDescription* description;
    std::vector<std::string> row;
    bool fromProbability;
    const char* input;
    DemoStatus status;
    const char* timeText;
    const char* probabilityText;
};

TEST(Conversions, BetweenPercentPointAndUpperProbability) {
    static const DemoDescription largest =
        doubleExponentialDemo(ExtremeVariant::Largest, ExtremeVariant::Largest);
    const ConversionCase cases[] = {
        // Exponential lambda = 1: p = 100 % is t = 0 exactly (never "-0.000"); 5% is ln 20.
        {"exp 100%", &exponentialDemo(), {"1"}, true, "100", DemoStatus::Ok, "0.000", "100.000  %"},
        {"exp 5%", &exponentialDemo(), {"1"}, true, "5%", DemoStatus::Ok, "2.996", "5.000  %"},
        {"exp t=1", &exponentialDemo(), {"1"}, false, "1", DemoStatus::Ok, "1.000", "36.788  %"},
        {"exp t<0", &exponentialDemo(), {"1"}, false, "-1", DemoStatus::NegativeTime, "", ""},
        {"exp 0%",
         &exponentialDemo(),
         {"1"},
         true,
         "0",
         DemoStatus::ProbabilityNotFraction,
         "",
         ""},
        {"exp 101%",
         &exponentialDemo(),
         {"1"},
         true,
         "101",
         DemoStatus::ProbabilityNotFraction,
         "",
         ""},
        // Weibull: t below gamma refused; R(gamma + eta) = e^-1.
        {"weibull t<gamma",
         &weibullDemo(),
         {"2", "10", "5"},
         false,
         "4",
         DemoStatus::TimeBelowLocation,
         "",
         ""},
        {"weibull t",
         &weibullDemo(),
         {"2", "10", "5"},
         false,
         "15",
         DemoStatus::Ok,
         "15.000",
         "36.788  %"},
        // Normal: 50 % is mu exactly; 100 % is refused (no finite point).
        {"normal 50%",
         &normalDemo(),
         {"500", "50"},
         true,
         "50",
         DemoStatus::Ok,
         "500.000",
         "50.000  %"},
        {"normal 100%",
         &normalDemo(),
         {"500", "50"},
         true,
         "100",
         DemoStatus::ProbabilityNotPercent,
         "",
         ""},
        // z(2.5 %) = 1.959964: 500 + 50 z = 597.998.
        {"normal 2.5%",
         &normalDemo(),
         {"500", "50"},
         true,
         "2.5",
         DemoStatus::Ok,
         "597.998",
         "2.500  %"},
        // p = 1e-8 % (1e-10): the exact z = 6.3613409 (not the polynomial's far tail).
        {"normal far tail",
         &normalDemo(),
         {"0", "1"},
         true,
         "1e-8",
         DemoStatus::Ok,
         "6.361",
         "0.000  %"},
        // Double exponential: 100 % would need ln 0.
        {"gumbel 100%",
         &largest,
         {"0", "1"},
         true,
         "100",
         DemoStatus::ProbabilityNotPercent,
         "",
         ""},
        // R(u) = 1 - e^-1 for the largest value.
        {"gumbel t=u", &largest, {"0", "1"}, false, "0", DemoStatus::Ok, "0.000", "63.212  %"},
        // Lognormal: 100 % is t = 0; t = 0 has R = 100 %; t < 0 refused.
        {"lognormal 100%",
         &lognormalDemo(),
         {"100", "1"},
         true,
         "100",
         DemoStatus::Ok,
         "0.000",
         "100.000  %"},
        {"lognormal t=0",
         &lognormalDemo(),
         {"100", "1"},
         false,
         "0",
         DemoStatus::Ok,
         "0.000",
         "100.000  %"},
        {"lognormal t<0",
         &lognormalDemo(),
         {"100", "1"},
         false,
         "-2",
         DemoStatus::NegativeTime,
         "",
         ""},
        {"lognormal 50%",
         &lognormalDemo(),
         {"100", "1"},
         true,
         "50",
         DemoStatus::Ok,
         "100.000",
         "50.000  %"},
    };
    for (const ConversionCase& c : cases) {
        DemoState state(*c.description);
        for (std::size_t i = 0; i < c.row.size(); ++i) {
            state.texts[0][i] = c.row[i];
        }
        ASSERT_EQ(state.confirm().status, DemoStatus::Ok) << c.name;
        const DemoConversion r = c.fromProbability
                                     ? convertProbability(*c.description, state.set(1), c.input)
                                     : convertTime(*c.description, state.set(1), c.input);
        EXPECT_EQ(r.status, c.status) << c.name;
        EXPECT_EQ(r.timeText, c.timeText) << c.name;
        EXPECT_EQ(r.probabilityText, c.probabilityText) << c.name;
    }
}

TEST(DoubleExponential, VariantFollowsTheLastCharacterOfTheName) {
    EXPECT_EQ(extremeVariantOfName("ZAVI0203"), ExtremeVariant::Largest);
    EXPECT_EQ(extremeVariantOfName("ZAVI0204"), ExtremeVariant::Smallest);
    EXPECT_EQ(extremeVariantOfName("ZAVI0200"), ExtremeVariant::Largest);
    EXPECT_EQ(extremeVariantOfName("zavi020x"), ExtremeVariant::Smallest);
    const DemoDescription max =
        doubleExponentialDemo(ExtremeVariant::Largest, ExtremeVariant::Smallest);
    const DemoDescription min =
        doubleExponentialDemo(ExtremeVariant::Smallest, ExtremeVariant::Smallest);
    EXPECT_EQ(max.menuTitle, "二重指数分布（最大値）メニュー");
    EXPECT_EQ(min.menuTitle, "二重指数分布（最小値）メニュー");
    // Both show the entry screen of the largest value.
    EXPECT_EQ(min.instructions, max.instructions);
}

TEST(SummaryTexts, SetCountAndCaptions) {
    EXPECT_EQ(setCountText(3), "パラメータは3組です");
    DemoState state = typed(weibullDemo(), {{"2.5", "5000", "-1"}});
    state.confirm();
    EXPECT_EQ(weibullDemo().setCaption(state.set(1)), "ｍ＝2.50,η＝5000.00,γ＝-1.00");
    DemoState exp = typed(exponentialDemo(), {{"0.001"}});
    exp.confirm();
    EXPECT_EQ(exponentialDemo().setCaption(exp.set(1)), "λ＝0.00100");
}

}  // namespace
}  // namespace zavi
