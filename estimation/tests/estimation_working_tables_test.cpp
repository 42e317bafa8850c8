// The calculation tables of the estimation programs: the information matrix is the inverse of
// the covariances the estimate reports, the likelihood sums satisfy the estimating equations,
// and the chi-square terms add up to the statistic.
#include "estimation/core/estimation_working_tables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zavi {
namespace {

double named(const WorkingTable& table, const std::string& key, const std::string& name) {
    for (const WorkingSection& s : table.sections) {
        if (s.key != key) {
            continue;
        }
        for (const auto& row : s.rows) {
            if (row[0].text == name) {
                return row[1].value;
            }
        }
    }
    ADD_FAILURE() << key << " " << name;
    return NAN;
}

// NIST/SEMATECH e-Handbook 8.4.1.2: ten failures, ten running at 500.
TEST(EstimationWorkingTables, WeibullInformationAndEstimatingEquation) {
    ReliabilityDataSet data(3000);
    for (float t : {54, 187, 216, 240, 244, 335, 361, 373, 375, 386}) {
        data.append({t, 1, "x"});
    }
    data.append({500, 10, "o"});
    ASSERT_EQ(prepareForEstimation(data), DataStatus::Ok);
    const WeibullEstimate e = estimateWeibull(data);
    ASSERT_EQ(e.status, EstimationStatus::Ok);
    const WeibullInterval limits = weibullInterval(e, 90);
    const WorkingTable table = weibullMleWorkingTable(e, 90, &limits);

    // At the estimate, sum c (t/eta)^m = r (the equation of eta), and the records' terms add
    // up to the sums shown.
    EXPECT_NEAR(named(table, "sums", "Σ c u^m"), 10.0, 1e-9);
    const WorkingSection& records = table.sections[0];
    ASSERT_EQ(records.rows.size(), 11u);
    double sumLUm = 0;
    for (const auto& row : records.rows) {
        EXPECT_NEAR(row[4].value, std::log(row[1].value / e.eta), 1e-6);  // L of the time shown
        sumLUm += row[7].value;
    }
    EXPECT_NEAR(sumLUm, named(table, "sums", "Σ c L u^m"), 1e-12);
    // The equation of m: (sum c L u^m) / r - 1/m = mean L of the failures.
    double meanLFailures = 0;
    for (const auto& row : records.rows) {
        meanLFailures += row[3].text == "故障" ? row[2].value * row[4].value / 10 : 0;
    }
    EXPECT_NEAR(sumLUm / 10 - 1 / e.m, meanLFailures, 1e-9);

    // The information matrix times the covariance matrix is the identity.
    const WorkingSection& info = table.sections[2];
    const double I[2][2] = {{info.rows[0][1].value, info.rows[0][2].value},
                            {info.rows[1][1].value, info.rows[1][2].value}};
    const double V[2][2] = {{e.varM, e.covMEta}, {e.covMEta, e.varEta}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            EXPECT_NEAR(I[r][0] * V[0][c] + I[r][1] * V[1][c], r == c ? 1.0 : 0.0, 1e-9);
        }
    }
    EXPECT_EQ(named(table, "results", "m"), e.m);
}

TEST(EstimationWorkingTables, ExponentialTotalTime) {
    ReliabilityDataSet data(3000);
    data.append({100, 2, "x"});
    data.append({300, 1, "x"});
    data.append({500, 3, "o"});
    ASSERT_EQ(prepareForEstimation(data), DataStatus::Ok);
    const ExponentialEstimate e = estimateExponential(data);
    ASSERT_EQ(e.status, EstimationStatus::Ok);
    const ExponentialInterval limits = exponentialInterval(e, CensoringType::TimeTerminated, 90);
    const WorkingTable table =
        exponentialMleWorkingTable(data, e, CensoringType::TimeTerminated, 90, &limits);
    const WorkingSection& records = table.sections[0];
    ASSERT_EQ(records.rows.size(), 3u);
    EXPECT_EQ(records.rows.back()[5].value, 2000.0);  // 200 + 300 + 1500
    EXPECT_EQ(named(table, "results", "T"), e.totalTime);
    EXPECT_EQ(named(table, "results", "MTTF lower"), double(limits.mttfLower));
}

// The ten failures 1..10 in three classes with m = 2, eta = 6 (the values of the command's own
// test): the expected counts add up to n and the terms to the statistic.
TEST(EstimationWorkingTables, ChiSquareClassesAddUp) {
    ReliabilityDataSet records(3000);
    records.dataForm = DataForm::Complete;
    for (int t = 1; t <= 10; ++t) {
        records.append({float(t), 1, "x"});
    }
    const ChiSquareData data = prepareChiSquareData(records);
    ASSERT_EQ(data.status, ChiSquareStatus::Ok);
    const ClassDivision classes = divideClasses(data, ClassRule::Count, 3);
    WeibullParameters given;
    given.m = 2;
    given.eta = 6;
    const ChiSquareResult test = chiSquareTest(data, classes, given, false, 5);
    ASSERT_EQ(test.status, ChiSquareStatus::Ok);
    const WorkingTable table = chiSquareWorkingTable(data, classes, given, false, test, 5);
    const WorkingSection& rows = table.sections[1];
    ASSERT_EQ(rows.rows.size(), 3u);
    double expected = 0, statistic = 0;
    const double observed[] = {3, 3, 4};
    for (std::size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(rows.rows[j][3].value, observed[j]);
        const double np = rows.rows[j][5].value;
        EXPECT_NEAR(rows.rows[j][6].value, (observed[j] - np) * (observed[j] - np) / np, 1e-12);
        expected += np;
        statistic += rows.rows[j][6].value;
    }
    EXPECT_NEAR(expected, 10.0, 1e-5);
    EXPECT_NEAR(statistic, 1.0879130, 1e-5);  // Python, as in the command's test
    EXPECT_EQ(named(table, "results", "χ2"), test.statistic);
    EXPECT_EQ(rows.rows[2][2].text, "∞");
}

}  // namespace
}  // namespace zavi
