#pragma once
// The Arrhenius model of accelerated life tests, ln t = a + b/T: the least-squares fit of the
// lives observed at two or three temperatures, the activation energy, the reciprocal-temperature
// axis and the checks of the temperatures typed for it. Shared by the Arrhenius plot of typed
// lives and the Weibull-Arrhenius analysis of life data.
//
// Temperatures are typed in ℃ and taken as T = ℃ + 273 kelvin, and the activation energy is
// E = b·8.6e-5 eV (the Boltzmann constant as these programs have always rounded it). With 273.15
// and 8.617e-5 the results of published worked examples would move in their third digit.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "testdesign/core/design_messages.h"

namespace zavi {

inline constexpr float kKelvinOffset = 273.0F;
inline constexpr double kBoltzmannEv = 8.6e-5;

// 1/(T + 273) in single precision, as the charts keep it.
float reciprocalTemperature(float celsius);

// A level as the fit took it.
struct ArrheniusLevelWorking {
    float celsius = 0;
    float kelvin = 0;      // celsius + 273
    float reciprocal = 0;  // 1/T, single precision
    float life = 0;
    double lnLife = 0;
};

// The sums of the least squares of v = ln t on u = 1/T.
struct ArrheniusSums {
    int n = 0;
    double su = 0;   // Σu
    double sv = 0;   // Σv
    double suu = 0;  // Σu²
    double suv = 0;  // Σuv
    double sxx = 0;  // Σu² - (Σu)²/n
    double sxy = 0;  // Σuv - Σu Σv/n
};

struct ArrheniusFit {
    float a = 0;                  // intercept of ln t
    float b = 0;                  // slope against 1/T, in kelvin
    double activationEnergy = 0;  // b·8.6e-5, in eV
    // The working: the levels in their order and the sums.
    std::vector<ArrheniusLevelWorking> levels;
    ArrheniusSums sums;
};

// Least squares of ln(life) on 1/(T + 273) over the levels given, with the sums in double
// precision (single-precision sums move the slope in its fifth digit). nullopt when the
// temperatures leave no slope (all equal) or a life is not above 0.
std::optional<ArrheniusFit> fitArrhenius(std::span<const float> temperatures,
                                         std::span<const float> lives);

// "Ln(t)=-4.671484 +3647.719/T": a, then b with its sign; a number printed on its own (a, and b
// when negative) is followed by a blank.
std::string arrheniusEquationText(const ArrheniusFit& fit);
// "活性化エネルギ－ = .313703791503906 [eV]"; single: E in single precision (".3137038"), for a
// line that starts right of the middle of the screen and must end within its 80 columns.
std::string activationEnergyText(const ArrheniusFit& fit, bool single = false);

// The horizontal axis, linear in 1/T: the highest temperature at the left edge.
struct ReciprocalTemperatureAxis {
    float left = 0;   // 1/(maximum + 273)
    float right = 0;  // 1/(minimum + 273)

    // The fraction of the axis's width at which 1/T lies (0 at the left edge, 1 at the right).
    double fraction(float u) const { return (double(u) - left) / (double(right) - left); }
};
ReciprocalTemperatureAxis reciprocalTemperatureAxis(float minimum, float maximum);

// The value shown under an end of the axis, Int(10000·u)/10000: .0017 and .0026 for 300 ℃ and
// 100 ℃ (truncated, not rounded).
float reciprocalTickValue(float u);

// The fitted line drawn on a chart: a second least-squares fit, in chart units, of the points'
// heights above the frame's bottom edge on their x (the model's line as the chart maps it). It
// runs from the left edge to the right one; an end that leaves the frame through its top or
// bottom edge is moved along the line to that edge. nullopt when the points determine no line,
// when the line lies wholly left or right of the frame, or when it is level above or below it.
struct ChartPoint {
    double x = 0;
    double y = 0;
};
struct ArrheniusChartLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<ArrheniusChartLine> arrheniusChartLine(std::span<const ChartPoint> points,
                                                     double left, double top, double width,
                                                     double height);

// A box's number (its leading number) as a single float; beyond the float range it is infinite,
// which the checks refuse.
float readArrheniusEntry(std::string_view text);

// A refused setting: why, and which of the caller's boxes it names (an index of the caller's).
struct ArrheniusRefusal {
    ArrheniusInputError error = ArrheniusInputError::None;
    int box = -1;
    bool ok() const { return error == ArrheniusInputError::None; }
};

// The checks of the temperatures: each level above -273 ℃ (else 1/(T + 273) has no value), not
// all levels at one temperature, both axis ends above -273 ℃ with the maximum above the minimum
// (as the axis holds them). Temperatures between -273 and 0 ℃ are ordinary test conditions. The
// refusal's box is the level's index (0..), levelCount for the axis minimum, levelCount + 1 for
// the maximum; equal temperatures name the last level.
ArrheniusRefusal checkArrheniusTemperatures(std::span<const float> temperatures, float axisMinimum,
                                            float axisMaximum);

}  // namespace zavi
