#pragma once
// What the probability-paper commands give: the Weibull parameters of an analysis as a
// command's result, and a paper program's chart as a file.

#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/paper_description.h"
#include "programs/zavi/command_result.h"
#include "programs/zavi/option_values.h"

namespace zavi::cli {

// m, eta, gamma (marked when it was searched), r, mu and sigma, the times in the settings' unit.
void addWeibullParameters(const AnalysisSettings& settings, const PaperAnalysis& analysis,
                          CommandResult& result);

// The chart window's routine for the chart of `kind` on the chart window's surface, written to
// `out` at the picture size; a failed analysis or write fails the result with its text.
CommandResult renderPaperChart(const PaperDescription& paper, const AnalysisSettings& settings,
                               ReliabilityDataSet& data, ChartKind kind, std::string_view scale,
                               const std::string& out, PictureSize size, CommandResult result);

}  // namespace zavi::cli
