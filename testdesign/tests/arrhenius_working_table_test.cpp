// The calculation tables of the Arrhenius programs: the rows are the levels as the fit took
// them, the sums computed again from the rows give back the fit, and the Weibull-Arrhenius table
// carries each level's Weibull working and its percent-point life.
#include "testdesign/core/arrhenius_working_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zavi {
namespace {

// When no section matches, the test is marked failed and a static empty section is returned. The
// reference stays valid and callers see no rows.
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

// Returns the value of the first row whose first cell's text is name. NAN when it is absent makes
// each later comparison fail too.
double named(const WorkingSection& s, const std::string& name) {
    for (const auto& row : s.rows) {
        if (row[0].text == name) {
            return row[1].value;
        }
    }
    ADD_FAILURE() << "no value " << name;
    return NAN;
}

// Columns of "arrhenius.levels".
enum Column { Level, Celsius, Kelvin, Reciprocal, Life, LnLife, LnLifeFitted };

// The rows hold the levels; the sums and the results follow from them.
void expectConsistent(const WorkingTable& table, const ArrheniusFit& fit,
                      const std::vector<float>& temperatures, const std::vector<float>& lives) {
    // The regression is recomputed from the table's own row values, so the check holds at whatever
    // precision the rows carry.
    const WorkingSection& levels = section(table, "arrhenius.levels");
    ASSERT_EQ(levels.rows.size(), temperatures.size());
    double su = 0, sv = 0, suu = 0, suv = 0;
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
        const auto& row = levels.rows[i];
        EXPECT_EQ(row[Level].value, double(i + 1));
        EXPECT_EQ(row[Celsius].value, double(temperatures[i]));
        // Kelvin is ℃ + 273 in double, while the reciprocal is taken in float and then widened, as
        // the fit takes it.
        EXPECT_EQ(row[Kelvin].value, double(temperatures[i]) + 273);
        EXPECT_EQ(row[Reciprocal].value, double(1.0F / (temperatures[i] + 273.0F)));
        EXPECT_EQ(row[Life].value, double(lives[i]));
        EXPECT_DOUBLE_EQ(row[LnLife].value, std::log(double(lives[i])));
        // The fitted column is a + b u on the row's own u.
        EXPECT_NEAR(row[LnLifeFitted].value, fit.a + fit.b * row[Reciprocal].value, 1e-9);
        su += row[Reciprocal].value;
        sv += row[LnLife].value;
        suu += row[Reciprocal].value * row[Reciprocal].value;
        suv += row[Reciprocal].value * row[LnLife].value;
    }
    const double n = double(temperatures.size());
    const WorkingSection& sums = section(table, "arrhenius.sums");
    EXPECT_EQ(named(sums, "n"), n);
    // u is near 0.002, so its sums are held to 1e-15. The lives' logarithms run to about 9, so
    // their sums get 1e-12.
    EXPECT_NEAR(named(sums, "Σu"), su, 1e-15);
    EXPECT_NEAR(named(sums, "Σv"), sv, 1e-12);
    EXPECT_NEAR(named(sums, "Sxx = Σu^2 - (Σu)^2/n"), suu - su * su / n, 1e-15);
    EXPECT_NEAR(named(sums, "Sxy = Σuv - ΣuΣv/n"), suv - su * sv / n, 1e-12);
    // b and a recomputed in double must round to the fit's floats, and the table stores those
    // floats widened.
    const double b = named(sums, "Sxy = Σuv - ΣuΣv/n") / named(sums, "Sxx = Σu^2 - (Σu)^2/n");
    const WorkingSection& results = section(table, "arrhenius.results");
    EXPECT_EQ(named(results, "b = Sxy/Sxx [K]"), double(fit.b));
    EXPECT_FLOAT_EQ(float(b), fit.b);
    EXPECT_FLOAT_EQ(float(sv / n - b * su / n), fit.a);
    EXPECT_EQ(named(results, "a = Σv/n - b Σu/n"), double(fit.a));
    EXPECT_EQ(named(results, "E = b × 8.6E-5 [eV]"), fit.activationEnergy);
    EXPECT_EQ(results.rows.back()[1].text, arrheniusEquationText(fit));
}

TEST(ArrheniusWorkingTable, PlotTableHoldsTheLevelsInUse) {
    // The start-up values, and two levels of three (the third row is kept but not fitted).
    ArrheniusPlotSettings three;
    ArrheniusPlotSettings two;
    two.levels = 2;
    two.lives = {1000, 200, 7};
    for (const ArrheniusPlotSettings& settings : {three, two}) {
        SCOPED_TRACE(settings.levels);
        // Only the first levels rows of temperatures and lives go into the fit and the expected
        // table; the two-level settings keep a third life of 7 that must not appear.
        const auto n = std::size_t(settings.levels);
        const std::vector<float> temperatures(settings.temperatures.begin(),
                                              settings.temperatures.begin() + n);
        const std::vector<float> lives(settings.lives.begin(), settings.lives.begin() + n);
        const auto fit = fitArrhenius(temperatures, lives);
        ASSERT_TRUE(fit);
        const WorkingTable table = arrheniusPlotWorkingTable(settings, *fit);
        EXPECT_EQ(table.title, "アレニウスプロット 計算表");
        expectConsistent(table, *fit, temperatures, lives);
    }
}

// Five failures on m = 2 at eta = 100 x scale (at the median ranks of five).
std::vector<ReliabilityRecord> onTheLine(float scale) {
    std::vector<ReliabilityRecord> out;
    for (float t : {37.2253475F, 61.3666154F, 83.2554611F, 107.656836F, 142.998143F}) {
        out.push_back({t * scale, 1, "x"});
    }
    return out;
}

TEST(ArrheniusWorkingTable, WeibullArrheniusTableCarriesTheLevelsAndTheirLives) {
    // Scales of 100, 30 and 10 give eta 10000, 3000 and 1000 at 150, 175 and 200 ℃.
    const std::vector<std::vector<ReliabilityRecord>> data{onTheLine(100), onTheLine(30),
                                                           onTheLine(10)};
    AnalysisSettings settings = weibullArrheniusPaper().defaults;
    settings.dataForm = DataForm::Complete;
    WeibullArrheniusSettings arrhenius;
    // p = 10 asks each level for its B10 life.
    arrhenius.p = 10;
    const WeibullArrheniusAnalysis analysis =
        analyzeWeibullArrhenius(data, settings, arrhenius, 999, CountWidth::Bits16);
    ASSERT_TRUE(analysis.ok()) << weibullArrheniusMessage(analysis);
    const WorkingTable table = weibullArrheniusWorkingTable(settings, arrhenius, analysis);
    EXPECT_EQ(table.title, "ワイブル・アレニウス 計算表");

    std::vector<float> lives;
    for (std::size_t g = 0; g < 3; ++g) {
        const std::string level = "level" + std::to_string(g + 1);
        SCOPED_TRACE(level);
        const LevelFit& fit = analysis.levels[g].fit;
        EXPECT_EQ(section(table, level + ".records").rows.size(), 5u);
        const WorkingSection& results = section(table, level + ".results");
        EXPECT_EQ(named(results, "m"), double(fit.m));
        // The B10 life, well below eta, is the one the Arrhenius fit took.
        EXPECT_EQ(named(results, "B10ライフ"), double(analysis.levels[g].bLife));
        // With m = 2, B10 = eta × (−ln 0.9)^(1/2) ≈ 0.325 eta, under the 0.4 eta bound.
        EXPECT_LT(analysis.levels[g].bLife, 0.4F * fit.eta);
        lives.push_back(analysis.levels[g].bLife);
    }
    // The life column's heading names the chosen percent point.
    EXPECT_EQ(section(table, "arrhenius.levels").columns[Life].heading, "B10ライフ[hr]");
    // The B10 lives stand in for the lives, so the same consistency checks apply to the Arrhenius
    // part.
    expectConsistent(table, analysis.arrhenius, {150, 175, 200}, lives);
}

}  // namespace
}  // namespace zavi
