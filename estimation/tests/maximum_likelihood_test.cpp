#include "estimation/core/maximum_likelihood.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/core/special_functions.h"

namespace zavi {
namespace {

struct Item {
    float time;
    int count = 1;
    const char* mark = "x";
};

ReliabilityDataSet dataSet(std::initializer_list<Item> items) {
    ReliabilityDataSet data(3000);
    for (const Item& item : items) {
        data.append({item.time, item.count, item.mark});
    }
    return data;
}

ReliabilityDataSet failuresAt(std::initializer_list<float> times) {
    ReliabilityDataSet data(3000);
    for (float t : times) {
        data.append({t, 1, "x"});
    }
    return data;
}

// NIST/SEMATECH e-Handbook of Statistical Methods, 8.4.1.2 (Weibull MLE example): 20 units,
// failures at 54 ... 386 and 10 units still running at 500 hours. The handbook gives
// beta = 1.7208 and alpha = 606.53; the other digits and the covariance below are an
// independent computation (mpmath at 30 digits: root of the likelihood equation, and the
// inverse of the numerically differentiated Hessian of the log-likelihood).
ReliabilityDataSet nistExample() {
    return dataSet(
        {{54}, {187}, {216}, {240}, {244}, {335}, {361}, {373}, {375}, {386}, {500, 10, "o"}});
}

TEST(WeibullMle, NistHandbookExampleWithItsCovariance) {
    const WeibullEstimate e = estimateWeibull(nistExample());
    ASSERT_EQ(e.status, EstimationStatus::Ok);
    EXPECT_EQ(e.failures, 10);
    EXPECT_NEAR(e.m, 1.7207972608, 1e-8);
    EXPECT_NEAR(e.eta, 606.527558004, 1e-5);
    EXPECT_NEAR(e.mttf, 540.73702547, 540.74 * 2e-7);  // S_GAMMA's 1e-10 and single precision
    EXPECT_NEAR(e.varM, 0.25215522859, 1e-8);
    EXPECT_NEAR(e.varEta, 15602.6720333, 1e-4);
    EXPECT_NEAR(e.covMEta, -28.3136264459, 1e-6);
}

TEST(WeibullMle, RecordsWithCountsEqualTheirItemsWrittenOut) {
    // Ten censored items at 500 as one record of count 10 (above) or ten records.
    ReliabilityDataSet single = nistExample();
    single.record(single.size()).count = 1;
    for (int i = 0; i < 9; ++i) {
        single.append({500.0F, 1, "o"});
    }
    const WeibullEstimate counted = estimateWeibull(nistExample());
    const WeibullEstimate written = estimateWeibull(single);
    EXPECT_NEAR(counted.m, written.m, 1e-12);
    EXPECT_NEAR(counted.eta, written.eta, 1e-9);
    EXPECT_NEAR(counted.varEta, written.varEta, 1e-6);
}

TEST(WeibullMle, FindsTheRootWhereAPlainNewtonIterationFails) {
    // From m = 1 a plain Newton iteration on these data goes to m = -0.4176 (and reports it),
    // and on the clustered ones doubles m until t^m overflows. Roots by mpmath (findroot on the
    // likelihood equation, 30 digits).
    struct Row {
        const char* name;
        ReliabilityDataSet data;
        double m;
        double eta;
    };
    const Row rows[] = {
        {"small shape", failuresAt({1, 3, 10, 40, 200, 900, 3000}), 0.399126332584, 193.352012301},
        {"clustered", failuresAt({98, 99, 100, 101, 102}), 79.2291851683, 100.694823285},
    };
    for (const Row& row : rows) {
        const WeibullEstimate e = estimateWeibull(row.data);
        ASSERT_EQ(e.status, EstimationStatus::Ok) << row.name;
        EXPECT_NEAR(e.m, row.m, row.m * 1e-10) << row.name;
        EXPECT_NEAR(e.eta, row.eta, row.eta * 1e-10) << row.name;
        EXPECT_TRUE(std::isfinite(e.varM) && e.varM > 0) << row.name;
    }
}

TEST(WeibullMle, TheTimeScaleChangesOnlyEta) {
    // g(m) does not depend on the unit of time: hours and years give the same m.
    const WeibullEstimate hours = estimateWeibull(failuresAt({35, 52, 78, 90, 120}));
    const WeibullEstimate scaled =
        estimateWeibull(failuresAt({35e-6F, 52e-6F, 78e-6F, 90e-6F, 120e-6F}));
    ASSERT_EQ(scaled.status, EstimationStatus::Ok);
    EXPECT_NEAR(scaled.m, hours.m, hours.m * 1e-6);  // the float times carry 6e-8 each
    EXPECT_NEAR(scaled.eta * 1e6, hours.eta, hours.eta * 1e-6);
}

TEST(MleData, RefusedDataGiveTheirStatus) {
    struct Row {
        const char* name;
        ReliabilityDataSet data;
        EstimationStatus status;
    };
    const Row rows[] = {
        {"one record", failuresAt({100}), EstimationStatus::TooFewRecords},
        {"no record", failuresAt({}), EstimationStatus::TooFewRecords},
        // One record of two items is still one record.
        {"one record, two items", dataSet({{100, 2}}), EstimationStatus::TooFewRecords},
        {"no failure", dataSet({{100, 1, "o"}, {200, 1, "o"}}), EstimationStatus::InvalidData},
        {"a time of 0", failuresAt({0, 100, 200}), EstimationStatus::InvalidData},
        {"a negative time", failuresAt({-5, 100, 200}), EstimationStatus::InvalidData},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(estimateExponential(row.data).status, row.status) << row.name;
        EXPECT_EQ(estimateWeibull(row.data).status, row.status) << row.name;
    }
}

TEST(WeibullMle, NoFiniteShapeWhenEveryFailureIsAtTheLargestTime) {
    // The likelihood grows without end in m: no estimate. A later censored item gives one.
    EXPECT_EQ(estimateWeibull(failuresAt({100, 100, 100})).status, EstimationStatus::InvalidData);
    EXPECT_EQ(estimateWeibull(dataSet({{100}, {100}, {50, 1, "o"}})).status,
              EstimationStatus::InvalidData);
    const WeibullEstimate later = estimateWeibull(dataSet({{100}, {100}, {150, 1, "o"}}));
    EXPECT_EQ(later.status, EstimationStatus::Ok);
    EXPECT_GT(later.m, 0);
    // The exponential estimate exists for all of them.
    EXPECT_EQ(estimateExponential(failuresAt({100, 100, 100})).status, EstimationStatus::Ok);
}

TEST(ExponentialMle, TotalTimeOverFailuresAndTheCompleteDataTest) {
    // r = 10 failures with T = 1000: MTTF = 100.
    const ExponentialEstimate complete =
        estimateExponential(failuresAt({10, 30, 50, 70, 90, 110, 130, 150, 170, 190}));
    ASSERT_EQ(complete.status, EstimationStatus::Ok);
    EXPECT_EQ(complete.failures, 10);
    EXPECT_DOUBLE_EQ(complete.totalTime, 1000);
    EXPECT_EQ(complete.mttf, 100.0F);
    EXPECT_EQ(complete.lambda, 0.01F);
    EXPECT_TRUE(complete.complete);

    // Counts multiply both sums; the censored items add time only.
    const ExponentialEstimate censored =
        estimateExponential(dataSet({{100, 3}, {250, 2, "o"}, {50, 1, "A"}}));
    EXPECT_EQ(censored.failures, 4);
    EXPECT_DOUBLE_EQ(censored.totalTime, 300 + 500 + 50);
    EXPECT_EQ(censored.mttf, 212.5F);
    EXPECT_FALSE(censored.complete);
}

TEST(ExponentialLimits, ChiSquareLimitsOfTheCensoringTypes) {
    // r = 10, T = 1000, CL 90: 2000 / chi2(20, .05) and 2000 / chi2(20, .95); type 1 takes 22
    // degrees of freedom below. Chi-square points from mpmath: 31.4104328, 10.8508114,
    // 33.9244385.
    const ExponentialEstimate e =
        estimateExponential(failuresAt({10, 30, 50, 70, 90, 110, 130, 150, 170, 190}));
    const ExponentialInterval type2 =
        exponentialInterval(e, CensoringType::FailureTerminated, 90.0F);
    EXPECT_NEAR(type2.mttfLower, 2000 / 31.4104328, 2e-3);
    EXPECT_NEAR(type2.mttfUpper, 2000 / 10.8508114, 5e-3);
    EXPECT_NEAR(type2.lambdaLower, 10.8508114 / 2000, 1e-7);
    EXPECT_NEAR(type2.lambdaUpper, 31.4104328 / 2000, 1e-7);
    const ExponentialInterval type1 = exponentialInterval(e, CensoringType::TimeTerminated, 90.0F);
    EXPECT_NEAR(type1.mttfLower, 2000 / 33.9244385, 2e-3);
    EXPECT_EQ(type1.mttfUpper, type2.mttfUpper);

    // Type 3: the normal limits of the information at m = 1: eta -/+ z eta / sqrt(r) with
    // z = 1.6448536 (the normal 95 % point).
    const ExponentialInterval type3 =
        exponentialInterval(e, CensoringType::MultiplyCensored, 90.0F);
    EXPECT_NEAR(type3.mttfLower, 100 * (1 - 1.6448536 / std::sqrt(10.0)), 2e-3);
    EXPECT_NEAR(type3.mttfUpper, 100 * (1 + 1.6448536 / std::sqrt(10.0)), 2e-3);
}

TEST(ExponentialLimits, ANegativeLowerLimitLeavesLambdaOpenAbove) {
    // One failure at 100 and an item censored at 300: MTTF = 400, and with z = 1.6448536 > sqrt 1
    // the lower limit 400 (1 - z) is negative. It is shown as 0, and lambda's interval runs
    // from 1 / MTTF_U upward, so it still holds the estimate 1/400.
    const ExponentialEstimate e = estimateExponential(dataSet({{100}, {300, 1, "o"}}));
    ASSERT_EQ(e.mttf, 400.0F);
    const ExponentialInterval interval =
        exponentialInterval(e, CensoringType::MultiplyCensored, 90.0F);
    EXPECT_EQ(interval.mttfLower, 0.0F);
    EXPECT_NEAR(interval.mttfUpper, 400 * 2.6448536, 2e-3);
    EXPECT_NEAR(interval.lambdaLower, 1 / (400 * 2.6448536), 1e-9);
    EXPECT_TRUE(std::isinf(interval.lambdaUpper));
    EXPECT_LT(interval.lambdaLower, e.lambda);
}

TEST(WeibullLimits, NormalLimitsOfTheParametersAndTheBLife) {
    // The NIST example at CL 90 with the covariance above and z = NOM_PT(0.05) (1.644854):
    // m 0.8948328 .. 2.5467617, eta 401.06777 .. 811.98735, and the B10 life 164.02244 with
    // limits 71.702807 .. 256.34207 by the delta method (mpmath, as above).
    const WeibullEstimate e = estimateWeibull(nistExample());
    const WeibullInterval interval = weibullInterval(e, 90.0F);
    EXPECT_NEAR(interval.mLower, 0.8948328, 2e-6);
    EXPECT_NEAR(interval.mUpper, 2.5467617, 2e-6);
    EXPECT_NEAR(interval.etaLower, 401.06777, 2e-3);
    EXPECT_NEAR(interval.etaUpper, 811.98735, 2e-3);
    const BLife b10 = S_LIFE(e, 10.0F, 90.0F);
    EXPECT_NEAR(b10.life, 164.02244, 2e-4);
    EXPECT_NEAR(b10.lower, 71.702807, 2e-3);
    EXPECT_NEAR(b10.upper, 256.34207, 2e-3);

    // A level so high that the lower limits fall below 0: they are given as 0.
    const WeibullInterval wide = weibullInterval(e, 99.9999F);
    EXPECT_EQ(wide.mLower, 0.0F);
    EXPECT_EQ(wide.etaLower, 0.0F);
    EXPECT_EQ(S_LIFE(e, 10.0F, 99.9999F).lower, 0.0F);
}

TEST(BLife, AtTheCharacteristicLifeOfAnExponentialShape) {
    // q = 1 - 0.63212 is e^-1 to five digits: the B63.212 life of m = 1 is eta (and MTTF).
    WeibullEstimate e;
    e.m = 1.0;
    e.eta = 250.0;
    e.varM = 0.01;
    e.varEta = 100.0;
    const BLife life = S_LIFE(e, 63.212F, 90.0F);
    EXPECT_NEAR(life.life, 250.0, 250 * 2e-5);
    // At F = 1 - 1/e the derivative in m vanishes: the limits are eta -/+ z sqrt(Var eta).
    EXPECT_NEAR(life.upper - life.life, 1.644854 * 10, 1e-2);

    // Exponential: the MTTF limits times ln(100 / (100 - x)); x = 10 gives 0.1053605.
    const ExponentialEstimate x =
        estimateExponential(failuresAt({10, 30, 50, 70, 90, 110, 130, 150, 170, 190}));
    const BLife b10 = exponentialBLife(x, CensoringType::FailureTerminated, 10.0F, 90.0F);
    EXPECT_NEAR(b10.life, 10.53605, 1e-5);
    EXPECT_NEAR(b10.lower, 2000 / 31.4104328 * 0.1053605, 2e-4);
    EXPECT_NEAR(b10.upper, 2000 / 10.8508114 * 0.1053605, 5e-4);
}

TEST(Percent, OnlyStrictlyBetweenZeroAndHundred) {
    for (float ok : {1e-6F, 0.5F, 90.0F, 99.999F}) {
        EXPECT_EQ(checkPercent(ok), EstimationStatus::Ok) << ok;
    }
    for (float bad : {0.0F, -1.0F, 100.0F, 150.0F, NAN}) {
        EXPECT_EQ(checkPercent(bad), EstimationStatus::PercentRange) << bad;
    }
    EXPECT_FLOAT_EQ(halfAlpha(90.0F), 0.05F);
    EXPECT_FLOAT_EQ(halfAlpha(95.0F), 0.025F);
}

}  // namespace
}  // namespace zavi
