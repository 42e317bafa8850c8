#pragma once
// The chi-square goodness-of-fit test of a two-parameter Weibull distribution on complete data or
// on type I/II censored data (every censored item beyond the last failure): the class division,
// the parameters (fitted by least squares on mean ranks, or given), the statistic over the
// classes and the decision against the tabled upper points of the chi-square distribution.

#include <array>
#include <cstdint>
#include <vector>

#include "estimation/core/estimation_messages.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

// The data of the test, sorted by time: N records, K failure records before the first censored
// one (r failures), n items in all.
struct ChiSquareData {
    ChiSquareStatus status = ChiSquareStatus::Ok;
    std::vector<float> times;
    std::vector<std::int32_t> counts;
    std::vector<bool> censored;
    int K = 0;
    std::int64_t r = 0;
    std::int64_t n = 0;
    bool complete() const { return K == int(times.size()); }
    // The range divided: the first time, and the last time (complete data) or the midpoint of
    // the last failure and the first censored time.
    double lower() const { return times.front(); }
    double upper() const;
};
// Checks the counts, sorts, and checks the times and the type; the records as sorted.
ChiSquareData prepareChiSquareData(ReliabilityDataSet& data);

enum class ClassRule { Sturges, Eda, Count, Width };

struct ClassDivision {
    ChiSquareStatus status = ChiSquareStatus::Ok;
    int k = 0;  // classes 0 .. k-1 of width w, class k from b_k on
    double w = 0;
    std::vector<float> bounds;              // b_0 .. b_k
    std::vector<std::int32_t> frequencies;  // f_0 .. f_k
};
// value: the class count (Count) or width (Width); unused otherwise. While a class below k is
// empty, k drops by one and the range is divided equally again. A count beyond the number of
// records always leaves such a class, so the reduction starts at N.
ClassDivision divideClasses(const ChiSquareData& data, ClassRule rule, double value = 0);
// The class count of Sturges' rule (1 + log2 r) and of the EDA rule (10 log10 r).
int sturgesClassCount(std::int64_t r);
int edaClassCount(std::int64_t r);

struct WeibullParameters {
    ChiSquareStatus status = ChiSquareStatus::Ok;
    float m = 0;
    float eta = 0;
};
// The least-squares slope of y = ln ln 1/(1-F) on x = ln t over the failures, each record counted
// as often as its count, with mean ranks F_i = i/(n+1).
WeibullParameters fitWeibullByMeanRanks(const ChiSquareData& data);

// Risk levels 1, 5 and 10 % are the table's columns 1, 2, 3.
int riskColumn(int percent);
// The upper point of the column for nu degrees of freedom: the table for 1..30, 40, ..., 100,
// linear between its entries, Wilson-Hilferty beyond 100. nu = 0 gives the normal point.
double chiSquareCriticalValue(int nu, int column);

struct ChiSquareResult {
    ChiSquareStatus status = ChiSquareStatus::Ok;
    std::vector<float> probabilities;  // p_0 .. p_k (complete data: class k merged into k-1)
    std::vector<std::int32_t> frequencies;
    int last = 0;  // L: the last class in the sum
    // Of each class 0 .. L: the expected count n p_j and its term (f_j - n p_j)^2 / (n p_j).
    std::vector<double> expected;
    std::vector<double> terms;
    double statistic = 0;
    int nu = 0;
    double critical = 0;
    bool accepted = false;  // statistic < critical
};
// estimated: whether m and eta were fitted (two degrees of freedom fewer).
ChiSquareResult chiSquareTest(const ChiSquareData& data, const ClassDivision& classes,
                              const WeibullParameters& parameters, bool estimated, int riskPercent);

}  // namespace zavi
