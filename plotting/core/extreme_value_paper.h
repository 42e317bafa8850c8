#pragma once
// ZAVI0804, the extreme-value (double exponential) probability plot, as a paper of the
// probability-plot engine, for the distribution of maxima or, chosen on the settings screen, of
// minima. Its ordinate YptSetF straightens the law of maxima F(t) = exp(-exp(-alpha (t - u))):
// on the paper over a linear time axis it is the line y = alpha (t - u) = c + alpha t.
//  - maxima: y(F) = YptSetF(F);
//  - minima: y(F) = YptSetF(1 - F), so that the paper reads the reliability R = 1 - F, the
//    points fall from left to right and the fitted alpha is negative.
// The parameters (PaperParameters::values): alpha, c, u = -c / alpha.

#include <string_view>

#include "plotting/core/paper_description.h"

namespace zavi {

// The paper of maxima; its second paper (PaperDescription::second) is that of minima.
const PaperDescription& extremeValuePaper();

// -ln(ln(1 / y)), in double precision.
double YptSetF(double y);

// The Y-axis range 1..5 of the paper of maxima (out of range: 4), as probabilities F.
YAxisRange extremeValueYAxisRange(int range);

inline constexpr std::string_view kExtremeValuePaperTitle = "[  極値確率プロット  ]";

}  // namespace zavi
