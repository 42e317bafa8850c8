#include "programs/zavi/validation_papers.h"

#include "common/core/special_functions.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_paper.h"

namespace zavi::cli {

// Six failures, rank regression of ln t on the Weibull ordinate of the exact median ranks, as
// the Weibull paper analyses complete data with its default settings.
std::vector<double> sixFailureRankRegression() {
    const PaperDescription& paper = weibullPaper();
    AnalysisSettings settings = paper.defaults;
    settings.dataForm = DataForm::Complete;
    ReliabilityDataSet data;
    data.countWidth = paper.countWidth;
    applyToDataSet(settings, data);
    for (const float t : {16.0F, 34.0F, 53.0F, 75.0F, 93.0F, 120.0F}) {
        data.append({t, 1, "x"});
    }
    const PaperAnalysis analysis = paper.analyze(data, settings, {});
    if (analysis.error != AnalysisError::None) {
        return {};
    }
    const WeibullParameters p = weibullParameters(analysis.parameters);
    return {p.m, p.eta};
}

std::vector<double> sixMedianRanks() {
    return {100.0 * exactMedianRank(6, 1), 100.0 * exactMedianRank(6, 3),
            100.0 * exactMedianRank(6, 6)};
}

}  // namespace zavi::cli
