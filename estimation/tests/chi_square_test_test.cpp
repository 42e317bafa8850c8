// The chi-square goodness-of-fit test: class rules, the reduction of empty classes, the fit, the
// statistic and the critical values, and the refusals of data it cannot test.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "estimation/core/chi_square_test.h"

namespace zavi {
namespace {

struct Rec {
    float t;
    std::int32_t c;
    const char* mark;
};

ChiSquareData prepared(std::initializer_list<Rec> records) {
    ReliabilityDataSet data(3000);
    for (const Rec& r : records) {
        data.append({r.t, r.c, r.mark});
    }
    return prepareChiSquareData(data);
}

// t = 1, 2, ..., count, all failures.
ChiSquareData sequence(int count) {
    ReliabilityDataSet data(3000);
    for (int i = count; i >= 1; --i) {
        data.append({float(i), 1, "x"});
    }
    return prepareChiSquareData(data);
}

TEST(ChiSquareClasses, SturgesAndEdaCounts) {
    // The worked counts: 10, 50 and 100 failures give 4, 7, 8 (Sturges) and 10, 17, 20 (EDA).
    const struct { int r, sturges, eda; } cases[] = {{10, 4, 10}, {50, 7, 17}, {100, 8, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(sturgesClassCount(c.r), c.sturges) << c.r;
        EXPECT_EQ(edaClassCount(c.r), c.eda) << c.r;
    }
}

TEST(ChiSquareClasses, EqualDivisionEndsAtTheLastTimeAndReducesEmptyClasses) {
    const ChiSquareData data = sequence(100);
    ASSERT_EQ(data.status, ChiSquareStatus::Ok);
    const ClassDivision sturges = divideClasses(data, ClassRule::Sturges);
    ASSERT_EQ(sturges.status, ChiSquareStatus::Ok);
    EXPECT_EQ(sturges.k, 8);
    EXPECT_EQ(sturges.bounds.back(), 100.0F) << "b_k is the largest time itself";
    EXPECT_EQ(sturges.frequencies.back(), 1) << "the largest time falls in class k";
    EXPECT_EQ(std::accumulate(sturges.frequencies.begin(), sturges.frequencies.end(), 0), 100);

    // A width equal to the whole range gives k = 2 (b = 1, 10, 19; class k may stay empty).
    const ChiSquareData gap = prepared({{1, 1, "x"}, {2, 1, "x"}, {10, 1, "x"}});
    const ClassDivision whole = divideClasses(gap, ClassRule::Width, 9.0);
    ASSERT_EQ(whole.status, ChiSquareStatus::Ok);
    EXPECT_EQ(whole.k, 2);
    EXPECT_EQ(whole.w, 9.0);
    EXPECT_EQ(whole.frequencies, (std::vector<std::int32_t>{2, 1, 0}));
    // An empty class below k reduces k and divides the range equally again: two classes of 4.5
    // leave [5.5, 10) empty, so one class of 9 remains.
    const ClassDivision two = divideClasses(gap, ClassRule::Count, 2);
    ASSERT_EQ(two.status, ChiSquareStatus::Ok);
    EXPECT_EQ(two.k, 1);
    EXPECT_EQ(two.frequencies, (std::vector<std::int32_t>{2, 1}));
}

TEST(ChiSquareClasses, HugeCountsAndTinyWidthsStopAtTheRecordCount) {
    const ChiSquareData data = sequence(50);
    for (const auto& [rule, value] :
         {std::pair{ClassRule::Count, 1e9}, {ClassRule::Width, 1e-30}, {ClassRule::Count, 3e12}}) {
        const ClassDivision c = divideClasses(data, rule, value);
        ASSERT_EQ(c.status, ChiSquareStatus::Ok) << value;
        EXPECT_LE(c.k, 50) << value;
        EXPECT_EQ(c.bounds.back(), 50.0F);
    }
    EXPECT_EQ(divideClasses(data, ClassRule::Count, 0).status, ChiSquareStatus::Failed);
    EXPECT_EQ(divideClasses(data, ClassRule::Width, 0).status, ChiSquareStatus::Failed);
}

TEST(ChiSquareData, RefusesWhatItCannotTest) {
    const struct {
        const char* name;
        ChiSquareData data;
        ChiSquareStatus status;
    } cases[] = {
        {"time 0", prepared({{0, 1, "x"}, {2, 1, "x"}, {3, 1, "x"}}), ChiSquareStatus::OutOfRange},
        {"above 1e6", prepared({{1, 1, "x"}, {2e6, 1, "x"}}), ChiSquareStatus::OutOfRange},
        {"censored between", prepared({{1, 1, "x"}, {2, 1, "o"}, {3, 1, "x"}}),
         ChiSquareStatus::WrongType},
        {"all censored", prepared({{1, 1, "o"}, {2, 1, "o"}}), ChiSquareStatus::TooFew},
        {"one failure", prepared({{1, 5, "x"}, {2, 1, "o"}}), ChiSquareStatus::TooFew},
        {"equal failures", prepared({{3, 1, "x"}, {3, 1, "x"}, {4, 1, "o"}}),
         ChiSquareStatus::TooFew},
        {"censored at the end", prepared({{1, 1, "x"}, {2, 1, "x"}, {5, 3, "o"}}),
         ChiSquareStatus::Ok},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.data.status, c.status) << c.name;
    }
    EXPECT_EQ(chiSquareMessage(ChiSquareStatus::TooFew), "数が少なすぎます。    ");
}

TEST(ChiSquareCritical, TableInterpolationAndWilsonHilferty) {
    // Tabled values (four significant digits) from the printed table, the interpolation halfway
    // between 30 and 40 (5 %: (43.77 + 55.76) / 2), and Wilson-Hilferty for 120 (about 146.6).
    EXPECT_EQ(riskColumn(1), 1);
    EXPECT_EQ(riskColumn(5), 2);
    EXPECT_EQ(riskColumn(10), 3);
    const struct {
        int nu, column;
        double expected, tolerance;
    } cases[] = {{1, 1, 6.635, 1e-12},   {2, 1, 9.21, 1e-12},    {16, 1, 32.0, 1e-12},
                 {100, 1, 135.8, 1e-12}, {1, 2, 3.841, 1e-12},   {15, 2, 25.0, 1e-12},
                 {13, 3, 19.81, 1e-12},  {100, 3, 118.5, 1e-12}, {0, 2, 1.645, 1e-12},
                 {35, 2, 49.765, 1e-12}, {120, 2, 146.6, 0.05}};
    for (const auto& c : cases) {
        EXPECT_NEAR(chiSquareCriticalValue(c.nu, c.column), c.expected, c.tolerance)
            << c.nu << " " << c.column;
    }
}

TEST(ChiSquareTest, StatisticOfGivenParametersOnThreeClasses) {
    // t = 1..10, m = 1.5, eta = 6 given, three classes of width 3: f = 3, 3, 3 + 1 (class k
    // merged), p in single precision; chi2 = 0.8197368 (computed independently in Python from
    // F(t) = 1 - exp(-(t/6)^1.5) with the same float rounding), nu = 2.
    const ChiSquareData data = sequence(10);
    const ClassDivision classes = divideClasses(data, ClassRule::Count, 3);
    ASSERT_EQ(classes.k, 3);
    const ChiSquareResult r =
        chiSquareTest(data, classes, {ChiSquareStatus::Ok, 1.5F, 6.0F}, false, 5);
    ASSERT_EQ(r.status, ChiSquareStatus::Ok);
    EXPECT_EQ(r.last, 2);
    EXPECT_EQ(r.frequencies, (std::vector<std::int32_t>{3, 3, 4, 0}));
    EXPECT_NEAR(r.statistic, 0.8197368, 1e-6);
    EXPECT_EQ(r.nu, 2);
    EXPECT_NEAR(r.critical, 5.991, 1e-12);
    EXPECT_TRUE(r.accepted);

    // Parameters far from the data make an expected count of 0: an error, not a verdict.
    const ChiSquareResult far =
        chiSquareTest(data, classes, {ChiSquareStatus::Ok, 50, 1e5}, false, 5);
    EXPECT_EQ(far.status, ChiSquareStatus::Failed);
}

TEST(ChiSquareTest, DegreesOfFreedomAndLargeCounts) {
    // Complete data, estimated parameters, k = 8: nu = k - 3 = 5. Censored data: k - 2.
    const ChiSquareData complete = sequence(100);
    const WeibullParameters fit = fitWeibullByMeanRanks(complete);
    ASSERT_EQ(fit.status, ChiSquareStatus::Ok);
    const ClassDivision eight = divideClasses(complete, ClassRule::Sturges);
    EXPECT_EQ(chiSquareTest(complete, eight, fit, true, 5).nu, 5);

    // Counts beyond 16 bits stay whole in 32-bit frequencies.
    const ChiSquareData heavy = prepared(
        {{10, 40000, "x"}, {20, 40000, "x"}, {30, 40000, "x"}, {40, 1, "x"}, {60, 50000, "o"}});
    ASSERT_EQ(heavy.status, ChiSquareStatus::Ok);
    const ClassDivision c = divideClasses(heavy, ClassRule::Count, 3);
    ASSERT_EQ(c.status, ChiSquareStatus::Ok);
    EXPECT_EQ(c.frequencies.back(), 50000);
    const ChiSquareResult r = chiSquareTest(heavy, c, fitWeibullByMeanRanks(heavy), true, 5);
    EXPECT_EQ(r.last, c.k);
    EXPECT_EQ(r.nu, c.k - 2);
}

TEST(ChiSquareFit, RecoversAnExactWeibullLine) {
    // Times placed exactly on the mean-rank line of m = 2, eta = 100: t_i = eta (ln
    // 1/(1-F_i))^(1/m) with F_i = i/11; the least-squares fit returns the line.
    ReliabilityDataSet data(100);
    for (int i = 1; i <= 10; ++i) {
        data.append({float(100 * std::sqrt(std::log(11.0 / (11 - i)))), 1, "x"});
    }
    const ChiSquareData d = prepareChiSquareData(data);
    const WeibullParameters p = fitWeibullByMeanRanks(d);
    EXPECT_NEAR(p.m, 2.0, 1e-5);
    EXPECT_NEAR(p.eta, 100.0, 1e-3);
}

}  // namespace
}  // namespace zavi
