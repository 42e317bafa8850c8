/*
 * Turns a paper analysis into command output: one routine adds the Weibull parameters to a
 * CommandResult as named values with their text lines, and the other draws a paper chart and
 * writes it to a file. The chart routine opens a chart window state, clears the surface, draws,
 * then writes. It returns the result it was given, or that result failed with the data-error code
 * when the analysis or the write reports a problem.
 */
#include "programs/zavi/paper_output.h"

#include <string>

#include "common/core/number_text.h"
#include "plotting/core/weibull_paper.h"
#include "programs/zavi/chart_output.h"

namespace zavi::cli {

void addWeibullParameters(const AnalysisSettings& settings, const PaperAnalysis& analysis,
                          CommandResult& result) {
    const WeibullParameters p = weibullParameters(analysis.parameters);
    const std::string unit = " " + settings.unit;
    // Only the automatic gamma mode adds the marker, and only the gamma line shows it.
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

CommandResult renderPaperChart(const PaperDescription& paper, const AnalysisSettings& settings,
                               ReliabilityDataSet& data, ChartKind kind, std::string_view scale,
                               const std::string& out, PictureSize size, CommandResult result) {
    RecordedSurface& surface = chartSurface();
    setChartScale(surface);
    DrawInterpreter draw;
    ChartState state;
    openChartWindow(state, kind,
                    scale == "log" ? DataChartScale::Logarithmic : DataChartScale::Linear);
    // Clearing after the window is opened and before drawing keeps strokes of an earlier chart on
    // this surface out of the picture.
    surface.clear();
    const AnalysisError error = drawChart(surface, draw, paper, settings, data, state);
    if (error != AnalysisError::None) {
        return result.fail(kExitDataError, analysisErrorText(error));
    }
    // An empty string from writeChart means the file was written; any other text becomes the
    // failure message.
    if (const std::string failure = writeChart(surface, out, size.width, size.height);
        !failure.empty()) {
        return result.fail(kExitDataError, failure);
    }
    return result;
}

}  // namespace zavi::cli
