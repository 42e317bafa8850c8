#pragma once
// The Weibull parameters of a paper's analysis as a command's result, as the Weibull plot
// programs show them.

#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_description.h"
#include "programs/zavi/command_result.h"

namespace zavi::cli {

// m, eta, gamma (marked when it was searched), r, mu and sigma, the times in the settings' unit.
void addWeibullParameters(const AnalysisSettings& settings, const PaperAnalysis& analysis,
                          CommandResult& result);

}  // namespace zavi::cli
