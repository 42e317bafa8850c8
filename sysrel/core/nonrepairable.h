#pragma once
// Six non-repairable system models of identical units with exponential lives (ZAVI0302): their
// reliability over time, the checks of the parameters and the chart.

#include <array>
#include <span>
#include <string_view>

#include "common/core/drawing_surface.h"
#include "sysrel/core/sysrel_messages.h"

namespace zavi {

inline constexpr int kNonRepairableModelCount = 6;
// The chart is drawn in the user scale 0..640 by 0..400.
inline constexpr double kNonRepairableChartHeight = 400;

// A model's legend, its check box's label and its PaletteColor.
struct NonRepairableModel {
    std::string_view legend;
    std::string_view choice;
    int color;
};
// Models 1..6 in the order basic, two-parallel, three-parallel, 2-out-of-3 majority, standby a
// (switching success probability), standby b (switch of finite MTTF).
std::span<const NonRepairableModel, kNonRepairableModelCount> nonRepairableModels();

struct NonRepairableParameters {
    float lambda = 0;    // unit failure rate, 1 / unit MTTF
    float p = 0;         // switching success probability, a fraction
    float lambdaSw = 0;  // switch failure rate, 1 / switch MTTF
};

// The checks of the parameter dialog on the typed texts (the leading number of each).
// Unit MTTF: > 0, with a finite failure rate and a finite time axis of five MTTFs.
SysrelStatus checkUnitMttf(std::string_view text);
// Switching success probability in percent: > 0 and ≤ 100.
SysrelStatus checkSwitchPercent(std::string_view text);
// Switch MTTF: > 0, with a finite failure rate.
SysrelStatus checkSwitchMttf(std::string_view text);

// The parameters of three texts that passed their checks.
NonRepairableParameters nonRepairableParameters(std::string_view unitMttf, std::string_view percent,
                                                std::string_view switchMttf);

// R(t) of model 1..6 (0 for any other). The standby models draw what the program has always
// drawn: model 5 takes the switching probability squared, e^(−λt)(1 + p² λt), and model 6 the
// switch rate doubled, e^(−λt)(1 + λ (1 − e^(−2λsw t)) / (2λsw)).
double modelReliability(int model, const NonRepairableParameters& parameters, double t);

// The end of the time axis: the next multiple of 10^e above v = 5/λ, e = Int(ln v / ln 10).
float timeAxisEnd(float lambda);

// The chart (Gra) of the selected models on a surface in the scale 0..640 by 0..400 (or taller).
void drawNonRepairableChart(DrawingSurface& surface, const NonRepairableParameters& parameters,
                            const std::array<bool, kNonRepairableModelCount>& selected);

}  // namespace zavi
