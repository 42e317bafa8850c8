/*
 * Reports the Weibull parameters of a paper's analysis. Each one is stored as a keyed value and
 * printed as a labelled line, with the times followed by the settings' unit and gamma marked when
 * its mode is automatic.
 */
#include "programs/zavi/weibull_results.h"

#include <string>

#include "common/core/number_text.h"
#include "plotting/core/weibull_paper.h"

namespace zavi::cli {

void addWeibullParameters(const AnalysisSettings& settings, const PaperAnalysis& analysis,
                          CommandResult& result) {
    const WeibullParameters p = weibullParameters(analysis.parameters);
    const std::string unit = " " + settings.unit;
    // For example, with a unit of "h" and an automatic mode, the gamma line ends in " h
    // (searched)".
    const std::string searched = settings.gammaMode == GammaMode::Automatic ? " (searched)" : "";
    result.value("m", Cell::number(p.m)).line("m     = ");
    result.value("eta", Cell::number(p.eta)).line("eta   = ", unit);
    result.value("gamma", Cell::number(p.gamma)).line("gamma = ", unit + searched);
    result.value("r", Cell::number(p.r)).line("r     = ");
    // The windows show mu and sigma in single precision; the machine forms keep the double.
    result.value("mu", Cell::number(p.mu, shortestNumber(static_cast<float>(p.mu))))
        .line("mu    = ", unit);
    result.value("sigma", Cell::number(p.sigma, shortestNumber(static_cast<float>(p.sigma))))
        .line("sigma = ", unit);
}

}  // namespace zavi::cli
