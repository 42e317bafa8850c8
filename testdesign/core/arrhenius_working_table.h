#pragma once
// The calculation tables of the Arrhenius programs: the levels as the fit took them (℃, T in
// kelvin, 1/T, the life, ln t and the fitted line's ln t), the sums of the least squares of ln t
// on 1/T, and a, b and the activation energy. The Weibull-Arrhenius table puts each level's
// Weibull working before them, the life being the level's percent-point life.

#include <string_view>

#include "common/core/working_table.h"
#include "testdesign/core/arrhenius_plot.h"
#include "testdesign/core/weibull_arrhenius.h"

namespace zavi {

// Appends the sections "arrhenius.levels", "arrhenius.sums" and "arrhenius.results" of a fit;
// lifeHeading heads the life column ("t[hr]").
void addArrheniusSections(WorkingTable& table, const ArrheniusFit& fit,
                          std::string_view lifeHeading);

// "アレニウスプロット 計算表": the typed lives of the settings as fitted.
WorkingTable arrheniusPlotWorkingTable(const ArrheniusPlotSettings& settings,
                                       const ArrheniusFit& fit);

// The table of a successful analysis.
WorkingTable weibullArrheniusWorkingTable(const AnalysisSettings& settings,
                                          const WeibullArrheniusSettings& arrhenius,
                                          const WeibullArrheniusAnalysis& analysis);

}  // namespace zavi
