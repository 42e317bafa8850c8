#include "plotting/core/plotting_positions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/core/float_log.h"
#include "common/core/special_functions.h"
#include "workbench/core/data_preparation.h"

namespace zavi {

namespace {

// The ranking passes read every record's time once: a time that is not finite ends them with
// false.
bool rankByMedianRanks(const ReliabilityDataSet& data, int exactRankLimit, RankedData& out) {
    const int N = data.size();
    const std::int64_t n = out.totals.totalCount;
    out.points.reserve(static_cast<std::size_t>(N));
    std::int64_t c = 0;
    for (int k = 1; k <= N; ++k) {
        const ReliabilityRecord& record = data.record(k);
        if (!std::isfinite(record.time)) {
            return false;
        }
        c += record.count;
        PlotPoint p;
        p.time = record.time;
        p.cumulative = c;
        if (N > exactRankLimit) {
            p.F = benardRank(k, N);
        } else if (n > exactRankLimit) {
            // Counts above 1 without censoring (only data set up outside the editor's forms
            // reach here): Benard's approximation by counts instead of exact ranks of that
            // many items.
            p.F = benardRank(c, n);
        } else {
            p.F = exactMedianRank(n, c);
        }
        out.points.push_back(p);
    }
    return true;
}

// Sum over j = 1..count of 1 / (atRisk + j): the hazard of count items failing one after
// another. Large counts (32-bit counts reach 2^31) add the tail by the asymptotic expansion of
// the harmonic numbers, H(x) = ln x + 0.5772... + 1/(2x) - 1/(12x^2) + 1/(120x^4), whose error
// beyond x = 4096 is below 1e-17.
double hazardIncrement(std::int64_t atRisk, std::int64_t count) {
    constexpr std::int64_t kDirect = 4096;
    double sum = 0.0;
    const std::int64_t direct = std::min(count, kDirect);
    for (std::int64_t j = 1; j <= direct; ++j) {
        sum += 1.0 / double(atRisk + j);
    }
    if (count > direct) {
        auto tail = [](double x) {
            const double x2 = x * x;
            return 1.0 / (2.0 * x) - 1.0 / (12.0 * x2) + 1.0 / (120.0 * x2 * x2);
        };
        const double from = double(atRisk + direct);
        const double to = double(atRisk + count);
        sum += std::log(to / from) + tail(to) - tail(from);
    }
    return sum;
}

bool rankByCumulativeHazard(const ReliabilityDataSet& data, RankedData& out) {
    const std::int64_t n = out.totals.totalCount;
    double H = 0.0;
    std::int64_t c = 0;
    std::vector<double> cumulativeHazards;
    cumulativeHazards.reserve(data.records().size());
    out.points.reserve(data.records().size());
    for (const ReliabilityRecord& record : data.records()) {
        if (!std::isfinite(record.time)) {
            return false;
        }
        c += record.count;
        if (isCensored(record, data.censorMark)) {
            continue;
        }
        // The record's items fail one after another: at risk n - c + count, ..., n - c + 1.
        const double increment = hazardIncrement(n - c, record.count);
        H += increment;
        PlotPoint p;
        p.time = record.time;
        p.cumulative = c;
        p.hazardIncrement = increment;
        out.points.push_back(p);
        cumulativeHazards.push_back(H);
    }
    // F = 1 - exp(-H), several points at a time.
    std::vector<float> F(cumulativeHazards.size());
    failureProbabilitiesToFloat(cumulativeHazards, F);
    for (std::size_t k = 0; k < F.size(); ++k) {
        out.points[k].F = F[k];
    }
    return true;
}

}  // namespace

RankedData prepareAndRank(ReliabilityDataSet& data, int exactRankLimit,
                          std::optional<SortDirection> tieOrder) {
    RankedData out;
    const PreparedData prepared = prepareForRanking(data, tieOrder);
    switch (prepared.status) {
        case DataStatus::Ok:
            break;
        case DataStatus::CapacityExceeded:
            out.error = AnalysisError::DataSizeExceeded;
            return out;
        default:
            out.error = AnalysisError::InvalidData;
            return out;
    }
    out.method = prepared.rankingMethod;
    out.totals = data.totals;
    out.recordCount = data.size();
    const bool finite = out.method == RankingMethod::CumulativeHazard
                            ? rankByCumulativeHazard(data, out)
                            : rankByMedianRanks(data, exactRankLimit, out);
    if (!finite) {
        RankedData invalid;
        invalid.error = AnalysisError::InvalidData;
        return invalid;
    }
    if (out.points.size() < 2) {
        out.error = AnalysisError::InsufficientData;
    }
    return out;
}

std::optional<ConfidenceBand> confidenceRanks(const RankedData& ranked, float confidence,
                                              int exactRankLimit) {
    if (ranked.error != AnalysisError::None || ranked.method != RankingMethod::MedianRank ||
        ranked.recordCount > exactRankLimit || ranked.totals.totalCount > exactRankLimit ||
        ranked.points.size() < 2 || !(confidence > 0.0F && confidence < 100.0F)) {
        return std::nullopt;
    }
    const double halfAlpha = (1.0 - double(confidence) / 100.0) / 2.0;
    const std::int64_t n = ranked.totals.totalCount;
    auto usable = [](float v) { return std::isfinite(v) && v > 0.0F && v < 1.0F; };

    ConfidenceBand band;
    band.medianRank.reserve(static_cast<std::size_t>(n));
    band.limit.reserve(static_cast<std::size_t>(n));
    for (std::int64_t i = 1; i <= n; ++i) {
        const float mr = exactMedianRank(n, i);
        const float limit = rankConfidenceLimit(n, i, halfAlpha);
        if (!usable(mr) || !usable(limit)) {
            return std::nullopt;
        }
        band.medianRank.push_back(mr);
        band.limit.push_back(limit);
    }
    for (const PlotPoint& p : ranked.points) {
        // The limit of a running count c is the limit of order c (the same call).
        if (p.cumulative < 1 || p.cumulative > n) {
            return std::nullopt;
        }
        band.perPointLower.push_back(band.limit[static_cast<std::size_t>(p.cumulative - 1)]);
    }
    return band;
}

}  // namespace zavi
