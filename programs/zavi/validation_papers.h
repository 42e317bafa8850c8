#pragma once
// The reference computations of the probability papers (kept apart from the estimation's, whose
// parameter types share names with the papers').

#include <vector>

namespace zavi::cli {

// m and eta of the six failures 16, 34, 53, 75, 93, 120 as the Weibull paper fits them.
std::vector<double> sixFailureRankRegression();
// The exact median ranks 1, 3 and 6 of six, in percent.
std::vector<double> sixMedianRanks();

}  // namespace zavi::cli
