// The charts place their labels by character cell (8 by 16 units of the 640 by 480 scale): in
// the font the windows draw with, a half-width character must fill one cell and a full-width one
// two, or labels that end at the same column do not line up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/core/character_grid.h"
#include "common/core/palette.h"
#include "common/core/recorded_surface.h"
#include "common/ui/qt_font_metrics.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/two_sample_plot.h"
#include "plotting/core/weibull_paper.h"
#include "plotting/tests/recorded_ops.h"

namespace zavi {
namespace {

// Width of a recorded text in units of the surface's scale, measured with Qt's metrics.
double unitsWide(const RecordedSurface& surface, const SurfaceOp& op) {
    return qtFontMetrics().textWidth(op.font, op.text) * op.scale.width() / surface.deviceWidth();
}

TEST(ChartFontTest, HalfWidthFillsOneCellFullWidthTwo) {
    for (const bool twoSample : {false, true}) {
        SCOPED_TRACE(twoSample);
        RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, qtFontMetrics());
        if (twoSample) {
            setTwoSampleChartScale(surface);
        } else {
            setChartScale(surface);
        }
        struct Row {
            const char* text;
            int cells;
        };
        for (const Row row : {Row{"9", 1}, Row{".", 1}, Row{"99.9", 4}, Row{"m=", 2}, Row{"η", 2},
                              Row{"ワイブル", 8}, Row{"[x]", 3}}) {
            const double width =
                qtFontMetrics().textWidth(surface.font(), row.text) * 640.0 / kChartDeviceWidth;
            EXPECT_NEAR(width, row.cells * kCellWidth, 0.2) << row.text;
        }
        // The em square is the cell's height.
        EXPECT_NEAR(surface.font().pixelSize() * 480.0 / kChartDeviceHeight, kCellHeight, 1e-9);
    }
}

TEST(ChartFontTest, PercentLabelsOfThePaperEndAtOneColumn) {
    RecordedSurface surface(kChartDeviceWidth, kChartDeviceHeight, qtFontMetrics());
    setChartScale(surface);
    AnalysisSettings settings = AnalysisSettings::weibullDefaults();
    settings.dataForm = DataForm::Complete;
    settings.yRange = 5;
    ReliabilityDataSet data(999);
    data.dataForm = DataForm::Complete;
    std::vector<ReliabilityRecord> records;
    for (const float t : {12.0F, 30.0F, 45.0F, 70.0F, 110.0F}) {
        records.push_back({t, 1, "x"});
    }
    ASSERT_TRUE(data.assign(records));
    ChartState state;
    state.kind = ChartKind::ProbabilityPaper;
    DrawInterpreter draw;
    surface.clear();
    ASSERT_EQ(drawChart(surface, draw, weibullPaper(), settings, data, state), AnalysisError::None);

    // The Y-axis labels: blue numbers left of the frame, above the time axis.
    std::vector<SurfaceOp> labels;
    for (const SurfaceOp& op : testing::opsOfKind(surface, SurfaceOp::Kind::Text, kBlue)) {
        if (op.x1 < kPaperArea.left && op.y1 < kPaperArea.bottom() &&
            std::strtod(op.text.c_str(), nullptr) > 0) {
            labels.push_back(op);
        }
    }
    ASSERT_FALSE(testing::textsEqual(surface, "99.9").empty());
    ASSERT_FALSE(testing::textsEqual(surface, "99").empty());
    ASSERT_GE(labels.size(), 5U);
    for (const SurfaceOp& op : labels) {
        EXPECT_NEAR(op.x1 + unitsWide(surface, op), 68.0, 0.5) << op.text;
    }
}

}  // namespace
}  // namespace zavi
