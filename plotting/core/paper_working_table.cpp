/*
 * Builds a paper's calculation table from its analysis in four sections: the settings, one row per
 * record (or per pair on a pair paper), the least-squares sums when a fit exists, and the results.
 * Record rows are matched to plotted points by walking the prepared records and the ranked points
 * in step, so both must be in the order the ranking used. Each row section's columns are its own
 * list followed by the shared fit columns. Rows without a point are padded with empty cells to the
 * full column count.
 */
#include "plotting/core/paper_working_table.h"

#include <algorithm>
#include <cmath>

namespace zavi {

namespace {

// "[  ワイブル確率プロット  ]" without its brackets and blanks.
std::string paperName(std::string_view chartTitle) {
    // Each character of the set counts on its own: leading '[' and blanks and trailing ']' and
    // blanks are cut, e.g. "[ A ]" gives "A". A title made only of those characters is returned as
    // given.
    const std::size_t first = chartTitle.find_first_not_of("[ ");
    const std::size_t last = chartTitle.find_last_not_of("] ");
    return first == std::string_view::npos
               ? std::string(chartTitle)
               : std::string(chartTitle.substr(first, last - first + 1));
}

WorkingCell percentCell(double fraction) {
    // The fraction is shown as a percentage, e.g. 0.05 is formatted as 5.
    return WorkingCell::shown(100.0 * fraction, "##0.0000");
}

// The cells of point k in the fit: x, y, the weight band, the weight and the fitted line's
// abscissa at the point's ordinate (five empty cells when the fit has no such point).
void appendFitCells(std::vector<WorkingCell>& row, const std::optional<FitWorking>& fit,
                    std::size_t k) {
    const bool weighted = fit && !fit->weights.empty();
    // A missing fit, or a point beyond the fit's points, still yields five cells so that the row
    // keeps its column count.
    if (!fit || k >= fit->x.size()) {
        row.resize(row.size() + 5, WorkingCell::empty());
        return;
    }
    const float x = fit->x[k];
    const float y = fit->y[k];
    row.push_back(WorkingCell::of(x));
    row.push_back(WorkingCell::of(y));
    // An unweighted fit leaves the band cell empty and shows a weight of 1.
    row.push_back(weighted ? WorkingCell::of(fit->bands[k]) : WorkingCell::empty());
    row.push_back(weighted ? WorkingCell::of(fit->weights[k]) : WorkingCell::of(1));
    // The fitted line y = s x + a read back at the point's ordinate.
    row.push_back(
        WorkingCell::of((double(y) - double(fit->line.intercept)) / double(fit->line.slope)));
}

// Appended after each row section's own columns, in the order in which appendFitCells pushes its
// five cells.
const std::vector<WorkingColumn> kFitColumns{
    {"x", "x"}, {"y", "y"}, {"band", "帯"}, {"w", "重み"}, {"xFitted", "x(直線)"}};

// The pairs of a pair paper as the fit took them: in increasing time, those with an F only, the
// F as given.
WorkingSection pairRecords(const PaperAnalysis& analysis) {
    WorkingSection records{
        "records", "データ（整理後）", {{"i", "i"}, {"time", "t"}, {"F", "F[%]"}}, {}};
    records.columns.insert(records.columns.end(), kFitColumns.begin(), kFitColumns.end());
    const auto& points = analysis.ranked.points;
    // Rows follow ranked.points one to one, so i is the 1-based point index.
    for (std::size_t k = 0; k < points.size(); ++k) {
        std::vector<WorkingCell> row{WorkingCell::of(std::int64_t(k) + 1),
                                     WorkingCell::of(points[k].time), percentCell(points[k].F)};
        appendFitCells(row, analysis.working, k);
        records.rows.push_back(std::move(row));
    }
    return records;
}

// Every record of a data set as the ranking took it; the plotted ones with their point.
WorkingSection recordRows(const ReliabilityDataSet& prepared, const PaperAnalysis& analysis) {
    const RankedData& ranked = analysis.ranked;
    const bool hazard = ranked.method == RankingMethod::CumulativeHazard;
    const std::optional<FitWorking>& fit = analysis.working;
    WorkingSection records{"records",
                           "データ（整理後）",
                           {{"i", "i"},
                            {"time", "t"},
                            {"count", "件数"},
                            {"mark", "マーク"},
                            {"c", "c"},
                            {"reverseRank", "逆順位"},
                            {"dH", "ΔH"},
                            {"F", "F[%]"}},
                           {}};
    records.columns.insert(records.columns.end(), kFitColumns.begin(), kFitColumns.end());
    records.columns.insert(records.columns.end(), {{"lower", "下限[%]"}, {"upper", "上限[%]"}});
    // c runs over the counts, so n - c + count is the number of units from this record on; e.g. n
    // = 10 and counts 1, 1 give reverse ranks 10 and 9.
    const std::int64_t n = ranked.totals.totalCount;
    std::int64_t c = 0;
    std::size_t k = 0;  // the next point
    for (int i = 1; i <= prepared.size(); ++i) {
        const ReliabilityRecord& record = prepared.record(i);
        c += record.count;
        // Median ranks plot every record; the cumulative hazard only the failures.
        const bool plotted = k < ranked.points.size() && ranked.points[k].cumulative == c &&
                             (!hazard || !prepared.isCensored(i));
        std::vector<WorkingCell> row{WorkingCell::of(i),
                                     WorkingCell::of(record.time),
                                     WorkingCell::of(record.count),
                                     WorkingCell::label(record.mark),
                                     WorkingCell::of(c),
                                     WorkingCell::of(n - c + record.count)};
        if (!plotted) {
            // An unplotted row keeps its six record cells and gets empty cells across all
            // remaining columns.
            row.resize(records.columns.size(), WorkingCell::empty());
            records.rows.push_back(std::move(row));
            continue;
        }
        const PlotPoint& point = ranked.points[k];
        // ΔH is filled only under the cumulative hazard method.
        row.push_back(hazard ? WorkingCell::of(point.hazardIncrement) : WorkingCell::empty());
        row.push_back(percentCell(point.F));
        appendFitCells(row, fit, k);
        const PointLimits limits = pointLimits(analysis, k);
        // Without a band both limit cells stay empty rather than showing NaN.
        row.push_back(analysis.band ? percentCell(limits.lower) : WorkingCell::empty());
        row.push_back(analysis.band ? percentCell(limits.upper) : WorkingCell::empty());
        records.rows.push_back(std::move(row));
        ++k;
    }
    return records;
}

}  // namespace

std::string workingTableTitle(const PaperDescription& paper) {
    return paperName(paper.chartTitle) + " 計算表";
}

PointLimits pointLimits(const PaperAnalysis& analysis, std::size_t k) {
    // NaN limits unless there is a band with exactly one lower limit per point and k is in range.
    if (!analysis.band || analysis.band->perPointLower.size() != analysis.ranked.points.size() ||
        k >= analysis.ranked.points.size()) {
        return {};
    }
    const auto& lower = analysis.band->perPointLower;
    // The upper limit mirrors the lower limits from the other end: with K = 5, point 0 gets 1 -
    // L(4) and point 4 gets 1 - L(0).
    return {lower[k], 1.0 - lower[lower.size() - 1 - k]};
}

WorkingTable paperWorkingTable(const PaperDescription& paper, const AnalysisSettings& settings,
                               const ReliabilityDataSet& prepared, const PaperAnalysis& analysis) {
    const RankedData& ranked = analysis.ranked;
    const bool hazard = ranked.method == RankingMethod::CumulativeHazard;
    const std::optional<FitWorking>& fit = analysis.working;
    // A fit counts as weighted exactly when it carries weights; the unweighted fitter leaves them
    // empty.
    const bool weighted = fit && !fit->weights.empty();
    WorkingTable table{workingTableTitle(paper), {}};

    WorkingSection settingsSection = namedValues("settings", "条件");
    // Pair papers take F as given, whatever the ranking method, so that case is checked first.
    addNamedValue(settingsSection, "ranking",
                  WorkingCell::label(paper.pairData ? "F (入力値)"
                                     : hazard       ? "H (累積ハザード法)"
                                                    : "F (メディアンランク法)"));
    addNamedValue(settingsSection, "n", WorkingCell::of(ranked.totals.totalCount));
    addNamedValue(settingsSection, "r", WorkingCell::of(ranked.totals.failureCount));
    addNamedValue(settingsSection, "N", WorkingCell::of(ranked.recordCount));
    // n and r are unit totals, N the number of records and K the number of plotted points; these
    // can differ when records carry counts or, under the hazard method, when records are censored.
    addNamedValue(settingsSection, "K", WorkingCell::of(std::int64_t(ranked.points.size())));
    addNamedValue(settingsSection, "weighting", WorkingCell::label(weighted ? "重み付き" : "なし"));
    if (fit) {
        // The location is listed only with a fit; an eye-fitted analysis has no working.
        addNamedValue(settingsSection, "location", WorkingCell::of(fit->location));
    }
    addNamedValue(settingsSection, "confidence",
                  analysis.band ? WorkingCell::of(settings.confidence) : WorkingCell::label("-"));
    table.sections.push_back(std::move(settingsSection));

    if (paper.pairData) {
        table.sections.push_back(pairRecords(analysis));
    } else {
        table.sections.push_back(recordRows(prepared, analysis));
    }
    if (fit) {
        const LineSums& s = fit->line.sums;
        WorkingSection sums = namedValues("sums", "和（最小二乗法 y = s x + a）");
        // The same sum is labelled W = Σw for a weighted fit and K for an unweighted one.
        addNamedValue(sums, weighted ? "W = Σw" : "K", WorkingCell::of(s.W));
        addNamedValue(sums, "x平均", WorkingCell::of(s.meanX));
        addNamedValue(sums, "y平均", WorkingCell::of(s.meanY));
        addNamedValue(sums, "Qxx = Σw(x-x平均)^2", WorkingCell::of(s.qxx));
        addNamedValue(sums, "Qyy = Σw(y-y平均)^2", WorkingCell::of(s.qyy));
        addNamedValue(sums, "Qxy = Σw(x-x平均)(y-y平均)", WorkingCell::of(s.qxy));
        addNamedValue(sums, "s = Qyy/Qxy", WorkingCell::of(fit->line.slope));
        addNamedValue(sums, "a = y平均 - s x平均", WorkingCell::of(fit->line.intercept));
        addNamedValue(sums, "r^2 = Qxy^2/(Qxx Qyy)", WorkingCell::of(fit->line.rSquaredExact));
        table.sections.push_back(std::move(sums));
    }

    // Without a fit the parameters are the ones kept for the eye-fitted line, and the title says
    // so.
    WorkingSection results = namedValues("results", analysis.fitted ? "結果" : "結果（目視直線）");
    // resultValues is preferred over panelValues. If neither is set, or the one used returns
    // nothing, the raw parameters are listed as p1, p2, … followed by r.
    const auto values = paper.resultValues  ? paper.resultValues(analysis.parameters)
                        : paper.panelValues ? paper.panelValues(analysis.parameters)
                                            : std::vector<PanelValue>{};
    for (const PanelValue& v : values) {
        // Each value is entered under its name, not its panel label.
        addNamedValue(results, std::string(v.name), WorkingCell::of(v.value));
    }
    if (values.empty()) {
        for (std::size_t j = 0; j < analysis.parameters.values.size(); ++j) {
            addNamedValue(results, "p" + std::to_string(j + 1),
                          WorkingCell::of(analysis.parameters.values[j]));
        }
        addNamedValue(results, "r", WorkingCell::of(analysis.parameters.r));
    }
    table.sections.push_back(std::move(results));
    return table;
}

}  // namespace zavi
