// The calculation table of the papers: its rows are the values the analysis used (the plotting
// positions, the coordinates of the fit at the location fitted, the bands and limits), and its
// sums give back the fitted line.
#include "plotting/core/paper_working_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "plotting/core/extreme_value_paper.h"
#include "plotting/core/normal_paper.h"
#include "plotting/core/pair_plot.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_paper.h"
#include "workbench/core/pair_file.h"

namespace zavi {
namespace {

const WorkingSection& section(const WorkingTable& table, const std::string& key) {
    for (const WorkingSection& s : table.sections) {
        if (s.key == key) {
            return s;
        }
    }
    ADD_FAILURE() << "no section " << key;
    static const WorkingSection none;
    return none;
}

int column(const WorkingSection& s, const std::string& key) {
    for (std::size_t c = 0; c < s.columns.size(); ++c) {
        if (s.columns[c].key == key) {
            return int(c);
        }
    }
    ADD_FAILURE() << "no column " << key;
    return 0;
}

double named(const WorkingSection& s, const std::string& name) {
    for (const auto& row : s.rows) {
        if (row[0].text == name) {
            return row[1].value;
        }
    }
    ADD_FAILURE() << "no value " << name;
    return NAN;
}

struct Analysed {
    ReliabilityDataSet data;
    AnalysisSettings settings;
    PaperAnalysis analysis;
    WorkingTable table;
};

Analysed analyse(const PaperDescription& paper, std::vector<ReliabilityRecord> records,
                 DataForm form, AnalysisSettings settings) {
    Analysed out{ReliabilityDataSet(), settings, {}, {}};
    out.settings.dataForm = form;
    out.data.countWidth = paper.countWidth;
    applyToDataSet(out.settings, out.data);
    EXPECT_TRUE(out.data.assign(std::move(records)));
    out.analysis = paper.analyze(out.data, out.settings, {});
    EXPECT_EQ(out.analysis.error, AnalysisError::None);
    out.table = paperWorkingTable(paper, out.settings, out.data, out.analysis);
    return out;
}

std::vector<ReliabilityRecord> failures(std::initializer_list<float> times) {
    std::vector<ReliabilityRecord> out;
    for (float t : times) {
        out.push_back({t, 1, "x"});
    }
    return out;
}

// The six failures with the searched location and the 90 % band: every row is the analysis's
// point, its abscissa is ln(t - gamma) at the gamma the search settled on (not at a gamma it
// tried before), and the sums give back m and eta.
TEST(PaperWorkingTable, WeibullRowsAndSumsAreTheFitsOwn) {
    AnalysisSettings settings = weibullPaper().defaults;
    settings.gammaMode = GammaMode::Automatic;
    settings.confidence = 90;
    const Analysed a =
        analyse(weibullPaper(), failures({16, 34, 53, 75, 93, 120}), DataForm::Complete, settings);
    const WeibullParameters p = weibullParameters(a.analysis.parameters);
    ASSERT_NE(p.gamma, 0.0F);  // the search moved the location

    const WorkingSection& records = section(a.table, "records");
    ASSERT_EQ(records.rows.size(), 6u);
    const int F = column(records, "F"), x = column(records, "x"), y = column(records, "y");
    const int fitted = column(records, "xFitted"), lower = column(records, "lower"),
              upper = column(records, "upper");
    for (std::size_t k = 0; k < 6; ++k) {
        const auto& row = records.rows[k];
        const PlotPoint& point = a.analysis.ranked.points[k];
        EXPECT_NEAR(row[F].value, 100.0 * point.F, 1e-9) << k;
        EXPECT_EQ(row[x].value, double(float(std::log(double(point.time - p.gamma))))) << k;
        EXPECT_EQ(row[y].value, double(float(weibullOrdinate(point.F)))) << k;
        // The line y = m x + a through the fitted abscissa.
        EXPECT_NEAR(p.m * row[fitted].value + a.analysis.working->line.intercept, row[y].value,
                    1e-5)
            << k;
        const auto& band = a.analysis.band->perPointLower;
        EXPECT_NEAR(row[lower].value, 100.0 * band[k], 1e-9) << k;
        EXPECT_NEAR(row[upper].value, 100.0 * (1.0 - band[5 - k]), 1e-9) << k;
    }
    const WorkingSection& sums = section(a.table, "sums");
    // Independently: the means of the abscissae and ordinates shown.
    double meanX = 0, meanY = 0;
    for (const auto& row : records.rows) {
        meanX += row[x].value / 6;
        meanY += row[y].value / 6;
    }
    EXPECT_NEAR(named(sums, "x平均"), meanX, 1e-12);
    EXPECT_NEAR(named(sums, "y平均"), meanY, 1e-12);
    const double slope =
        named(sums, "Qyy = Σw(y-y平均)^2") / named(sums, "Qxy = Σw(x-x平均)(y-y平均)");
    EXPECT_FLOAT_EQ(float(slope), p.m);
    const double intercept = meanY - double(p.m) * meanX;
    EXPECT_NEAR(std::exp(-intercept / p.m), p.eta, 1e-3 * p.eta);
    const WorkingSection& results = section(a.table, "results");
    EXPECT_EQ(named(results, "m"), double(p.m));
    EXPECT_EQ(named(results, "eta"), double(p.eta));
    EXPECT_EQ(named(results, "gamma"), double(p.gamma));
    EXPECT_EQ(named(section(a.table, "settings"), "location"), double(p.gamma));
}

// Censored data ranked by the cumulative hazard: a censored record has its row but no point;
// each failure's increment is 1 / reverse rank, and F = 1 - exp(-H) of the increments so far.
// Weighted: each point's band and weight are those of the standard table.
TEST(PaperWorkingTable, HazardIncrementsBandsAndCensoredRows) {
    AnalysisSettings settings = weibullPaper().defaults;
    settings.weighting = Weighting::Weighted;
    settings.confidence = 0;
    const Analysed a = analyse(weibullPaper(),
                               {{35, 1, "x"},
                                {52, 1, "x"},
                                {60, 1, "o"},
                                {78, 1, "x"},
                                {90, 1, "x"},
                                {104, 1, "o"},
                                {120, 1, "x"}},
                               DataForm::Censored, settings);
    ASSERT_EQ(a.analysis.ranked.method, RankingMethod::CumulativeHazard);
    const WorkingSection& records = section(a.table, "records");
    ASSERT_EQ(records.rows.size(), 7u);
    const int dH = column(records, "dH"), F = column(records, "F"), band = column(records, "band"),
              w = column(records, "w"), reverse = column(records, "reverseRank"),
              y = column(records, "y");
    double H = 0;
    for (const auto& row : records.rows) {
        const bool censored = row[column(records, "mark")].text == "o";
        EXPECT_EQ(std::isnan(row[F].value), censored);
        if (censored) {
            continue;
        }
        EXPECT_DOUBLE_EQ(row[dH].value, 1.0 / row[reverse].value);
        H += row[dH].value;
        EXPECT_NEAR(row[F].value, 100.0 * (1.0 - std::exp(-H)), 1e-4);
        const WeightBands& bands = WeightBands::standard();
        const auto limits = bands.limitsOn(weibullOrdinate);
        EXPECT_EQ(row[band].value, WeightBands::bandOf(float(row[y].value), limits));
        EXPECT_EQ(row[w].value, double(bands.weightOf(float(row[y].value), limits)));
        EXPECT_TRUE(std::isnan(row[column(records, "lower")].value));  // no band asked
    }
    EXPECT_EQ(section(a.table, "sums").rows[0][0].text, "W = Σw");
}

// The papers without a location list their panel's values, and the abscissa is theirs (t on
// the normal paper, ln t on the lognormal paper).
TEST(PaperWorkingTable, OtherPapersListTheirPanelValues) {
    struct Row {
        const char* name;
        const PaperDescription& (*paper)();
        bool logarithm;
    };
    for (const Row& row :
         {Row{"normal", normalPaper, false}, Row{"lognormal", lognormalPaper, true},
          Row{"extreme", extremeValuePaper, false}}) {
        SCOPED_TRACE(row.name);
        const PaperDescription& paper = row.paper();
        const Analysed a =
            analyse(paper, failures({12, 19, 25, 31, 44}), DataForm::Complete, paper.defaults);
        const WorkingSection& records = section(a.table, "records");
        for (std::size_t k = 0; k < records.rows.size(); ++k) {
            const double t = records.rows[k][column(records, "time")].value;
            EXPECT_FLOAT_EQ(float(records.rows[k][column(records, "x")].value),
                            float(row.logarithm ? std::log(t) : t));
        }
        const WorkingSection& results = section(a.table, "results");
        const auto values = paper.panelValues(a.analysis.parameters);
        ASSERT_EQ(results.rows.size(), values.size());
        for (std::size_t j = 0; j < values.size(); ++j) {
            EXPECT_EQ(results.rows[j][0].text, values[j].name);
            EXPECT_EQ(results.rows[j][1].value, values[j].value);
        }
    }
}

// The pair paper lists the pairs it fitted, not the records of a ranking: in increasing time, the
// pair with an open F left out, F as given, and the abscissae at the location it searched.
TEST(PaperWorkingTable, PairRowsAreThePairsAsFitted) {
    std::vector<DataPair> pairs;
    for (const float F : {0.5F, 0.1F, 0.9F, 0.3F, 0.7F}) {
        // m = 2, eta = 300, gamma = 40.
        pairs.push_back({float(40 + 300 * std::sqrt(-std::log(1.0 - F))), F});
    }
    pairs.insert(pairs.begin() + 2, DataPair{45.0F, std::nullopt});
    AnalysisSettings settings = pairPaper().defaults;
    settings.gammaMode = GammaMode::Automatic;
    ReliabilityDataSet data(999);
    ASSERT_TRUE(data.assign(pairRecords(pairs)));
    const PaperAnalysis analysis = pairPaper().analyze(data, settings, {});
    ASSERT_EQ(analysis.error, AnalysisError::None);
    ASSERT_TRUE(analysis.working && !analysis.working->weights.empty());
    const WeibullParameters p = weibullParameters(analysis.parameters);
    ASSERT_GT(p.gamma, 0.0F);  // the search moved the location
    const WorkingTable table = paperWorkingTable(pairPaper(), settings, data, analysis);

    const WorkingSection& conditions = section(table, "settings");
    EXPECT_EQ(conditions.rows[0][1].text, "F (入力値)");
    EXPECT_EQ(named(conditions, "n"), 6);
    EXPECT_EQ(named(conditions, "K"), 5);
    const WorkingSection& records = section(table, "records");
    ASSERT_EQ(records.rows.size(), 5u);
    const int t = column(records, "time"), F = column(records, "F"), x = column(records, "x"),
              y = column(records, "y"), w = column(records, "w"),
              fitted = column(records, "xFitted");
    // In increasing time: the pairs of F = .1, .3, .5, .7 and .9 (at these places of the grid).
    const float given[] = {0.1F, 0.3F, 0.5F, 0.7F, 0.9F};
    const std::size_t source[] = {1, 4, 0, 5, 3};
    for (std::size_t k = 0; k < 5; ++k) {
        const auto& row = records.rows[k];
        const float time = float(row[t].value);
        EXPECT_EQ(row[t].value, double(pairs[source[k]].time)) << k;
        EXPECT_NEAR(row[F].value, 100.0 * double(given[k]), 1e-9) << k;
        EXPECT_EQ(row[x].value, double(float(std::log(double(time - p.gamma))))) << k;
        EXPECT_EQ(row[y].value, double(float(weibullOrdinate(given[k])))) << k;
        EXPECT_EQ(row[w].value, double(analysis.working->weights[k])) << k;
        // The fitted line y = m x + a through the fitted abscissa.
        EXPECT_NEAR(p.m * row[fitted].value + analysis.working->line.intercept, row[y].value,
                    1e-5)
            << k;
    }
    const WorkingSection& sums = section(table, "sums");
    EXPECT_FLOAT_EQ(float(named(sums, "s = Qyy/Qxy")), p.m);
    EXPECT_EQ(named(section(table, "results"), "m"), double(p.m));
}

}  // namespace
}  // namespace zavi
