// The Weibull-Arrhenius analysis: the levels' fits and B lives, the Arrhenius fit of the lives,
// the refusals of levels and settings, and the chart.
#include "testdesign/core/weibull_arrhenius.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/core/draw_macro.h"
#include "common/core/number_text.h"
#include "common/core/recorded_surface.h"
#include "plotting/tests/recorded_ops.h"

namespace zavi {
namespace {

using Kind = SurfaceOp::Kind;
using testing::opsOfKind;
using testing::rowText;
using testing::textsEqual;
using Status = WeibullArrheniusStatus;
using Box = WeibullArrheniusBox;
using E = ArrheniusInputError;

// Builds one record per (time, mark) pair with 1 in the middle field. The "one failure" case below
// pairs one "x" record with one "o" record.
std::vector<ReliabilityRecord> records(std::initializer_list<std::pair<float, const char*>> rows) {
    std::vector<ReliabilityRecord> out;
    for (const auto& [t, mark] : rows) {
        // The middle field is 1 for every record, so each pair adds exactly one record.
        out.push_back({t, 1, mark});
    }
    return out;
}

// Five failures on the line m = 2, eta = 100 x scale: t = eta sqrt(-ln(1 - F)) at the median
// ranks of five records (computed in Python's math module).
std::vector<ReliabilityRecord> onTheLine(float scale) {
    // Scaling every time by the same factor scales eta by it and keeps m = 2. For example, scale
    // 100 puts eta at 10000.
    std::vector<ReliabilityRecord> out;
    // These times are eta = 100 on the line; `onTheLine(10)` multiplies each of them by 10.
    for (float t : {37.2253475F, 61.3666154F, 83.2554611F, 107.656836F, 142.998143F}) {
        out.push_back({t * scale, 1, "x"});
    }
    return out;
}

// The accelerated test of the worked example: eta = 10000, 3000 and 1000 h at 150, 175 and
// 200 ℃.
std::vector<std::vector<ReliabilityRecord>> workedLevels() {
    // Scales 100, 30 and 10 give eta 10000, 3000 and 1000 for the three levels in that order.
    return {onTheLine(100), onTheLine(30), onTheLine(10)};
}

// Every test starts from these settings; the refusal cases switch to `DataForm::Censored`
// themselves.
AnalysisSettings paperSettings() {
    AnalysisSettings s = weibullArrheniusPaper().defaults;
    s.dataForm = DataForm::Complete;
    return s;
}

// Every analysis in this file passes the same 999 and `CountWidth::Bits16`, so only the levels and
// the Arrhenius settings vary.
WeibullArrheniusAnalysis analyze(const std::vector<std::vector<ReliabilityRecord>>& levels,
                                 const WeibullArrheniusSettings& arrhenius) {
    return analyzeWeibullArrhenius(levels, paperSettings(), arrhenius, 999, CountWidth::Bits16);
}

TEST(WeibullArrhenius, WorkedExample) {
    // p = 63.2 puts every B life at about eta: lives 10000, 3000, 1000 h give b ≈ 9212,
    // a ≈ -12.56 and E ≈ 0.792 eV.
    WeibullArrheniusSettings arrhenius;
    arrhenius.p = 63.2F;
    const auto analysis = analyze(workedLevels(), arrhenius);
    ASSERT_TRUE(analysis.ok()) << weibullArrheniusMessage(analysis);
    ASSERT_EQ(analysis.levels.size(), 3U);
    EXPECT_NEAR(analysis.levels[0].fit.m, 2.0, 0.01);
    // The tolerances of 15, 5 and 1.5 h shrink with the life, at about 0.15 % of each.
    EXPECT_NEAR(analysis.levels[0].bLife, 10000, 15);
    EXPECT_NEAR(analysis.levels[1].bLife, 3000, 5);
    EXPECT_NEAR(analysis.levels[2].bLife, 1000, 1.5);
    EXPECT_NEAR(analysis.arrhenius.b, 9212.3, 1);
    EXPECT_NEAR(analysis.arrhenius.a, -12.56, 0.01);
    EXPECT_NEAR(analysis.arrhenius.activationEnergy, 0.792, 0.0005);

    // The default p = 50: B50 = eta sqrt(ln 2); the same slope, as every life scales alike.
    const auto median = analyze(workedLevels(), WeibullArrheniusSettings{});
    ASSERT_TRUE(median.ok());
    EXPECT_NEAR(median.levels[0].bLife, 10000 * std::sqrt(std::log(2.0)), 15);
    EXPECT_NEAR(median.arrhenius.b, 9212.3, 1);
}

// Only level 2 is broken in each case. The analysis must report it and return no level results at
// all, not the two good levels.
TEST(WeibullArrhenius, LevelsThatGiveNoFitStopTheChart) {
    struct Case {
        const char* name;
        std::vector<ReliabilityRecord> level2;
        Status status;
        std::string message;
    };
    // Too few points gives a message that names the level (水準2). A time of 0 or below gives the
    // general invalid-data message instead.
    for (const Case& k : {
             Case{"one record", records({{100, "x"}}), Status::TooFewPoints,
                  "データの数が不足しています。水準2"},
             Case{"one failure", records({{100, "x"}, {200, "o"}}), Status::TooFewPoints,
                  "データの数が不足しています。水準2"},
             Case{"all at one time", records({{100, "x"}, {100, "x"}, {100, "x"}}),
                  Status::TooFewPoints, "データの数が不足しています。水準2"},
             Case{"time 0", records({{0, "x"}, {100, "x"}, {200, "x"}}), Status::Analysis,
                  "入力データが不正です。"},
             Case{"negative time", records({{-5, "x"}, {100, "x"}}), Status::Analysis,
                  "入力データが不正です。"},
         }) {
        auto levels = workedLevels();
        levels[1] = k.level2;
        AnalysisSettings settings = paperSettings();
        // Censored form makes the "o" mark count, so the "one failure" case has a single failure
        // in two records.
        settings.dataForm = DataForm::Censored;
        const auto analysis = analyzeWeibullArrhenius(levels, settings, WeibullArrheniusSettings{},
                                                      999, CountWidth::Bits16);
        EXPECT_EQ(analysis.status, k.status) << k.name;
        EXPECT_EQ(weibullArrheniusMessage(analysis), k.message) << k.name;
        EXPECT_TRUE(analysis.levels.empty()) << k.name;
    }
}

// The first block checks the defaults as they appear in the text boxes, before any edit.
TEST(WeibullArrhenius, SettingsEntries) {
    const WeibullArrheniusEntries shown = weibullArrheniusEntries(WeibullArrheniusSettings{});
    EXPECT_EQ(shown.levels, "3");
    EXPECT_EQ(shown.temperatures[1], "175");
    EXPECT_EQ(shown.p, "50");
    EXPECT_EQ(shown.temperatureMaximum, "300");

    struct Case {
        const char* name;
        void (*edit)(WeibullArrheniusEntries&);
        E error;
        Box box;
    };
    // Each case edits a fresh copy of the default entries, so exactly one value is wrong at a
    // time.
    for (const Case& k : {
             Case{"defaults", [](WeibullArrheniusEntries&) {}, E::None, Box::Levels},
             Case{"2 levels", [](WeibullArrheniusEntries& e) { e.levels = "2"; },
                  E::LevelCountThree, Box::Levels},
             Case{"p = 0", [](WeibullArrheniusEntries& e) { e.p = "0"; }, E::PercentOutOfRange,
                  Box::Percent},
             Case{"equal temperatures",
                  [](WeibullArrheniusEntries& e) {
                      e.temperatures = {"150", "150", "150"};
                  },
                  E::EqualTemperatures, Box::Temperature3},
             Case{"-273 ℃", [](WeibullArrheniusEntries& e) { e.temperatures[0] = "-273"; },
                  E::BelowAbsoluteZero, Box::Temperature1},
             Case{"axis reversed", [](WeibullArrheniusEntries& e) { e.temperatureMinimum = "400"; },
                  E::MaximumNotAboveMinimum, Box::TemperatureMaximum},
             Case{"axis below 0 ℃ allowed",
                  [](WeibullArrheniusEntries& e) { e.temperatureMinimum = "-10"; }, E::None,
                  Box::Levels},
         }) {
        WeibullArrheniusSettings s;
        WeibullArrheniusEntries entries = weibullArrheniusEntries(s);
        k.edit(entries);
        const WeibullArrheniusRefusal r = applyWeibullArrheniusEntries(s, entries);
        EXPECT_EQ(r.error, k.error) << k.name;
        // The box is only compared when the entries were refused; on success the case's box value
        // is unused.
        if (!r.ok()) {
            EXPECT_EQ(r.box, k.box) << k.name;
        }
        // For every case except the level count, checking the settings left in s must give the
        // same error as applying the entries did.
        if (r.error != E::LevelCountThree) {
            EXPECT_EQ(checkWeibullArrheniusSettings(s).error, k.error) << k.name;
        }
    }
}

// The fixture sets the chart scale once, on an 800 by 600 recorded surface with fixed-pitch
// metrics.
class WeibullArrheniusChartTest : public ::testing::Test {
  protected:
    WeibullArrheniusChartTest() : surface(800, 600, metrics) {
        setWeibullArrheniusChartScale(surface);
    }
    WeibullArrheniusChart draw(const WeibullArrheniusAnalysis& analysis) {
        // The surface is cleared on every draw, so recorded ops come from the latest chart only.
        surface.clear();
        DrawInterpreter interpreter;
        return drawWeibullArrheniusChart(surface, interpreter, paperSettings(), arrhenius,
                                         analysis);
    }
    // The discs of a level on the Arrhenius panel (the Weibull panel's are left of it).
    std::vector<SurfaceOp> arrheniusDiscs(int level) const {
        std::vector<SurfaceOp> out;
        // Circles in the level's colour are filtered by x, because the Weibull panel left of
        // `kArrheniusPanel.left` uses the same colours.
        for (const SurfaceOp& op : opsOfKind(surface, Kind::Circle, levelColor(level))) {
            if (op.x1 >= kArrheniusPanel.left) {
                out.push_back(op);
            }
        }
        return out;
    }
    void expectText(std::string_view text, double x, double y) const {
        // Exactly one text op may carry this string, and it must sit at (x, y) within 1e-9.
        const auto found = textsEqual(surface, text);
        ASSERT_EQ(found.size(), 1U) << text;
        EXPECT_NEAR(found[0].x1, x, 1e-9) << text;
        EXPECT_NEAR(found[0].y1, y, 1e-9) << text;
    }

    // `metrics` is declared before `surface`, so it is constructed first; the fixture's
    // constructor passes it to `surface`.
    FixedPitchMetrics metrics;
    RecordedSurface surface;
    WeibullArrheniusSettings arrhenius;
};

TEST_F(WeibullArrheniusChartTest, BothPanels) {
    arrhenius.p = 63.2F;
    const auto analysis = analyze(workedLevels(), arrhenius);
    ASSERT_TRUE(analysis.ok());
    const WeibullArrheniusChart chart = draw(analysis);

    // rfind(s, 0) == 0 means the row starts with s; the Weibull heading may be followed by more
    // text.
    EXPECT_EQ(rowText(surface, 1, 11).rfind("[ ワイブル確率プロット ]", 0), 0U);
    EXPECT_EQ(rowText(surface, 1, 54), "[ アレニウスプロット ]");
    // Each level's results on rows 2i + 14 and 2i + 15, in its colour.
    EXPECT_EQ(rowText(surface, 16, 3).rfind("水準1:", 0), 0U) << rowText(surface, 16, 3);
    EXPECT_NE(rowText(surface, 20, 31).find("B63.2ﾗｲﾌ="), std::string::npos);
    EXPECT_EQ(rowText(surface, 19, 9).substr(0, 8), "r=1.0000");
    EXPECT_EQ(rowText(surface, 21, 48), arrheniusEquationText(analysis.arrhenius));
    // E in single precision, so that the line ends within the 80 columns.
    EXPECT_EQ(
        rowText(surface, 22, 48),
        "活性化エネルギ－ =" + shortNumber(float(analysis.arrhenius.activationEnergy)) + " [eV]");
    // The energy is printed without its leading zero, as .792.
    EXPECT_EQ(rowText(surface, 22, 48).rfind("活性化エネルギ－ = .792", 0), 0U);

    // The Arrhenius panel: 1/T from 1/573 (left, 300 ℃) to 1/373, truncated under its ends.
    expectText(".0017", 398, 300);
    expectText(".0026", 558, 300);
    expectText(" 300", 398, 310);
    expectText("B(63.2)[hr]", 350, 5);
    // Each life at x = 410 + 160 (1/T - 1/573)/(1/373 - 1/573) and on the life axis
    // 10..50000 (3.699 decades over 250 units) at 280 - 250 log10(B/10)/log10(5000).
    ASSERT_EQ(chart.points.size(), 3U);
    const double temperatures[] = {150, 175, 200};
    // For 150 ℃, u = 1/423 ≈ 0.0023641 and (u - 1/573)/(1/373 - 1/573) ≈ 0.661, so x ≈ 515.8. A
    // life of 10000 gives 280 - 250 · 3/3.699 ≈ 77.2.
    for (int i = 0; i < 3; ++i) {
        const double u = 1.0 / (temperatures[i] + 273);
        const double x = 410 + 160 * (u - 1.0 / 573) / (1.0 / 373 - 1.0 / 573);
        const double y =
            280 - 250 * std::log10(analysis.levels[i].bLife / 10.0) / std::log10(5000.0);
        EXPECT_NEAR(chart.points[i].x, x, 1e-3) << i;
        EXPECT_NEAR(chart.points[i].y, y, 1e-3) << i;
        EXPECT_TRUE(chart.points[i].inside);
        const auto circles = arrheniusDiscs(i + 1);
        ASSERT_EQ(circles.size(), 1U) << i;
        EXPECT_NEAR(circles[0].x1, x, 1e-3);
    }
    // The temperature label sits 15 units left of its point, at y = 290 under the panel.
    expectText(" 150", chart.points[0].x - 15, 290);
    // The fitted line in magenta is the model's line ln t = a + b/T as the chart maps it.
    ASSERT_TRUE(chart.line);
    // Exactly one magenta line is drawn, and it is the same line that `chart.line` reports.
    const auto magenta = opsOfKind(surface, Kind::Line, Rgb{255, 0, 255});
    ASSERT_EQ(magenta.size(), 1U);
    // The drawn segment is extended through each point's x and compared with the model's life
    // there, mapped to y the same way as the points.
    const double slope = (chart.line->y2 - chart.line->y1) / (chart.line->x2 - chart.line->x1);
    for (int i = 0; i < 3; ++i) {
        const double u = 1.0 / (temperatures[i] + 273);
        const double lnLife = analysis.arrhenius.a + analysis.arrhenius.b * u;
        const double y = 280 - 250 * std::log10(std::exp(lnLife) / 10.0) / std::log10(5000.0);
        EXPECT_NEAR(chart.line->y1 + slope * (chart.points[i].x - chart.line->x1), y, 0.01) << i;
    }
    // The Weibull panel at half size: its frame 250 by 160 from (75, 30), every level's points.
    bool frame = false;
    for (const SurfaceOp& op : opsOfKind(surface, Kind::Line, kBlack)) {
        // The frame's bottom edge runs from (75, 190) to (325, 190): 30 + 160 = 190 and 75 + 250 =
        // 325.
        frame = frame || (op.x1 == 75 && op.y1 == 190 && op.x2 == 325 && op.y2 == 190);
    }
    EXPECT_TRUE(frame);
    // Level 2's five records appear as five filled boxes on the Weibull panel.
    EXPECT_EQ(opsOfKind(surface, Kind::FilledBox, levelColor(2)).size(), 5U);
}

TEST_F(WeibullArrheniusChartTest, LifeOutsideThePanelIsNotDrawnButFitted) {
    auto levels = workedLevels();
    // Scale 1000 puts eta at 100000, so B50 = 100000 · sqrt(ln 2) ≈ 83255, above the 50000 at the
    // top of the axis.
    levels[0] = onTheLine(1000);  // B ≈ 83000 beyond the axis's 50000
    const auto analysis = analyze(levels, arrhenius);
    ASSERT_TRUE(analysis.ok());
    const WeibullArrheniusChart chart = draw(analysis);
    EXPECT_FALSE(chart.points[0].inside);
    // The point outside the panel gets neither a disc nor its temperature label, but it still
    // takes part in the fit that draws the line.
    EXPECT_TRUE(arrheniusDiscs(1).empty());
    EXPECT_TRUE(textsEqual(surface, " 150").empty());
    ASSERT_TRUE(chart.line);
    // y = 30 is the top of the life axis (280 - 250), where a life of 50000 would sit.
    EXPECT_EQ(chart.line->y2, 30);  // leaves through the top edge
}

}  // namespace
}  // namespace zavi
