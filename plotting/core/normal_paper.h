#pragma once
// ZAVI0802 and ZAVI0803, the normal and lognormal probability plots, as papers of the
// probability-plot engine. Both straighten the normal distribution with the ordinate
// z(F) = NOM_PT(1 - F), the z with Phi(z) = F:
//  - the normal paper over a linear time axis, on which t = mu + sigma z;
//  - the lognormal paper over a logarithmic time axis, on which ln t = ln m + sigma z (m the
//    median).
// Their parameters (PaperParameters::values): mu, sigma (normal); m, sigma (lognormal).

#include <span>
#include <string_view>

#include "plotting/core/paper_description.h"

namespace zavi {

const PaperDescription& normalPaper();
const PaperDescription& lognormalPaper();

// The ordinate of both papers, NOM_PT(1 - F) in single precision.
double normalOrdinate(double F);
// float(normalOrdinate(F[k])) of every plotting position at once, bit for bit the same.
void normalOrdinates(std::span<const float> F, std::span<float> y);

// The Y-axis range 1..5 of both papers (out of range: 4): the edges of the range and a grid line
// at every label, the labels being the first 12, 12, 12, 15 or 18 rows of the range's column.
YAxisRange normalYAxisRange(int range);

inline constexpr std::string_view kNormalPaperTitle = "[  正規確率プロット  ]";
inline constexpr std::string_view kLognormalPaperTitle = "[  対数正規確率プロット  ]";

}  // namespace zavi
