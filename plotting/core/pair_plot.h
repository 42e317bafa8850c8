#pragma once
// The pair-data Weibull plot (ZAVI0806): pairs of a time and its cumulative failure
// probability F(t), plotted as they are on the Weibull paper (no ranking, no censoring, no
// confidence band) and fitted, with the location search, as the Weibull plot fits its points.
//
// The program's data set holds the pairs as records with count 1 whose mark is the F text of
// the pair grid (empty while F is open); an open F leaves its pair out of the points and the
// fit.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_description.h"
#include "workbench/core/editor_grid.h"
#include "workbench/core/pair_file.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

// The paper is drawn from this many pairs with an F.
inline constexpr int kMinimumPairs = 3;

enum class PairCheck {
    Ok,
    TooFewPairs,  // "データの数は３以上必要です。"
    InvalidData,  // "入力データにエラーがあります。"
};

// The message of a refusal (empty for Ok).
std::string_view pairCheckText(PairCheck check);

struct PairCheckResult {
    PairCheck status = PairCheck::Ok;
    int index = 0;  // the pair (from 1) that was refused with InvalidData

    bool ok() const { return status == PairCheck::Ok; }
};

// The check before the paper: at least three pairs; every time finite and above 0 (ln t); every
// F that is not open strictly between 0 and 1; and at least three pairs with an F.
PairCheckResult checkPairs(std::span<const DataPair> pairs);

struct PairGridCheck {
    PairCheckResult result;
    GridPosition cell;  // the cell refused with InvalidData
};

// checkPairs on rows 1..N of a pair grid, each cell read strictly: a cell that is not wholly a
// number is InvalidData, as is one beyond a 32-bit float.
PairGridCheck checkPairGrid(const EditorGrid& grid);

// The points of the data set's pairs (in increasing time, equal times in grid order) for the
// pairs whose F is given; nullopt when an F or a time cannot be plotted.
std::optional<std::vector<PlotPoint>> pairPoints(std::span<const ReliabilityRecord> records);

// The analysis of a redraw: the points of pairPoints and fitWeibullPoints (t1 being the smallest
// time). "n=" and " c=" both count the pairs. Errors: InvalidData (a pair that cannot be
// plotted), InsufficientData (fewer than three points), and those of fitWeibullPoints.
PaperAnalysis analyzePairs(ReliabilityDataSet& data, const AnalysisSettings& settings,
                           const AnalysisContext& context);

// The program ZAVI0806: the Weibull paper with the pair plot's texts, defaults, settings screen,
// analysis and chart style.
const PaperDescription& pairPaper();

}  // namespace zavi
