#pragma once
// The calculation table of a probability paper: every record as the analysis used it after
// preparation, with its plotting position, its coordinates on the paper, its weight band, the
// fitted line's abscissa and the band limits; then the sums of the fit and the results.

#include "common/core/working_table.h"
#include "plotting/core/paper_description.h"

namespace zavi {

// The confidence limits of point k (0-based) as fractions: L(k) below, 1 - L(K - 1 - k) above;
// NaN without a band.
struct PointLimits {
    double lower = NAN;
    double upper = NAN;
};
PointLimits pointLimits(const PaperAnalysis& analysis, std::size_t k);

// "ワイブル確率プロット 計算表": the paper's chart title without its brackets and blanks.
std::string workingTableTitle(const PaperDescription& paper);

// prepared: the data set as the analysis left it (sorted, ties ordered, counts expanded);
// analysis: the analysis of that redraw, which must have succeeded.
WorkingTable paperWorkingTable(const PaperDescription& paper, const AnalysisSettings& settings,
                               const ReliabilityDataSet& prepared, const PaperAnalysis& analysis);

}  // namespace zavi
