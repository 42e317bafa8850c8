/*
 * Tests the repairable configurations. FNc gives each configuration's value for a quantity number
 * at a given ρ, and the cases cover availability, the decimal constants and out-of-range
 * arguments. It also tests the single-precision field checks, the recheck of all settings before
 * drawing, and the automatic axis ranges taken from FNc. The chart fixture draws one chart from
 * the settings with a fixed date, then reads each configuration's curve from the marks after the
 * last text, filtered by curveColor.
 */
#include "sysrel/core/repairable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "sysrel/core/chart_setup.h"
#include "sysrel/tests/chart_reading.h"

namespace zavi {
namespace {

using sysrel_testing::endX;
using sysrel_testing::endY;
using sysrel_testing::opsAfterLastText;
using sysrel_testing::runsOf;
using sysrel_testing::textRuns;

TEST(RepairableValues, AvailabilityAtRhoOneAndTheRatios) {
    // Independent: the availability polynomials at ρ = 1, e.g. (1+2)/(1+2+2) = 60 %.
    const double availability[] = {50, 60, 75, 50, 400.0 / 7, 87.5, 50, 200.0 / 3, 80};
    // Configurations run from 1 to kConfigurationCount. The array holds nine availabilities in
    // percent, all at ρ = 1 with quantity 4.
    for (int f = 1; f <= kConfigurationCount; ++f) {
        EXPECT_NEAR(FNc(f, 1.0f, 4), availability[f - 1], 1e-4) << f;
    }
    // The decimal constants as written: 1.83333 + 1.16667/ρ + 0.33333/ρ² at ρ = 1 is 3.33333.
    EXPECT_NEAR(FNc(6, 1.0f, 1), 3.33333, 1e-5);
    // Worked: 0.5 + 0.16667·3 = 1.00001.
    EXPECT_NEAR(FNc(7, 3.0f, 3), 0.5 + 0.16667 * 3, 1e-6);
    EXPECT_NEAR(FNc(9, 0.5f, 2), 3.0, 1e-6);
    // Configuration 0, configuration 10 and quantity 5 are all outside the table and yield 0.
    EXPECT_EQ(FNc(0, 1.0f, 1), 0);
    EXPECT_EQ(FNc(10, 1.0f, 4), 0);
    EXPECT_EQ(FNc(1, 1.0f, 5), 0);
}

// Bounds are compared as floats, so 0.02 passes and 0.0199 fails. 99.999 passes and 99.9991 fails.
// Empty text counts as below range, and ±1e39 fall on the matching side.
TEST(RepairableValues, FieldChecksCompareInSinglePrecision) {
    struct Case {
        RepairableField field;
        const char* text;
        SysrelStatus status;
    };
    const Case cases[] = {
        {RepairableField::MaximumRho, "0.02", SysrelStatus::Ok},
        {RepairableField::MaximumRho, "0.0199", SysrelStatus::RhoBelowRange},
        {RepairableField::MaximumRho, "", SysrelStatus::RhoBelowRange},
        {RepairableField::MaximumRho, "-1e39", SysrelStatus::RhoBelowRange},
        {RepairableField::MaximumRho, "50", SysrelStatus::Ok},
        {RepairableField::MaximumRho, "50.01", SysrelStatus::RhoAboveRange},
        {RepairableField::MaximumRho, "1e39", SysrelStatus::RhoAboveRange},
        {RepairableField::MttffTop, "1.99", SysrelStatus::TopBelowRange},
        {RepairableField::MtbfTop, "4000", SysrelStatus::Ok},
        {RepairableField::MtbfTop, "4000.5", SysrelStatus::RatioTopAboveRange},
        {RepairableField::MttrTop, "5.1", SysrelStatus::MttrTopAboveRange},
        {RepairableField::AvailabilityBottom, "9.9", SysrelStatus::AvailabilityBelowRange},
        {RepairableField::AvailabilityBottom, "99.999", SysrelStatus::Ok},
        {RepairableField::AvailabilityBottom, "99.9991", SysrelStatus::AvailabilityAboveRange},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkRepairableField(c.field, c.text).status, c.status) << c.text;
    }
    EXPECT_EQ(sysrelMessageText(SysrelStatus::AvailabilityAboveRange),
              "99.999より大きな値は指定できません");
    EXPECT_EQ(sysrelMessageText(SysrelStatus::RhoBelowRange), "0.02より小さい値は指定できません");
}

TEST(RepairableValues, SettingsAreCheckedAgainBeforeDrawing) {
    RepairableSettings settings;
    // Default settings fail on the maximum ρ before any other check.
    EXPECT_EQ(checkRepairableSettings(settings), SysrelStatus::RhoBelowRange);
    settings.maximumRho = 1;
    EXPECT_EQ(checkRepairableSettings(settings), SysrelStatus::Ok);  // automatic: no manual limits
    settings.automaticAxes = false;
    settings.mttffTop = settings.mtbfTop = 100;
    settings.availabilityBottom = 90;
    // With manual axes every top is checked. The MTTR top still holds 0, so TopBelowRange is
    // reported even though its own field check is MttrTopAboveRange.
    EXPECT_EQ(checkRepairableSettings(settings), SysrelStatus::TopBelowRange);  // MTTR top 0
    settings.mttrTop = 3;
    EXPECT_EQ(checkRepairableSettings(settings), SysrelStatus::Ok);
    settings.availabilityBottom = 100;
    EXPECT_EQ(checkRepairableSettings(settings), SysrelStatus::AvailabilityAboveRange);
}

TEST(RepairableValues, AutomaticAxisTopsSwitchAtTwoAndTwoPointOneEightSix) {
    RepairableSettings s;
    s.maximumRho = 0.02f;
    // FNc(6, 0.01, 1) with ρ a single float, the sum in double, the result a single float:
    // 1.83333 + 116.667 + 3333.3001 = 3451.8005 (3451.8333 with 11/6, 7/6 and 1/3).
    EXPECT_NEAR(verticalRange(s, RepairableChart::Mttff).top, 3451.8005, 2e-4);
    s.maximumRho = 2;
    EXPECT_NEAR(verticalRange(s, RepairableChart::Mttff).top, 3.33333, 1e-5);  // config 6 at 1
    // From 2 to 2.1 the MTTFF top moves from configuration 6 at ρ = 1 to configuration 8 at ρ =
    // 1.05. At 2.2 the MTBF top is configuration 4 at 1.1.
    s.maximumRho = 2.1f;
    EXPECT_NEAR(verticalRange(s, RepairableChart::Mttff).top, 2 + 1 / 1.05, 1e-5);  // config 8
    EXPECT_NEAR(verticalRange(s, RepairableChart::Mtbf).top, 1 + 1 / 1.05 + 0.33333 / 1.1025, 1e-5);
    s.maximumRho = 2.2f;
    EXPECT_NEAR(verticalRange(s, RepairableChart::Mtbf).top, 1.5 + 0.5 / 1.1, 1e-5);  // config 4
    s.maximumRho = 50;
    EXPECT_EQ(verticalRange(s, RepairableChart::Mttr).top, 7.5f);
    s.maximumRho = 1;
    const VerticalRange availability = verticalRange(s, RepairableChart::Availability);
    EXPECT_EQ(availability.top, 100);
    // For maximum ρ 1 the automatic availability bottom is configuration 6's availability at ρ =
    // 1.3, and the top is 100.
    EXPECT_EQ(availability.bottom, FNc(6, 1.3f, 4));
    s.automaticAxes = false;
    s.availabilityBottom = 99.999f;
    // With manual axes the availability bottom is taken from the setting as given.
    EXPECT_EQ(verticalRange(s, RepairableChart::Availability).bottom, 99.999f);
}

TEST(RepairableValues, HeaderDateIsMonthDayYear) {
    std::tm local{};
    local.tm_year = 2025 - 1900;
    // tm_mon counts from 0, so 2 is March, printed "03". Noon with tm_isdst = −1 lets mktime
    // settle daylight saving without crossing a day.
    local.tm_mon = 2;
    local.tm_mday = 4;
    local.tm_hour = 12;
    local.tm_isdst = -1;
    EXPECT_EQ(headerDate(std::chrono::system_clock::from_time_t(std::mktime(&local))),
              "03-04-2025");
}

class RepairableChartTest : public ::testing::Test {
  protected:
    void draw(RepairableChart chart) {
        beginSysrelChart(surface, kRepairableChartHeight);
        drawRepairableChart(surface, settings, chart, "03-04-2025");
    }
    // The curve marks of a configuration, drawn after every text.
    std::vector<SurfaceOp> curve(int fType, RepairableChart chart) {
        // Curves are drawn after every text, so taking only those marks and filtering by colour
        // leaves one configuration's curve.
        auto marks = opsAfterLastText(surface);
        std::erase_if(marks,
                      [&](const SurfaceOp& op) { return op.color != curveColor(fType, chart); });
        return marks;
    }

    FixedPitchMetrics metrics;
    RecordedSurface surface{640, 384, metrics};
    RepairableSettings settings;
};

TEST_F(RepairableChartTest, SmallestRhoLabelsTheAxisInThousandths) {
    settings.maximumRho = 0.02f;
    settings.selected[0] = true;
    draw(RepairableChart::Mttff);
    const char* labels[] = {"0.000", "0.004", "0.008", "0.012", "0.016", "0.020"};
    for (int k = 0; k <= 5; ++k) {
        const auto runs = runsOf(surface, labels[k]);
        ASSERT_EQ(runs.size(), 1u) << labels[k];
        // The ρ labels step by 0.004 at columns 44 + floor(6.25·k): 44, 50, 56, 62, 68 and 75.
        EXPECT_DOUBLE_EQ(runs[0].col, 44 + std::floor(6.25 * k));
    }
    // The automatic top computed above is printed as the top label with four decimals.
    EXPECT_EQ(runsOf(surface, "3451.8005").size(), 1u);
    EXPECT_EQ(runsOf(surface, "［　ＭＴＴＦＦの比較図　］").size(), 1u);
    EXPECT_EQ(runsOf(surface, "修理系モデルのシステム信頼性").size(), 1u);
    EXPECT_EQ(runsOf(surface, "03-04-2025").size(), 1u);
}

TEST_F(RepairableChartTest, RatioChartsNeverDrawRhoZeroAndStayInsideThePlot) {
    settings.maximumRho = 0.02f;
    settings.automaticAxes = false;
    // Manual tops of 2 keep the near-zero-ρ points, which lie far above the plot, from setting the
    // scale.
    settings.mttffTop = 2;  // near ρ = 0 the points lie 10⁹ units above the plot
    settings.mtbfTop = settings.mttrTop = 2;
    settings.availabilityBottom = 10;
    settings.selected.fill(true);
    for (auto chart : {RepairableChart::Mttff, RepairableChart::Mtbf}) {
        draw(chart);
        for (int f = 1; f <= kConfigurationCount; ++f) {
            for (const SurfaceOp& op : curve(f, chart)) {
                // ρ = 0 sits at x = 350. Every mark lies right of it and between y = 78 and y =
                // 328.
                EXPECT_GT(op.x1, 350) << f;
                EXPECT_GE(endY(op), 78);
                EXPECT_LE(endY(op), 328);
            }
        }
    }
    // The basic system's ratio 1 is a flat line at y = 328 − 125 = 203 from k = 1 on.
    draw(RepairableChart::Mttff);
    const auto basic = curve(1, RepairableChart::Mttff);
    // The basic configuration's ratio is 1. With a top of 2 over 250 pixels that is y = 328 − 125
    // = 203. Its curve is one point at x = 353 and 99 lines.
    ASSERT_EQ(basic.size(), 100u);
    EXPECT_EQ(basic.front().kind, SurfaceOp::Kind::Point);
    EXPECT_EQ(basic.front().x1, 353);
    EXPECT_EQ(basic.back().y2, 203);
}

TEST_F(RepairableChartTest, MajorityMttrLeavesTheTopAtLargeRho) {
    settings.maximumRho = 50;
    // Only configuration 7 is ticked. Its MTTR 0.5 + 0.16667·ρ reaches the top of 7.5 near ρ = 42.
    settings.selected[6] = true;  // 0.5 + 0.16667 ρ passes 7.5 at ρ ≈ 42
    draw(RepairableChart::Mttr);
    const auto marks = curve(7, RepairableChart::Mttr);
    ASSERT_FALSE(marks.empty());
    EXPECT_EQ(marks.front().x1, 350);  // ρ = 0 is drawn on the MTTR chart
    for (const SurfaceOp& op : marks) {
        EXPECT_GE(endY(op), 78);
        // No mark goes past x = 350 + 2.5·84 = 560, which bounds where the curve leaves the top.
        EXPECT_LE(endX(op), 350 + 2.5 * 84 + 0.5);
    }
    // The MTTR top label has four decimals, and the maximum ρ label has two.
    EXPECT_EQ(runsOf(surface, "7.5000").size(), 1u);
    EXPECT_EQ(runsOf(surface, "50.00").size(), 1u);
}

TEST_F(RepairableChartTest, NothingTickedDrawsTheFrameWithoutLegendOrCurves) {
    settings.maximumRho = 1;
    draw(RepairableChart::Availability);
    for (const SurfaceOp& op : surface.operations()) {
        // With nothing selected there is no legend line starting at x = 230 and no curve point,
        // yet the axis title and the top label of 100 are drawn.
        EXPECT_FALSE(op.kind == SurfaceOp::Kind::Line && op.x1 == 230);
        EXPECT_NE(op.kind, SurfaceOp::Kind::Point);
    }
    EXPECT_EQ(runsOf(surface, "AVAILABILITY (%)").size(), 1u);
    EXPECT_EQ(runsOf(surface, "100.0000").size(), 1u);
}

TEST(RepairableHeader, TheMenuLeavesTheTitleToItsLabel) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 384, metrics);
    beginSysrelChart(surface, kRepairableChartHeight);
    // With the title flag false the header still prints the program code in blue at column 4 and
    // the date, but no title.
    drawRepairableHeader(surface, kBlack, false, "12-31-1999");
    EXPECT_TRUE(runsOf(surface, "修理系モデルのシステム信頼性").empty());
    const auto program = runsOf(surface, "ZAVI0303");
    ASSERT_EQ(program.size(), 1u);
    EXPECT_EQ(program[0].color, (Rgb{0, 0, 255}));
    EXPECT_DOUBLE_EQ(program[0].col, 4);
    EXPECT_EQ(runsOf(surface, "12-31-1999").size(), 1u);
}

}  // namespace
}  // namespace zavi
