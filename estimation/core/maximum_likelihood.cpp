/*
 * Computes the maximum-likelihood estimates of the exponential and two-parameter Weibull models,
 * then their confidence limits and B lives. Both estimates first pass checkData, which yields r
 * and the largest time. The Weibull shape is the root of the profile equation g(m) on times scaled
 * by the largest one, found by a bracketed Newton iteration; the scale, the MTTF and the observed
 * information matrix follow from it. The limit functions take a finished estimate. Exponential
 * limits use chi-square points for failure- or time-terminated data and a normal approximation
 * otherwise. Weibull limits use the inverse information, through the delta method for B lives.
 */
#include "estimation/core/maximum_likelihood.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/core/special_functions.h"
#include "workbench/core/data_preparation.h"

namespace zavi {

namespace {

// The upper λ limit when the lower MTTF limit is not positive.
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// r, and whether the data can be estimated at all: two records, every time above 0 and every
// count at least 1, and at least one failure.
struct DataCheck {
    EstimationStatus status = EstimationStatus::Ok;
    std::int64_t failures = 0;
    // Used to scale the times in estimateWeibull so that every u lies in (0, 1].
    double largestTime = 0;
};

DataCheck checkData(const ReliabilityDataSet& data) {
    DataCheck check;
    if (data.size() < 2) {
        check.status = EstimationStatus::TooFewRecords;
        return check;
    }
    for (int i = 1; i <= data.size(); ++i) {
        const ReliabilityRecord& record = data.record(i);
        // The negated comparison also rejects a NaN time, and isfinite rejects an infinite one.
        if (!(record.time > 0.0F) || !std::isfinite(record.time) || record.count < 1) {
            check.status = EstimationStatus::InvalidData;
            return check;
        }
        check.largestTime = std::max(check.largestTime, double(record.time));
        if (!data.isCensored(i)) {
            // r counts items, not records: failures (t 5, c 2) and a censored record (t 8, c 1)
            // give r = 2.
            check.failures += record.count;
        }
    }
    if (check.failures == 0) {
        check.status = EstimationStatus::InvalidData;
    }
    return check;
}

// Whether the value stays finite once narrowed to single precision, as the MTTF is stored.
bool holdsInSingle(double value) {
    return std::isfinite(float(value));
}

// A record scaled by the largest time (0 < u <= 1) with its count and kind.
struct ScaledRecord {
    double u;
    double logU;
    double count;
    bool failure;
};

struct ShapeEquation {
    double g;
    double slope;  // g'(m)
};

// g(m) = S1/S0 - 1/m - A/r and its derivative on the scaled times.
ShapeEquation shapeEquation(const std::vector<ScaledRecord>& records, double meanLogFailure,
                            double m) {
    // S_k = Σ c u^m (ln u)^k over all records. The slope is 1/m² plus the weighted variance of ln
    // u, so it is positive and g rises with m. g runs from below 0 near m = 0 to -A/r at large m,
    // where the weight gathers on u = 1. This gives exactly one root when A < 0. Because u <= 1,
    // no power exceeds 1, so a large m cannot overflow.
    double S0 = 0;
    double S1 = 0;
    double S2 = 0;
    for (const ScaledRecord& record : records) {
        const double w = record.count * std::exp(m * record.logU);
        S0 += w;
        S1 += w * record.logU;
        S2 += w * record.logU * record.logU;
    }
    const double mean = S1 / S0;
    return {mean - 1.0 / m - meanLogFailure, 1.0 / (m * m) + (S2 / S0 - mean * mean)};
}

struct ShapeRoot {
    double m = 0;
    int iterations = 0;
};

// The positive root of g by Newton steps inside the bracket (lo, hi) that every evaluation
// narrows; a step that leaves the bracket, or would not be finite, bisects it instead. Needs
// meanLogFailure < 0 (some time below the largest), so g changes sign.
ShapeRoot solveShape(const std::vector<ScaledRecord>& records, double meanLogFailure) {
    // A run that reaches the limit leaves iterations at 501 and m at the last step taken.
    constexpr int kMaxIterations = 500;
    double lo = 0.0;
    double hi = std::numeric_limits<double>::infinity();
    double m = 1.0;
    ShapeRoot root;
    for (root.iterations = 1; root.iterations <= kMaxIterations; ++root.iterations) {
        const ShapeEquation e = shapeEquation(records, meanLogFailure, m);
        if (e.g == 0.0) {
            break;
        }
        (e.g < 0 ? lo : hi) = m;
        double next = m - e.g / e.slope;
        if (!(next > lo && next < hi)) {
            // While no upper bound is known, m doubles from 1 (2, 4, 8, ...) until some g turns
            // positive.
            next = std::isinf(hi) ? 2.0 * m : lo + (hi - lo) / 2.0;
        }
        const bool settled = std::fabs(next - m) <= 1e-13 * next;
        m = next;
        // Stops when the step is within 1e-13 of m relatively, or the bracket within 1e-15 of hi.
        if (settled || (std::isfinite(hi) && !(hi - lo > 1e-15 * hi))) {
            break;
        }
    }
    root.m = m;
    return root;
}

// The chi-square limits of the MTTF for censoring types 1 and 2, the normal limits of the
// information at m = 1 for type 3.
struct MttfLimits {
    double lower;
    double upper;
};

MttfLimits mttfLimits(const ExponentialEstimate& estimate, CensoringType type, float confidence) {
    const float p = halfAlpha(confidence);
    const double twoT = 2.0 * estimate.totalTime;
    const std::int64_t r = estimate.failures;
    switch (type) {
        case CensoringType::FailureTerminated:
            // Failure-terminated data use 2r degrees of freedom for both points; time-terminated
            // data use 2r + 2 for the lower limit, e.g. 12 instead of 10 for r = 5.
            return {twoT / KAI_PT(2 * r, p), twoT / KAI_PT(2 * r, 1.0F - p)};
        case CensoringType::TimeTerminated:
            return {twoT / KAI_PT(2 * r + 2, p), twoT / KAI_PT(2 * r, 1.0F - p)};
        case CensoringType::MultiplyCensored:
            break;
    }
    // Var(eta) of the Weibull information at m = 1, eta = MTTF: eta^3 / (2T - eta r). Gamma(2)
    // = 1 turns the eta limits into MTTF limits.
    const double eta = estimate.mttf;
    // With eta = T/r the denominator 2T - eta r equals T, so var = eta²/r: T = 1000 and r = 5 give
    // eta = 200 and var = 8000. The lower limit is negative whenever NOM_PT(p) exceeds √r.
    const double var = eta * eta * eta / (twoT - eta * double(r));
    const double half = double(NOM_PT(p)) * std::sqrt(var) * S_GAMMA(2.0);
    return {eta - half, eta + half};
}

}  // namespace

DataStatus prepareForEstimation(ReliabilityDataSet& data) {
    if (const DataStatus status = checkCounts(data); status != DataStatus::Ok) {
        return status;
    }
    computeTotals(data);
    sortByTime(data, data.size());
    return DataStatus::Ok;
}

// ---- Estimates ----------------------------------------------------------------------------------

ExponentialEstimate estimateExponential(const ReliabilityDataSet& data) {
    ExponentialEstimate estimate;
    const DataCheck check = checkData(data);
    estimate.status = check.status;
    if (check.status != EstimationStatus::Ok) {
        return estimate;
    }
    estimate.failures = check.failures;
    for (const ReliabilityRecord& record : data.records()) {
        // Censored records add their time too; only the divisor r counts failures alone.
        estimate.totalTime += double(record.count) * double(record.time);
    }
    const double mttf = estimate.totalTime / double(estimate.failures);
    if (!holdsInSingle(mttf)) {
        estimate.status = EstimationStatus::InvalidData;
        return estimate;
    }
    estimate.mttf = float(mttf);
    // λ comes from the stored single-precision MTTF, so the two values shown are reciprocal to
    // float accuracy.
    estimate.lambda = float(1.0 / double(estimate.mttf));
    estimate.complete = chooseRankingMethod(data) == RankingMethod::MedianRank;
    return estimate;
}

WeibullEstimate estimateWeibull(const ReliabilityDataSet& data) {
    WeibullEstimate estimate;
    const DataCheck check = checkData(data);
    estimate.status = check.status;
    if (check.status != EstimationStatus::Ok) {
        return estimate;
    }
    const double r = double(check.failures);
    estimate.failures = check.failures;

    std::vector<ScaledRecord> records;
    records.reserve(std::size_t(data.size()));
    double sumLogFailure = 0;  // A on the scaled times
    for (int i = 1; i <= data.size(); ++i) {
        const ReliabilityRecord& record = data.record(i);
        const double u = double(record.time) / check.largestTime;
        const ScaledRecord scaled{u, std::log(u), double(record.count), !data.isCensored(i)};
        if (scaled.failure) {
            sumLogFailure += scaled.count * scaled.logU;
        }
        records.push_back(scaled);
    }
    // A/r is the mean log scaled failure time; it is 0 only when every failure lies at the largest
    // time.
    const double meanLogFailure = sumLogFailure / r;
    if (!(meanLogFailure < 0.0)) {
        // Every failure at the largest time: the likelihood grows without end as m grows.
        estimate.status = EstimationStatus::InvalidData;
        return estimate;
    }
    const ShapeRoot root = solveShape(records, meanLogFailure);
    const double m = root.m;
    estimate.iterations = root.iterations;

    double S0 = 0;
    for (const ScaledRecord& record : records) {
        S0 += record.count * std::exp(m * record.logU);
    }
    // Σ c t^m = tmax^m S0, so eta^m = Σ c t^m / r reduces to this: S0 = 2, r = 4, m = 1 and tmax =
    // 100 give eta = 50.
    const double eta = check.largestTime * std::pow(S0 / r, 1.0 / m);

    // The observed information, with u = t / eta and L = ln u.
    double sumL2 = 0;   // sum c L^2 u^m
    double sumUm = 0;   // sum c u^m
    double sumLUm = 0;  // sum c L u^m
    WeibullInformation& information = estimate.information;
    for (int i = 1; i <= data.size(); ++i) {
        const ScaledRecord& record = records[std::size_t(i - 1)];
        const double L = record.logU + std::log(check.largestTime / eta);
        const double um = std::exp(m * L);
        sumUm += record.count * um;
        sumLUm += record.count * L * um;
        sumL2 += record.count * L * L * um;
        // One term per record, censored ones included, in record order.
        information.terms.push_back(
            {data.record(i).time, data.record(i).count, record.failure, L, um});
    }
    const double Imm = r / (m * m) + sumL2;
    const double Imeta = r / eta - (sumUm / eta + (m / eta) * sumLUm);
    const double Ietaeta = m * (m + 1.0) * sumUm / (eta * eta) - r * m / (eta * eta);
    const double D = Imm * Ietaeta - Imeta * Imeta;
    information.sumUm = sumUm;
    information.sumLUm = sumLUm;
    information.sumL2Um = sumL2;
    information.Imm = Imm;
    information.Imeta = Imeta;
    information.Ietaeta = Ietaeta;
    information.determinant = D;
    const double mttf = eta * S_GAMMA(1.0 + 1.0 / m);
    // D must be positive and finite for the inverse below, and m, eta and the MTTF must fit in
    // float; the information stays filled on failure.
    if (!(D > 0.0) || !std::isfinite(D) || !holdsInSingle(m) || !holdsInSingle(eta) ||
        !holdsInSingle(mttf)) {
        estimate.status = EstimationStatus::InvalidData;
        return estimate;
    }
    estimate.m = m;
    estimate.eta = eta;
    estimate.mttf = float(mttf);
    // The inverse of the symmetric matrix [[Imm, Imeta], [Imeta, Ietaeta]], each entry divided by
    // D.
    estimate.varM = Ietaeta / D;
    estimate.varEta = Imm / D;
    estimate.covMEta = -Imeta / D;
    return estimate;
}

// ---- Limits -------------------------------------------------------------------------------------

EstimationStatus checkPercent(float percent) {
    return percent > 0.0F && percent < 100.0F ? EstimationStatus::Ok
                                              : EstimationStatus::PercentRange;
}

float halfAlpha(float confidence) {
    // The upper tail share of a two-sided level: confidence 90 gives 1 - 0.95 = 0.05, and 95 gives
    // 0.025.
    return float(1.0 - (0.5 + double(confidence) / 200.0));
}

ExponentialInterval exponentialInterval(const ExponentialEstimate& estimate, CensoringType type,
                                        float confidence) {
    const MttfLimits limits = mttfLimits(estimate, type, confidence);
    ExponentialInterval interval;
    interval.mttfUpper = float(limits.upper);
    interval.lambdaLower = float(1.0 / limits.upper);
    if (limits.lower > 0.0) {
        interval.mttfLower = float(limits.lower);
        interval.lambdaUpper = float(1.0 / limits.lower);
    } else {
        // A lower MTTF limit of 0 leaves lambda without an upper limit; its lower limit stays
        // 1 / MTTF_U, so the interval still holds the estimate.
        interval.mttfLower = 0.0F;
        interval.lambdaUpper = kInfinity;
    }
    return interval;
}

WeibullInterval weibullInterval(const WeibullEstimate& estimate, float confidence) {
    const double z = NOM_PT(halfAlpha(confidence));
    const double dm = z * std::sqrt(estimate.varM);
    const double deta = z * std::sqrt(estimate.varEta);
    // m ± z √varM and η ± z √varEta, with each lower limit clamped at 0.
    return {float(std::max(0.0, estimate.m - dm)), float(estimate.m + dm),
            float(std::max(0.0, estimate.eta - deta)), float(estimate.eta + deta)};
}

BLife exponentialBLife(const ExponentialEstimate& estimate, CensoringType type, float percent,
                       float confidence) {
    // factor = -ln(1 - p/100): p = 10 gives about 0.1054, so B10 is 0.1054 × MTTF.
    const double factor = std::log(100.0 / (100.0 - double(percent)));
    const MttfLimits limits = mttfLimits(estimate, type, confidence);
    // Clamped at 0 because the normal lower MTTF limit for multiply censored data can be negative.
    return {float(double(estimate.mttf) * factor), float(std::max(0.0, limits.lower) * factor),
            float(limits.upper * factor)};
}

BLife S_LIFE(const WeibullEstimate& estimate, float percent, float confidence) {
    const double m = estimate.m;
    const double eta = estimate.eta;
    const double q = 1.0 - double(percent) / 100.0;
    const double minusLogQ = -std::log(q);
    // t_p = eta (-ln q)^(1/m): p = 10, m = 2 and eta = 1000 give 0.1054^0.5 ≈ 0.3246 and t ≈
    // 324.6.
    const double dtdeta = std::pow(minusLogQ, 1.0 / m);
    const double life = eta * dtdeta;
    const double dtdm = -eta * dtdeta * std::log(minusLogQ) / (m * m);
    // Delta-method variance from dt/dm, dt/deta and the inverse information; it is clamped at 0
    // before the square root.
    const double V = estimate.varM * dtdm * dtdm + 2.0 * estimate.covMEta * dtdm * dtdeta +
                     estimate.varEta * dtdeta * dtdeta;
    const double half = double(NOM_PT(halfAlpha(confidence))) * std::sqrt(std::max(0.0, V));
    return {float(life), float(std::max(0.0, life - half)), float(life + half)};
}

}  // namespace zavi
