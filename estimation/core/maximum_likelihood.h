#pragma once
// Maximum-likelihood estimation for exponential and two-parameter Weibull lives from complete or
// censored data, the interval estimates of the parameters, and the B-life with its limits.
//
// Sources of the formulas:
//   - exponential: MTTF = T / r with T the total time on test and r the number of failures;
//     chi-square limits 2T / chi2(2r or 2r + 2, alpha/2) and 2T / chi2(2r, 1 - alpha/2)
//     (Epstein & Sobel 1953; NIST/SEMATECH e-Handbook 8.4.1.1), and for multiply censored data
//     the normal limits of the Weibull information at m = 1;
//   - Weibull: the likelihood equation of the shape,
//       g(m) = S1/S0 - 1/m - A/r = 0,  S_k = sum c t^m (ln t)^k over all records,
//       A = sum c ln t over the failures,
//     and eta = (S0 / r)^(1/m) (Cohen 1965; Lawless, Statistical Models and Methods for Lifetime
//     Data, 2nd ed., 4.1.1); the asymptotic covariance is the inverse of the observed
//     information, and the B-life limits follow by the delta method (Lawless 4.1.2).
//
// g is strictly increasing in m (dS1/S0/dm is the t^m-weighted variance of ln t, and -1/m
// increases) and goes to -infinity as m goes to 0, so it has exactly one positive root when
// ln(largest time) exceeds the mean log failure time, and none otherwise (every failure at the
// largest time). The root is found by Newton steps kept inside a bracket that every evaluation
// narrows (a step that leaves it bisects instead), in double precision on the times divided by
// the largest time, of which g does not depend; nothing overflows, and wherever a plain Newton
// iteration from m = 1 converges the root is the same.

#include <cstdint>
#include <vector>

#include "estimation/core/estimation_messages.h"
#include "workbench/core/data_status.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

// The count check of every analysis, then the records sorted by time. The estimates themselves
// do not depend on the order.
DataStatus prepareForEstimation(ReliabilityDataSet& data);

// The censoring types of the exponential limits.
enum class CensoringType : int {
    TimeTerminated = 1,     // type 1: the test stopped at a fixed time
    FailureTerminated = 2,  // type 2: the test stopped at the r-th failure (also complete data)
    MultiplyCensored = 3,
};

// ---- Estimates ----------------------------------------------------------------------------------

struct ExponentialEstimate {
    EstimationStatus status = EstimationStatus::Ok;
    std::int64_t failures = 0;  // r: the counts of the failure records
    double totalTime = 0;       // T: count times time over all records
    float mttf = 0;             // T / r
    float lambda = 0;           // 1 / MTTF
    // No record censored (the ranking would use median ranks): the censoring type is then 2
    // without asking.
    bool complete = false;
};

// At least two records (TooFewRecords); a failure, and every time above 0 (InvalidData).
ExponentialEstimate estimateExponential(const ReliabilityDataSet& data);

// A record's terms of the observed information at the estimate: L = ln(t / eta) and u^m =
// (t / eta)^m.
struct WeibullInformationTerm {
    float time = 0;
    std::int32_t count = 1;
    bool failure = true;
    double L = 0;
    double um = 0;
};

// The observed information of the estimate and the sums it is made of (each over all records,
// with the counts): I_mm = r/m^2 + sum c L^2 u^m, I_meta = r/eta - (sum c u^m)/eta -
// (m/eta) sum c L u^m, I_etaeta = m(m + 1) (sum c u^m)/eta^2 - r m/eta^2, and its determinant.
struct WeibullInformation {
    std::vector<WeibullInformationTerm> terms;
    double sumUm = 0;
    double sumLUm = 0;
    double sumL2Um = 0;
    double Imm = 0;
    double Imeta = 0;
    double Ietaeta = 0;
    double determinant = 0;
};

struct WeibullEstimate {
    EstimationStatus status = EstimationStatus::Ok;
    std::int64_t failures = 0;  // r
    double m = 0;               // shape
    double eta = 0;             // scale
    float mttf = 0;             // eta Gamma(1 + 1/m)
    // The inverse of the observed information at (m, eta).
    double varM = 0;
    double varEta = 0;
    double covMEta = 0;
    int iterations = 0;  // of the shape search
    WeibullInformation information;
};

// At least two records (TooFewRecords); a failure, every time above 0, failures not all at the
// largest time (no finite shape), and estimates that single precision holds (InvalidData).
WeibullEstimate estimateWeibull(const ReliabilityDataSet& data);

// ---- Limits -------------------------------------------------------------------------------------

// A percentage (confidence level, B-life) is accepted strictly between 0 and 100.
EstimationStatus checkPercent(float percent);

// The one-sided level of a two-sided interval at a confidence level in percent:
// 1 - (0.5 + CL/200).
float halfAlpha(float confidence);

// Lower limits below 0 are given as 0.
struct ExponentialInterval {
    float mttfLower = 0;
    float mttfUpper = 0;
    float lambdaLower = 0;
    // +infinity when the lower MTTF limit is 0 (multiply censored data with a wide interval):
    // lambda has no upper limit then.
    float lambdaUpper = 0;
};

ExponentialInterval exponentialInterval(const ExponentialEstimate& estimate, CensoringType type,
                                        float confidence);

struct WeibullInterval {
    float mLower = 0;
    float mUpper = 0;
    float etaLower = 0;
    float etaUpper = 0;
};

// Normal limits from the variances: m -/+ z sqrt(Var m), eta -/+ z sqrt(Var eta), with
// z = NOM_PT(alpha/2).
WeibullInterval weibullInterval(const WeibullEstimate& estimate, float confidence);

// The time by which percent % of the items have failed, and its limits.
struct BLife {
    float life = 0;
    float lower = 0;
    float upper = 0;
};

// MTTF ln(100 / (100 - x)) with the MTTF limits of the censoring type.
BLife exponentialBLife(const ExponentialEstimate& estimate, CensoringType type, float percent,
                       float confidence);

// The Weibull B-life t = eta (-ln q)^(1/m), q = 1 - x/100, and t -/+ z sqrt(V) with V the
// variance of t by the delta method.
BLife S_LIFE(const WeibullEstimate& estimate, float percent, float confidence);

}  // namespace zavi
