#pragma once
// The comparison of k-out-of-n active redundant systems (ZAVI0301): the system reliability of
// every k from the parallel system (k = 1) to the series system (k = n) against the unit
// reliability, with no life distribution assumed.

#include <span>
#include <string>
#include <string_view>

#include "common/core/drawing_surface.h"

namespace zavi {

inline constexpr int kMinimumUnits = 2;
inline constexpr int kMaximumUnits = 7;
// The chart is drawn in the user scale 0..640 by 0..400.
inline constexpr double kRedundancyChartHeight = 400;

// The displayed ranges of the unit reliability: the list item and the lower end Rl.
struct UnitReliabilityRange {
    std::string_view item;
    float low;
};
std::span<const UnitReliabilityRange> unitReliabilityRanges();

// Rs(k) = Σ_{j=k..n} C(n, j) Ru^j (1 − Ru)^(n−j), the probability that at least k of n
// independent units of reliability Ru work.
double kOutOfNReliability(int k, int n, double ru);

// The lower end of the Rs axis from the series system at the left end: v = Int(10 Rl^n) / 10
// gives 0 below 0.5, 0.5 below 0.9 and 0.9 otherwise (compared in double, so that v = 0.9 is
// 0.9).
double systemReliabilityAxisLow(int n, float rl);

// The legend of curve k: "3並列の場合" (k = 1), "3直列の場合" (k = n), "(2/3)の場合".
std::string redundancyLegend(int k, int n);

// Where the chart puts a unit and a system reliability.
struct RedundancyAxes {
    float rl = 0;
    double rlow = 0;
    double x(double ru) const { return 100 + 300 * (ru - rl) / (1 - rl); }
    double y(double rs) const { return 340 - 300 * (rs - rlow) / (1 - rlow); }
};
RedundancyAxes redundancyAxes(int n, float rl);

// The chart (Gra): title, frame, grid and labels, then for every k its legend and curve, on a
// surface in the scale 0..640 by 0..400 (or taller, as on a printer page). n is 2..7.
void drawRedundancyChart(DrawingSurface& surface, int n, float rl);

}  // namespace zavi
