#pragma once
// What the chi-square test shows: the header, the totals of the data, the result texts and the
// chart of histogram, empirical distribution and fitted Weibull curves, drawn on a 640 x 480
// pixel surface; and the texts of the result shared with the command-line tool.

#include <string>
#include <string_view>
#include <vector>

#include "common/core/drawing_surface.h"
#include "estimation/core/chi_square_test.h"

namespace zavi {

// One finished test: the data, the classes, the parameters and the statistic.
struct ChiSquareOutcome {
    const ChiSquareData& data;
    const ClassDivision& classes;
    const WeibullParameters& parameters;
    const ChiSquareResult& result;
    int riskPercent = 5;
};

// "＞想定した分布にあてはめてもよい" or "＞想定した分布にはあてはまらない".
std::string_view chiSquareDecisionText(bool accepted);

// The light-green header with "分布の適合度検定" and "（カイ２乗検定法）".
void drawChiSquareHeader(DrawingSurface& surface);
// The heading of row 4: "＊＊＊　" middle "＊＊＊" ("クラス分け　", "分布の検定　",
// "検定の結果　").
void drawChiSquareHeading(DrawingSurface& surface, std::string_view middle);
// The counts beside the data list: records, items, failure records, failures.
void drawChiSquareTotals(DrawingSurface& surface, const ChiSquareData& data);
// The decision, the distribution and the figures; withCounts: also the total, the class count and
// the width (rows 18 to 22), which the chart leaves out.
void drawChiSquareResultTexts(DrawingSurface& surface, const ChiSquareOutcome& outcome,
                              bool withCounts);
// The chart in the left part: the two panels, the histogram and empirical distribution of the
// classes and the fitted density and distribution function, with m and eta beside it.
void drawChiSquareChart(DrawingSurface& surface, const ChiSquareOutcome& outcome);

// The rows of the class table: each class j = 0 .. L as a boundary row (j, "+" b_j) and a row of
// expected and observed counts. Class 0 is listed as well: it enters the statistic.
struct ChiSquareGridRow {
    std::string number, data, probability, frequency;
};
std::vector<ChiSquareGridRow> chiSquareClassRows(const ChiSquareOutcome& outcome);
// The data list: i, "     +" t, mode, count.
std::vector<ChiSquareGridRow> chiSquareDataRows(const ReliabilityDataSet& sorted);

}  // namespace zavi
