/*
 * Tests the ranking that turns records into plotting points and the confidence band drawn from
 * those ranks. prepareAndRank chooses the method from the data. Complete or counted-failure data
 * get exact median ranks up to the limit passed as its second argument and Bénard's approximation
 * above it. Censored and interval data get Nelson's cumulative hazard, which leaves censored
 * records out of the points. confidenceRanks works only on the result of a median-rank run and
 * returns beta quantiles at half of one minus the level.
 */
#include "plotting/core/plotting_positions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/tests/reference_distributions.h"

namespace zavi {
namespace {

using Records = std::vector<ReliabilityRecord>;

// Builds a data set of the given form and capacity. The assign check is an EXPECT, not an ASSERT,
// so a refused set still reaches the error test, which then expects it to be reported.
ReliabilityDataSet dataOf(Records records, DataForm form, int capacity = 999) {
    ReliabilityDataSet data(capacity);
    data.dataForm = form;
    EXPECT_TRUE(data.assign(std::move(records)));
    return data;
}

// Gives n failures at 10, 20, …, 10n, each with a count of 1, so a point's time tells its order
// directly.
Records completeTimes(int n) {
    Records records;
    for (int i = 1; i <= n; ++i) {
        records.push_back({float(10 * i), 1, "x"});
    }
    return records;
}

TEST(PrepareAndRank, ExactMedianRanksOfFiveRecords) {
    ReliabilityDataSet data = dataOf(
        {{30, 1, "x"}, {10, 1, "x"}, {50, 1, "x"}, {20, 1, "x"}, {40, 1, "x"}}, DataForm::Complete);
    // With 100 as the exact-rank limit, these five records rank exactly. The records are typed
    // unsorted, and the sorted times checked below show that ranking orders them.
    const RankedData ranked = prepareAndRank(data, 100);
    ASSERT_EQ(ranked.error, AnalysisError::None);
    EXPECT_EQ(ranked.method, RankingMethod::MedianRank);
    ASSERT_EQ(ranked.points.size(), 5u);
    // Worked values of the median ranks of 5 records, to four places.
    const double expected[] = {0.1294, 0.3138, 0.5, 0.6862, 0.8706};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(ranked.points[k].F, expected[k], 5e-5) << k;
        EXPECT_EQ(ranked.points[k].time, float(10 * (k + 1)));  // sorted
    }
}

TEST(PrepareAndRank, BenardAboveTheExactRankLimit) {
    ReliabilityDataSet data = dataOf(completeTimes(101), DataForm::Complete);
    const RankedData ranked = prepareAndRank(data, 100);
    ASSERT_EQ(ranked.error, AnalysisError::None);
    ASSERT_EQ(ranked.points.size(), 101u);
    // Bénard gives (i - 0.3) / (n + 0.4). For n = 101, the first point is 0.7 / 101.4 and the last
    // is 100.7 / 101.4.
    EXPECT_FLOAT_EQ(ranked.points.front().F, float(0.7 / 101.4));  // worked value
    EXPECT_FLOAT_EQ(ranked.points.back().F, float(100.7 / 101.4));

    // At the limit itself the ranks are exact: the beta medians (binomial-tail bisection).
    ReliabilityDataSet hundred = dataOf(completeTimes(100), DataForm::Complete);
    const RankedData exact = prepareAndRank(hundred, 100);
    // Order 37 is checked besides the first, so a rank from the middle of the sample is compared
    // too, not only an end.
    EXPECT_NEAR(exact.points.front().F, testing::orderStatisticQuantile(100, 1, 0.5), 1e-6);
    EXPECT_NEAR(exact.points[36].F, testing::orderStatisticQuantile(100, 37, 0.5), 1e-6);
}

TEST(PrepareAndRank, CumulativeHazardOfCensoredData) {
    // Nelson's estimate by reverse rank: the failures at reverse ranks 4, 2 and 1 add 1/4, 1/2
    // and 1; the censored record is no point.
    ReliabilityDataSet data =
        dataOf({{10, 1, "x"}, {20, 1, "o"}, {30, 1, "x"}, {40, 1, "x"}}, DataForm::Censored);
    const RankedData ranked = prepareAndRank(data, 100);
    ASSERT_EQ(ranked.error, AnalysisError::None);
    EXPECT_EQ(ranked.method, RankingMethod::CumulativeHazard);
    // The totals count every record, censored ones included, while the points hold only the three
    // failures.
    EXPECT_EQ(ranked.totals.totalCount, 4);
    EXPECT_EQ(ranked.totals.failureCount, 3);
    ASSERT_EQ(ranked.points.size(), 3u);
    EXPECT_FLOAT_EQ(ranked.points[0].F, float(1 - std::exp(-0.25)));
    EXPECT_FLOAT_EQ(ranked.points[1].F, float(1 - std::exp(-0.75)));
    EXPECT_FLOAT_EQ(ranked.points[2].F, float(1 - std::exp(-1.75)));
    // The censored record at 20 is skipped, so the second point is the failure at 30.
    EXPECT_EQ(ranked.points[1].time, 30.0F);
}

TEST(PrepareAndRank, CountedIntervalDataCarryTheWholeIncrementInOnePoint) {
    // Three items failing at 10 with six at risk: 1/6 + 1/5 + 1/4, as if they failed one by
    // one; the censored count of 2 advances the running count.
    ReliabilityDataSet data =
        dataOf({{10, 3, "x"}, {20, 2, "o"}, {30, 1, "x"}}, DataForm::Interval);
    const RankedData ranked = prepareAndRank(data, 100);
    ASSERT_EQ(ranked.error, AnalysisError::None);
    EXPECT_EQ(ranked.method, RankingMethod::CumulativeHazard);
    ASSERT_EQ(ranked.points.size(), 2u);
    // There are 3 + 2 + 1 = 6 at risk, so the three failures at 10 take 1/6, 1/5 and 1/4. After
    // them 3 remain; the two censored at 20 leave 1, and the failure at 30 adds 1/1.
    const double h1 = 1.0 / 6 + 1.0 / 5 + 1.0 / 4;
    EXPECT_FLOAT_EQ(ranked.points[0].F, float(1 - std::exp(-h1)));
    EXPECT_FLOAT_EQ(ranked.points[1].F, float(1 - std::exp(-(h1 + 1.0))));
}

TEST(PrepareAndRank, HugeIntervalCountsTakeTheirHazardInOneStep) {
    // Three million items failing in one interval (32-bit counts): the increment is the sum of
    // 1 / (1 + j) for j = 1..3e6, added here term by term in long double.
    ReliabilityDataSet data = dataOf({{10, 3000000, "x"}, {20, 1, "x"}}, DataForm::Interval);
    const RankedData ranked = prepareAndRank(data, 100);
    ASSERT_EQ(ranked.error, AnalysisError::None);
    ASSERT_EQ(ranked.points.size(), 2u);
    long double h = 0;
    // With 3000001 items at risk, the failures at 10 take the reverse ranks 3000001 down to 2,
    // which gives the terms 1/(1 + j). Long double keeps the reference sum from losing the small
    // terms.
    for (int j = 1; j <= 3000000; ++j) {
        h += 1.0L / (1 + j);
    }
    EXPECT_NEAR(ranked.points[0].F, double(1 - std::exp(-h)), 1e-7);
    EXPECT_NEAR(ranked.points[1].F, double(1 - std::exp(-(h + 1))), 1e-7);
}

TEST(PrepareAndRank, CountedFailuresAreWrittenOutAndRankedExactly) {
    // Expanding the counts gives three failure records, 10, 10 and 20. They are ranked as n = 3 by
    // median ranks, not by hazard, and sorting puts a failure at 10 second.
    ReliabilityDataSet data = dataOf({{20, 1, "x"}, {10, 2, "x"}}, DataForm::CensoredWithCounts);
    const RankedData ranked = prepareAndRank(data, 100);
    ASSERT_EQ(ranked.error, AnalysisError::None);
    EXPECT_EQ(ranked.method, RankingMethod::MedianRank);
    ASSERT_EQ(ranked.points.size(), 3u);
    EXPECT_EQ(ranked.points[1].time, 10.0F);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_NEAR(ranked.points[c - 1].F, testing::orderStatisticQuantile(3, c, 0.5), 1e-6);
    }
}

TEST(PrepareAndRank, Errors) {
    struct Row {
        const char* name;
        Records records;
        DataForm form;
        int capacity;
        AnalysisError expected;
    };
    // Each row gives the data, form and capacity, and names the one error that prepareAndRank must
    // return. In the capacity case, the count of 3 plus 1 expands to 4 records, above a capacity
    // of 3.
    const Row rows[] = {
        {"one failure among censored records",
         {{10, 1, "x"}, {20, 1, "o"}, {30, 1, "o"}},
         DataForm::Censored,
         999,
         AnalysisError::InsufficientData},
        {"a single record",
         {{10, 1, "x"}},
         DataForm::Complete,
         999,
         AnalysisError::InsufficientData},
        {"expansion beyond the capacity",
         {{10, 3, "x"}, {20, 1, "x"}},
         DataForm::CensoredWithCounts,
         3,
         AnalysisError::DataSizeExceeded},
        {"a count of 0",
         {{10, 0, "x"}, {20, 1, "x"}, {30, 1, "x"}},
         DataForm::CensoredWithCounts,
         999,
         AnalysisError::InvalidData},
        {"a time that is not finite",
         {{10, 1, "x"}, {INFINITY, 1, "x"}, {30, 1, "x"}},
         DataForm::Complete,
         999,
         AnalysisError::InvalidData},
        {"a censored time that is not finite, ranked by hazards",
         {{10, 1, "x"}, {NAN, 1, "o"}, {30, 1, "x"}, {40, 1, "x"}},
         DataForm::Censored,
         999,
         AnalysisError::InvalidData},
    };
    for (const Row& row : rows) {
        ReliabilityDataSet data = dataOf(row.records, row.form, row.capacity);
        EXPECT_EQ(prepareAndRank(data, 100).error, row.expected) << row.name;
    }
    EXPECT_EQ(analysisErrorText(AnalysisError::DataSizeExceeded),
              "データサイズが範囲を越えました。");
    EXPECT_EQ(analysisErrorText(AnalysisError::InsufficientData), "データが不足です。");
    EXPECT_EQ(analysisErrorText(AnalysisError::InvalidGamma), "γの設定が間違っています。");
    EXPECT_EQ(analysisErrorText(AnalysisError::InvalidData), "入力データが不正です。");
}

TEST(ConfidenceRanks, LimitsAreTheBetaQuantilesAtHalfAlpha) {
    ReliabilityDataSet data = dataOf(completeTimes(8), DataForm::Complete);
    const RankedData ranked = prepareAndRank(data, 100);
    // The level is given in percent: 90 means alpha = 0.1, so each lower limit is the 0.05
    // quantile of its order statistic.
    const auto band = confidenceRanks(ranked, 90.0F, 100);
    ASSERT_TRUE(band.has_value());
    ASSERT_EQ(band->perPointLower.size(), 8u);
    ASSERT_EQ(band->medianRank.size(), 8u);
    for (int i = 1; i <= 8; ++i) {
        const std::size_t k = std::size_t(i - 1);
        // alpha/2 = 0.05; binomial-tail bisection as the reference.
        EXPECT_NEAR(band->limit[k], testing::orderStatisticQuantile(8, i, 0.05), 1e-5) << i;
        EXPECT_NEAR(band->medianRank[k], testing::orderStatisticQuantile(8, i, 0.5), 1e-5);
        EXPECT_EQ(band->perPointLower[k], band->limit[k]);
        // The upper limit of order 9 - i, 1 - L(i), is the 95 % quantile of that order.
        EXPECT_NEAR(1.0 - band->limit[k], testing::orderStatisticQuantile(8, 9 - i, 0.95), 1e-5);
    }
}

TEST(ConfidenceRanks, OnlyForMedianRanksAtALevelStrictlyBetween0And100) {
    ReliabilityDataSet complete = dataOf(completeTimes(8), DataForm::Complete);
    const RankedData ranked = prepareAndRank(complete, 100);
    EXPECT_FALSE(confidenceRanks(ranked, 0.0F, 100).has_value());
    EXPECT_FALSE(confidenceRanks(ranked, 100.0F, 100).has_value());  // a band of no width
    // A level just below 100 still gives a band; only 0 and 100 themselves are refused.
    EXPECT_TRUE(confidenceRanks(ranked, 99.9999F, 100).has_value());
    // With an exact-rank limit of 7, the 8 records here are ranked by Bénard, so no beta quantiles
    // exist to band.
    EXPECT_FALSE(confidenceRanks(ranked, 80.0F, 7).has_value());  // beyond the exact ranks

    ReliabilityDataSet censored =
        dataOf({{10, 1, "x"}, {20, 1, "o"}, {30, 1, "x"}, {40, 1, "x"}}, DataForm::Censored);
    // Censored data are ranked by hazard, and confidenceRanks refuses any result that is not
    // median-ranked.
    EXPECT_FALSE(confidenceRanks(prepareAndRank(censored, 100), 80.0F, 100).has_value());
}

}  // namespace
}  // namespace zavi
