/*
 * Builds the calculation tables of the Arrhenius programs as WorkingTable sections of named cells.
 * addArrheniusSections is the shared tail: it appends the levels, the least-squares sums and the
 * results of an ArrheniusFit, and each builder calls it last, after its own conditions section.
 * The Weibull-Arrhenius builder starts from the two-sample table of the level fits. It finds that
 * table's "levelN.results" sections by key and adds each level's B life to them before the
 * Arrhenius sections follow.
 */
#include "testdesign/core/arrhenius_working_table.h"

#include <string>

#include "common/core/number_text.h"
#include "plotting/core/two_sample_plot.h"

namespace zavi {

void addArrheniusSections(WorkingTable& table, const ArrheniusFit& fit,
                          std::string_view lifeHeading) {
    WorkingSection levels{"arrhenius.levels",
                          "アレニウス: 水準",
                          {{"level", "水準"},
                           {"celsius", "T[ﾟC]"},
                           {"kelvin", "T[K]"},
                           {"reciprocal", "u = 1/T"},
                           {"life", std::string(lifeHeading)},
                           {"lnLife", "v = ln t"},
                           {"lnLifeFitted", "ln t(直線)"}},
                          {}};
    for (std::size_t i = 0; i < fit.levels.size(); ++i) {
        const ArrheniusLevelWorking& level = fit.levels[i];
        // The fitted line a + b/T read at the level's 1/T.
        const double fitted = double(fit.a) + double(fit.b) * double(level.reciprocal);
        // Rows follow the order of fit.levels, numbered from 1, so the first level's row reads 1.
        levels.rows.push_back({WorkingCell::of(int(i) + 1), WorkingCell::of(level.celsius),
                               WorkingCell::of(level.kelvin), WorkingCell::of(level.reciprocal),
                               WorkingCell::of(level.life), WorkingCell::of(level.lnLife),
                               WorkingCell::of(fitted)});
    }
    table.sections.push_back(std::move(levels));

    // The sums are shown as the fit stored them; the labels state the formulas, and nothing here
    // recomputes them.
    const ArrheniusSums& s = fit.sums;
    WorkingSection sums = namedValues("arrhenius.sums", "アレニウス: 和（最小二乗法 v = a + b u）");
    addNamedValue(sums, "n", WorkingCell::of(s.n));
    addNamedValue(sums, "Σu", WorkingCell::of(s.su));
    addNamedValue(sums, "Σv", WorkingCell::of(s.sv));
    addNamedValue(sums, "Σu^2", WorkingCell::of(s.suu));
    addNamedValue(sums, "Σuv", WorkingCell::of(s.suv));
    addNamedValue(sums, "Sxx = Σu^2 - (Σu)^2/n", WorkingCell::of(s.sxx));
    addNamedValue(sums, "Sxy = Σuv - ΣuΣv/n", WorkingCell::of(s.sxy));
    table.sections.push_back(std::move(sums));

    WorkingSection results = namedValues("arrhenius.results", "アレニウス: 結果");
    addNamedValue(results, "b = Sxy/Sxx [K]", WorkingCell::of(fit.b));
    addNamedValue(results, "a = Σv/n - b Σu/n", WorkingCell::of(fit.a));
    // The value is fit.activationEnergy as stored; the label only shows the factor that relates it
    // to b.
    addNamedValue(results, "E = b × 8.6E-5 [eV]", WorkingCell::of(fit.activationEnergy));
    addNamedValue(results, "model", WorkingCell::label(arrheniusEquationText(fit)));
    table.sections.push_back(std::move(results));
}

WorkingTable arrheniusPlotWorkingTable(const ArrheniusPlotSettings& settings,
                                       const ArrheniusFit& fit) {
    WorkingTable table{"アレニウスプロット 計算表", {}};
    WorkingSection conditions = namedValues("settings", "条件");
    addNamedValue(conditions, "levels", WorkingCell::of(settings.levels));
    addNamedValue(conditions, "p[%]", WorkingCell::of(settings.p));
    addNamedValue(conditions, "unit", WorkingCell::label(settings.unit));
    table.sections.push_back(std::move(conditions));
    // The life column heading carries the unit, so the unit "hr" gives "t[hr]".
    addArrheniusSections(table, fit, "t[" + settings.unit + "]");
    return table;
}

WorkingTable weibullArrheniusWorkingTable(const AnalysisSettings& settings,
                                          const WeibullArrheniusSettings& arrhenius,
                                          const WeibullArrheniusAnalysis& analysis) {
    // Each level's Weibull working, as the two-sample plot lists its levels.
    TwoSampleAnalysis weibull;
    // Only each level's fit is copied; the other members of the TwoSampleAnalysis keep their
    // defaults.
    for (const WeibullArrheniusLevel& level : analysis.levels) {
        weibull.levels.push_back(level.fit);
    }
    WorkingTable table = twoSampleWorkingTable(weibullArrheniusPaper(), settings, weibull);
    table.title = "ワイブル・アレニウス 計算表";
    // "B" followed by the shortest text of p; it prefixes both the added result rows and the life
    // column heading below.
    const std::string bLife = "B" + shortestNumber(arrhenius.p);
    // Level g belongs to the section keyed "level" + (g + 1) + ".results", so levels[0] goes to
    // "level1.results". A level with no such section gets no row, and every section is scanned for
    // each level.
    for (std::size_t g = 0; g < analysis.levels.size(); ++g) {
        for (WorkingSection& section : table.sections) {
            if (section.key == "level" + std::to_string(g + 1) + ".results") {
                addNamedValue(section, bLife + "ライフ", WorkingCell::of(analysis.levels[g].bLife));
            }
        }
    }
    // This conditions section comes after the Weibull sections and before the Arrhenius ones.
    WorkingSection conditions = namedValues("arrhenius.settings", "アレニウス: 条件");
    addNamedValue(conditions, "p[%]", WorkingCell::of(arrhenius.p));
    addNamedValue(conditions, "unit", WorkingCell::label(settings.unit));
    table.sections.push_back(std::move(conditions));
    addArrheniusSections(table, analysis.arrhenius, bLife + "ライフ[" + settings.unit + "]");
    return table;
}

}  // namespace zavi
