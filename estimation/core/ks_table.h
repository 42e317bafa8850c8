#pragma once
// Critical values of the one-sided Kolmogorov-Smirnov statistic D+ for n = n0 .. 81 at up to six
// one-sided levels (the two-sided level is twice as large).
//
// The tail probability is the Birnbaum-Tingey formula (Z. W. Birnbaum and F. H. Tingey, "One-sided
// confidence contours for probability distribution functions", Ann. Math. Statist. 22 (1951)
// 592-596):
//   P(D+_n >= d) = (1-d)^n + d * sum_{j=1}^{floor(n(1-d))} C(n,j) (1-d-j/n)^(n-j) (d+j/n)^(j-1).
// The critical value is found by bisection on the logarithmic scale and is the first trial whose
// probability lies within 1e-5 of the level, not the exact root: the printed table shows these
// trials, which may differ from the root in the fifth decimal.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "estimation/core/estimation_messages.h"

namespace zavi {

inline constexpr int kKsLargestN = 81;
inline constexpr int kKsMostLevels = 6;
inline constexpr double kKsTolerance = 0.00001;

// C(n, r) as the running product 1 * n / 1 * (n-1) / 2 ... in doubles. n <= 0 or r > n: 0 with
// error = 1; r = 0: 1 (error untouched); otherwise error = 0.
double Comb(std::int16_t n, std::int16_t r, std::int16_t& error);

// P(D+_n >= d) for 0 < d < 1, each coefficient computed afresh by Comb.
double Q_(std::int16_t n, double d);

// The same probability with each coefficient carried on from the one before. The running product
// of C(n, j) passes through C(n, j-1), so every value is bit for bit the one of Q_.
double ksTailProbability(std::int16_t n, double d);

// The critical value of D+_n at the one-sided level alpha (0 < alpha < 1): the last trial of the
// bisection. NaN for a level outside (0, 1).
double D_(std::int16_t n, double alpha);

// The lower bound typed on the settings screen: rounded half to even, 1 .. 81; KsLowerBound
// otherwise (also for an empty or non-numeric text and one beyond 16 bits).
struct KsLowerBoundCheck {
    EstimationStatus status = EstimationStatus::Ok;
    std::int16_t value = 0;
};
KsLowerBoundCheck checkKsLowerBound(std::string_view text);

// A risk level in per cent, read as a single-precision number: 0 < x < 100; KsLevelRange
// otherwise. The level is the percentage times 0.01 in double.
struct KsLevelCheck {
    EstimationStatus status = EstimationStatus::Ok;
    double alpha = 0;
};
KsLevelCheck checkKsLevel(std::string_view text);

// The whole table: rows n = lowerBound .. 81, one column per level.
struct KsTable {
    std::int16_t lowerBound = 1;
    std::vector<double> levels;
    std::vector<std::vector<double>> values;  // values[column][n - lowerBound]

    int sizeCount() const { return kKsLargestN - lowerBound + 1; }
    double value(int column, int n) const { return values[column][n - lowerBound]; }
};
// cached: whether Q_ reuses the coefficients along its sum (ksTailProbability); the cells are
// identical either way.
KsTable computeKsTable(std::int16_t lowerBound, const std::vector<double>& levels,
                       bool cached = true);

// The texts of the grid: n in "#0", a level in "#0.000", a critical value in "#0.00000", and the
// two heading rows of column 0.
std::string ksSizeText(int n);
std::string ksLevelText(double alpha);
std::string ksValueText(double d);
inline constexpr std::string_view kKsTwoSidedHeading = "α（両側）";
inline constexpr std::string_view kKsOneSidedHeading = "α（片側）";

}  // namespace zavi
