#pragma once
// Plotting positions of the probability papers: the data set is prepared (totals, sort, ties,
// expansion) and every plotted point gets its cumulative probability F, by exact median ranks,
// Benard's approximation for large samples, or the cumulative hazard for censored and counted
// interval data; and the confidence limits of the median ranks.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "plotting/core/plot_messages.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

struct PlotPoint {
    float time = 0;
    float F = 0;                  // plotting position, a fraction
    std::int64_t cumulative = 0;  // c: the sum of the counts up to and including this record
    double hazardIncrement = 0;   // cumulative hazard: what the record added to H (else 0)
};

struct RankedData {
    AnalysisError error = AnalysisError::None;
    RankingMethod method = RankingMethod::MedianRank;
    DataTotals totals;    // n = totals.totalCount, printed with failureCount beside the title
    int recordCount = 0;  // N, the records after preparation
    std::vector<PlotPoint> points;  // K points in increasing time
};

// Prepares the data set in place (prepareForRanking: totals, sort, merge and order ties, the
// ranking method, expansion of counted failures) and ranks it:
//  - median ranks ("F"): every record is a point; up to exactRankLimit records the exact median
//    rank FPercentPoint(2(n - c + 1), 2c, 0.5), the median of beta(c, n - c + 1); beyond it
//    Benard's (k - 0.3) / (N + 0.4) with k and N counting records (and, should the counts add
//    up to more items than the limit, (c - 0.3) / (n + 0.4));
//  - cumulative hazard ("H"): only failure records are points; a record with running count c
//    (including its own count) adds sum over j = 1..count of 1 / (n - c + j) to H, and
//    F = 1 - exp(-H).
// Errors: DataSizeExceeded (expansion beyond the capacity), InvalidData (a count below 1 or
// beyond the program's count width, a time that is not finite), InsufficientData (fewer than
// two points). tieOrder: as prepareForRanking's.
RankedData prepareAndRank(ReliabilityDataSet& data, int exactRankLimit,
                          std::optional<SortDirection> tieOrder = std::nullopt);

// The confidence limits of the median ranks at a level in percent, with alpha/2 =
// (1 - level/100)/2:
//  - perPointLower[k - 1] = L(k) = FPercentPoint(2(n - c + 1), 2c, alpha/2) for point k with its
//    running count c; the upper limit of point K + 1 - k is 1 - L(k) (beta quantiles are
//    symmetric in this way);
//  - for each order i = 1..n the median rank medianRank[i - 1] = MR(i) and the limit
//    limit[i - 1] = L(i), through which the band curves around the fitted line pass.
struct ConfidenceBand {
    std::vector<float> perPointLower;
    std::vector<float> medianRank;
    std::vector<float> limit;
};

// The band is shown for median ranks only (method "F", at most exactRankLimit records and
// items, two points or more) at a level strictly between 0 and 100; otherwise, or when a limit
// cannot be computed, nullopt.
std::optional<ConfidenceBand> confidenceRanks(const RankedData& ranked, float confidence,
                                              int exactRankLimit);

}  // namespace zavi
