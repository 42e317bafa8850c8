// The display-list chart library: scale splitting, clipping, the frame and the replay.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "common/core/recorded_surface.h"
#include "demos/core/gr_lib.h"

namespace zavi {
namespace {

// One row of the split table: a label for failure messages, the input, whether truncation is asked
// for, and the expected mantissa and power-of-ten exponent.
struct SplitCase {
    const char* name;
    double value;
    bool truncate;
    double mantissa;
    int exponent;
};

// Inputs whose magnitude lies between 0.1 and 100 come back unchanged with exponent 0 (0.5, 10,
// 100, -1). Others are split to a mantissa from 1 to 10: 150 gives 1.5 and 2, and 0.05 gives 5 and
// -2. Zero gives 0 and 0, and truncating 36.84 gives 30.
TEST(SplitScale, KeepsValuesFromATenthToAHundredAndSplitsOthers) {
    // Expected values worked by hand from the splitting rule; the sign is carried on the
    // mantissa so that axes ending below zero can be scaled.
    const SplitCase cases[] = {
        {"half", 0.5, false, 0.5, 0},      {"fifty", 50, false, 50, 0},
        {"hundred", 100, false, 100, 0},   {"150", 150, false, 1.5, 2},
        {"0.05", 0.05, false, 5, -2},      {"ten", 10, false, 10, 0},
        {"minus one", -1, false, -1, 0},   {"minus 150", -150, false, -1.5, 2},
        {"zero", 0, false, 0, 0},          {"truncated 36.84", 36.84, true, 30, 0},
        {"small", 2.5e-7, false, 2.5, -7}, {"huge", 3e300, false, 3, 300},
    };
    for (const SplitCase& c : cases) {
        const auto split = SplitScale(c.value, c.truncate);
        ASSERT_TRUE(split) << c.name;
        // The tolerance is relative to the expected mantissa, so the zero row demands an exact 0.
        EXPECT_NEAR(split->mantissa, c.mantissa, 1e-9 * std::fabs(c.mantissa)) << c.name;
        EXPECT_EQ(split->exponent, c.exponent) << c.name;
    }
}

// Positive and negative infinity and NaN each give an empty result instead of a split. XSCL2 gives
// an empty result when its second bound is NaN.
TEST(SplitScale, RefusesValuesThatAreNotFinite) {
    EXPECT_FALSE(SplitScale(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(SplitScale(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(SplitScale(std::nan("")));
    EXPECT_FALSE(XSCL2(1, std::nan("")));
}

// The end 651 splits to 6.51 and 10^2, and the start 350 is written in the same unit as 3.5. The
// start and end fields stay in data units.
TEST(XSCL2, GivesTheStartInUnitsOfTheEndsPowerOfTen) {
    const auto s = XSCL2(651, 350);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->endLabel, 6.51);
    EXPECT_EQ(s->exponent, 2);
    EXPECT_DOUBLE_EQ(s->startLabel, 3.5);
    EXPECT_DOUBLE_EQ(s->start, 350);
    // Only the end is compared with a tolerance; the start must be exactly 350.
    EXPECT_NEAR(s->end, 651, 1e-9);
}

// A plot area 1000 units square at (100, 200) over x 0..10 and y 0..1.
GrLib92 area() {
    // Mapping used by the tests below: one x unit is 100 device units, so x 5 lands at 100 + 500 =
    // 600. y runs upwards, so y 0 lands at 1200 and y 1 at 200.
    GrLib92 gr;
    gr.GrLeft = 100;
    gr.GrTop = 200;
    gr.GrWidth = 1000;
    gr.GrHeight = 1000;
    gr.GrXs = 0;
    gr.GrXe = 10;
    gr.GrYs = 0;
    gr.GrYe = 1;
    return gr;
}

// Traced: the corner-to-corner line maps to (100,1200)-(1100,200). The line crossing both the
// bottom and the top is dropped, so the third call becomes item 1, (100,700)-(600,200). In
// (0,0)-(5,2) y reaches 1 at x 2.5, device 350. The entering line is cut at y 0, also x 2.5.
TEST(GrClipLine, MapsClipsAndDrops) {
    GrLib92 gr = area();
    gr.GrClipLine(0, 0, 10, 1, 7, kGrSolid);   // inside: corner to corner
    gr.GrClipLine(0, -1, 10, 2, 7, kGrSolid);  // from below to above: dropped, not clipped
    gr.GrClipLine(0, 0.5, 5, 1, 7, kGrSolid);  // one end exactly on the top: not clipped
    gr.GrClipLine(0, 0, 5, 2, 7, kGrSolid);    // leaves through the top at x = 2.5
    gr.GrClipLine(0, -1, 5, 1, 7, kGrSolid);   // enters through the bottom at x = 2.5
    ASSERT_EQ(gr.lines().size(), 4U);
    const GrLineItem& a = gr.lines()[0];
    EXPECT_EQ((std::array{a.x1, a.y1, a.x2, a.y2}), (std::array{100, 1200, 1100, 200}));
    const GrLineItem& b = gr.lines()[1];
    EXPECT_EQ((std::array{b.x1, b.y1, b.x2, b.y2}), (std::array{100, 700, 600, 200}));
    const GrLineItem& c = gr.lines()[2];
    EXPECT_EQ((std::array{c.x1, c.y1, c.x2, c.y2}), (std::array{100, 1200, 350, 200}));
    const GrLineItem& d = gr.lines()[3];
    EXPECT_EQ((std::array{d.x1, d.y1, d.x2, d.y2}), (std::array{350, 1200, 600, 200}));
    EXPECT_EQ(a.color, 7U);
}

// Each coordinate is rounded half to even: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and -0.5 gives 0.
// NaN, infinity and 3e9 (above the int range) each drop their whole line.
TEST(GrLine, RoundsHalvesToEvenAndDropsPointsThatAreNotFinite) {
    GrLib92 gr;
    gr.GrLine(0.5, 1.5, 2.5, -0.5, 0, kGrSolid);
    gr.GrLine(std::nan(""), 0, 1, 1, 0, kGrSolid);
    gr.GrLine(0, 0, std::numeric_limits<double>::infinity(), 1, 0, kGrSolid);
    gr.GrLine(0, 0, 3e9, 1, 0, kGrSolid);  // beyond 32 bits
    ASSERT_EQ(gr.lines().size(), 1U);
    EXPECT_EQ((std::array{gr.lines()[0].x1, gr.lines()[0].y1, gr.lines()[0].x2, gr.lines()[0].y2}),
              (std::array{0, 2, 2, 0}));
}

// Every item is kept: 2500 lines and 150 texts.
TEST(GrLine, ListsGrowBeyondTheClassicCapacity) {
    GrLib92 gr;
    for (int i = 0; i < 2500; ++i) {
        gr.GrLine(i, 0, i, 1, 0, kGrSolid);
    }
    for (int i = 0; i < 150; ++i) {
        gr.GrText(i, 0, 0, "x");
    }
    EXPECT_EQ(gr.lines().size(), 2500U);
    EXPECT_EQ(gr.texts().size(), 150U);
}

// Counts only the Line operations among everything the surface recorded.
std::size_t countLines(const RecordedSurface& s) {
    std::size_t n = 0;
    for (const SurfaceOp& op : s.operations()) {
        n += op.kind == SurfaceOp::Kind::Line ? 1 : 0;
    }
    return n;
}

// The first replay must leave the style dotted, as its last line is. The second replay proves a
// line recorded as solid is drawn solid again, and that GrReset also dropped the earlier text.
TEST(GrReplay, DrawsOnlyTheLastChartAndStartsSolid) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(800, 600, metrics);
    GrLib92 gr;
    gr.GrText(10, 20, 0x0000FF, "first");
    gr.GrLine(0, 0, 10, 10, 0, kGrSolid);
    gr.GrLine(0, 0, 10, 20, 0, kGrSolid);
    gr.GrLine(0, 0, 10, 30, 0, kGrDotted);
    gr.GrReplay(surface);
    ASSERT_EQ(countLines(surface), 3U);
    EXPECT_EQ(surface.operations().back().drawStyle, DrawStyle::Dot);

    gr.GrReset();
    gr.GrLine(5, 5, 6, 6, 0x00FF00, kGrSolid);
    // Clearing first makes the counts below see only the second replay.
    surface.clear();
    gr.GrReplay(surface);
    ASSERT_EQ(countLines(surface), 1U);
    const SurfaceOp& line = surface.operations().back();
    EXPECT_EQ(line.drawStyle, DrawStyle::Solid);  // not left dotted by the previous replay
    EXPECT_EQ(line.color, (Rgb{0, 255, 0}));
    for (const SurfaceOp& op : surface.operations()) {
        EXPECT_NE(op.kind, SurfaceOp::Kind::Text);
    }
}

// Text order is fixed: three y labels from the top, three x labels from the start, then the title.
// The top label sits at GrTop and its right edge near x 0, 100 units left of GrLeft.
TEST(GrFrame, RecordsBorderGridTicksAndLabels) {
    FixedPitchMetrics metrics;
    RecordedSurface target(800, 600, metrics);
    target.setTwipScale();
    GrLib92 gr = area();
    gr.GrFrame(target, "t(10^00 時間)", 0, 10, 1);
    EXPECT_EQ(gr.lines().size(), 72U);
    ASSERT_EQ(gr.texts().size(), 7U);
    // y labels top, middle, bottom; x labels start, middle, end; title.
    const char* expected[] = {"1.00", "0.50", "0.00", "0.00", "5.00", "10.00", "t(10^00 時間)"};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(gr.texts()[i].text, expected[i]) << i;
    }
    int dotted = 0;
    for (const GrLineItem& l : gr.lines()) {
        dotted += l.style == kGrDotted ? 1 : 0;
    }
    EXPECT_EQ(dotted, 3 + 7 + 39);
    // The top label ends 100 units left of the area.
    const GrTextItem& top = gr.texts()[0];
    EXPECT_EQ(top.y, 200);
    EXPECT_NEAR(top.x + target.textWidth("1.00"), 0, 1.0);
}

// In log mode the x labels are powers of ten with one decimal in the exponent, for the start,
// middle and end.
TEST(GrFrame, LabelsALogarithmicAxisWithPowersOfTen) {
    FixedPitchMetrics metrics;
    RecordedSurface target(800, 600, metrics);
    GrLib92 gr = area();
    gr.axisMode = GrAxisMode::Log;
    gr.GrFrame(target, "t(時間)", -1, 3, 1);
    EXPECT_EQ(gr.texts()[3].text, "10^-1.0");
    EXPECT_EQ(gr.texts()[4].text, "10^1.0");
    EXPECT_EQ(gr.texts()[5].text, "10^3.0");
}

}  // namespace
}  // namespace zavi
