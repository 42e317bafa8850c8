#pragma once
// ZAVI0801, the Weibull probability plot, as a paper of the probability-plot engine: the paper
// y = ln(ln(1 / (1 - F))) over a logarithmic time axis, on which the Weibull distribution
// F(t) = 1 - exp(-((t - γ) / η)^m) is the straight line y = m ln(t - γ) - m ln η. Its
// parameters are m, η and γ (PaperParameters::values in this order).

#include "plotting/core/paper_description.h"
#include "plotting/core/weibull_analysis.h"

namespace zavi {

const PaperDescription& weibullPaper();

// The Weibull parameters of the paper's parameters, with the mean and standard deviation they
// give (S_GAMMA).
WeibullParameters weibullParameters(const PaperParameters& parameters);
PaperParameters paperParameters(const WeibullParameters& parameters);

// m and η of a line on the paper: m = b P / (Q ln 10) (the slope in decades of time per unit of
// ordinate) and η the time at which the line crosses the ordinate 0 (F = 1 - 1/e). A horizontal
// line gives m = 0 and an η that is not finite.
struct EyeFitEstimate {
    float m = 0;
    float eta = 0;
};
EyeFitEstimate eyeFitEstimate(const ScreenLine& line, const LogTimeAxis& axis,
                              const ProbabilityScale& scale);

// The result panel at the panel position (nothing when hidden): a white box with a magenta
// outline and m, η, γ, r, μ and σ in PaletteColor 5, with a hat over μ and σ (estimates) unless
// hats is false.
void drawResultPanel(DrawingSurface& surface, LabelPosition position,
                     const WeibullParameters& parameters, bool hats = true);

inline constexpr std::string_view kWeibullPaperTitle = "[  ワイブル確率プロット  ]";

}  // namespace zavi
