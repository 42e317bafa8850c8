#pragma once
// The OC-curve charts of the exponential sampling plans: a three-decade logarithmic failure-rate
// axis against the probability of acceptance, the plans in a table at the right and one curve a
// plan. The variables-plan chart and the attribute-plan chart share the frame, the parameter
// panel and the curve routine; they differ in their headings, rows and colours.

#include <string>

#include "common/core/drawing_surface.h"
#include "testdesign/core/oc_plans.h"

namespace zavi {

// The chart's user scale: 0..639 by 0..399.
inline constexpr double kOcChartWidth = 640;
inline constexpr double kOcChartHeight = 400;
void setOcChartScale(DrawingSurface& surface);

// Chart values (x 0..301, y 0..401, y downwards) to window units, rounded half to even:
// X = x 300/301 + 100, Y = y 250/401 + 50. The grid spans 100..399 by 50..299.
int ocChartX(double x);
int ocChartY(double y);

// The decade exponent of the axis, Fix(log10(lambda1) - 0.1) - 2 with Fix truncating towards
// zero: the axis runs from 10^e0 to 10^(e0 + 3).
int decadeExponent(float lambda1);

// The test time as the plan tables show it: "###0.000", right-aligned in eight characters and
// never cut (24756.290 keeps all its digits).
std::string testTimeText(double t);

// The colours of the plans: code 2 + i for the i-th ratio of the variables chart (1 blue, 2 red,
// 3 magenta, 4 dark green, 5 teal, 6 olive, 7 white, others black), code c + 1 for the attribute
// chart (the same, but 7 black and 8 grey).
Rgb variablesColor(int code);
Rgb attributesColor(int code);

// Draws the whole chart on a cleared surface (the caller clears and sets the scale) and returns
// the plans it found. A stop (OcPlans::stop) leaves what was drawn before it.
OcPlans drawVariablesChart(DrawingSurface& surface, const OcInputs& inputs);
OcPlans drawAttributesChart(DrawingSurface& surface, const OcInputs& inputs);

}  // namespace zavi
