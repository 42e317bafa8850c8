/*
 * Checks the recording surface and the helpers around it: palette lookup and packed colour values,
 * the character grid that Locate and PrintAt map onto eight by sixteen unit cells, text placement
 * by print, the drawing state that each recorded operation keeps, and the scale modes. Most tests
 * use the ChartSurface fixture, whose scale makes one logical unit one pixel, and read the result
 * back from surface.operations() and the current position.
 */
#include <gtest/gtest.h>

#include "common/core/character_grid.h"
#include "common/core/palette.h"
#include "common/core/recorded_surface.h"

namespace zavi {
namespace {

using Kind = SurfaceOp::Kind;

// A chart surface: 640 by 480 units on a 640 by 480 pixel window.
struct ChartSurface : ::testing::Test {
    FixedPitchMetrics metrics;
    RecordedSurface surface{640, 480, metrics};
    ChartSurface() { surface.setScale(0, 0, 640, 480); }
    // Valid only while at least one operation has been recorded.
    const SurfaceOp& last() const { return surface.operations().back(); }
};

// Indices 0 to 15 give the sixteen palette colours; any index outside that range gives black.
TEST(PaletteColor, MatchesTheTextModePaletteAndIsBlackOutsideIt) {
    EXPECT_EQ(PaletteColor(0), (Rgb{0, 0, 0}));
    EXPECT_EQ(PaletteColor(1), (Rgb{0, 0, 128}));
    EXPECT_EQ(PaletteColor(7), (Rgb{192, 192, 192}));
    EXPECT_EQ(PaletteColor(8), (Rgb{128, 128, 128}));
    EXPECT_EQ(PaletteColor(12), (Rgb{255, 0, 0}));
    EXPECT_EQ(PaletteColor(14), (Rgb{255, 255, 0}));
    EXPECT_EQ(PaletteColor(15), (Rgb{255, 255, 255}));
    EXPECT_EQ(PaletteColor(16), kBlack);
    EXPECT_EQ(PaletteColor(-1), kBlack);
}

// fromColorValue accepts only 0 to 16777215 and gives an empty result for larger, negative or
// infinite values.
TEST(Rgb, PackedValueIsRedPlus256GreenPlus65536Blue) {
    EXPECT_EQ((Rgb{0, 0, 255}).colorValue(), 0xFF0000u);
    EXPECT_EQ(Rgb::fromColorValue(0x0000FF), (Rgb{255, 0, 0}));
    EXPECT_EQ(Rgb::fromColorValue(16777215.0), kWhite);
    EXPECT_FALSE(Rgb::fromColorValue(16777216.0));
    EXPECT_FALSE(Rgb::fromColorValue(-1));
    EXPECT_FALSE(Rgb::fromColorValue(std::numeric_limits<double>::infinity()));
}

// Row r and column c map to x = 8 (c - 1) and y = 16 (r - 1): row 3, column 13 gives (96, 32), and
// column 23.5 gives 8 × 22.5 = 180.
TEST_F(ChartSurface, LocateMapsRowsAndColumnsToTheEightBySixteenGrid) {
    Locate(surface, 1, 1);
    EXPECT_EQ(surface.currentX(), 0);
    EXPECT_EQ(surface.currentY(), 0);
    Locate(surface, 3, 13);
    EXPECT_EQ(surface.currentX(), 96);
    EXPECT_EQ(surface.currentY(), 32);
    Locate(surface, 2, 45 * 0.5 + 1);  // fractional columns are allowed
    EXPECT_DOUBLE_EQ(surface.currentX(), 180);
    MoveTo(surface, 12.5, 7);
    EXPECT_EQ(surface.currentX(), 12.5);
    EXPECT_EQ(surface.currentY(), 7);
}

// Each character becomes its own Text operation on row 4 (y = 48); ASCII and half-width katakana
// advance one column, the Greek letter and the full-width characters two.
TEST_F(ChartSurface, PrintAtAdvancesOneColumnForSingleByteAndTwoForOtherCharacters) {
    struct Case {
        const char* name;
        const char* text;
        double col;
        std::vector<double> expectedColumns;
    };
    const Case cases[] = {
        {"seven ASCII characters", "m=1.234", 13, {13, 14, 15, 16, 17, 18, 19}},
        {"Greek letter then equals", "γ=", 34, {34, 36}},
        {"half-width katakana", "ﾓｰﾄﾞ", 1, {1, 2, 3, 4}},
        {"full-width caret and kanji", "＾信", 5, {5, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        surface.clear();
        PrintAt(surface, 4, c.col, PaletteColor(9), c.text);
        const auto& ops = surface.operations();
        // Index 0 is the Clear recorded by surface.clear(), so the characters start at index 1.
        ASSERT_EQ(ops.size(), c.expectedColumns.size() + 1);  // the clear comes first
        for (std::size_t i = 0; i < c.expectedColumns.size(); ++i) {
            const SurfaceOp& op = ops[i + 1];
            EXPECT_EQ(op.kind, Kind::Text);
            EXPECT_DOUBLE_EQ(op.x1, 8 * (c.expectedColumns[i] - 1));
            EXPECT_DOUBLE_EQ(op.y1, 48);
            EXPECT_EQ(op.color, PaletteColor(9));
        }
    }
}

// The line's own colour does not change foreColor, which print uses for text.
TEST_F(ChartSurface, LineMovesTheCurrentPositionAndPrintStartsThere) {
    surface.setForeColor(PaletteColor(4));
    surface.line(10, 20, 110, 220, PaletteColor(2));
    EXPECT_EQ(surface.currentX(), 110);
    EXPECT_EQ(surface.currentY(), 220);
    surface.print("AB", true);
    EXPECT_EQ(last().kind, Kind::Text);
    EXPECT_EQ(last().x1, 110);
    EXPECT_EQ(last().y1, 220);
    EXPECT_EQ(last().color, PaletteColor(4));  // text is drawn in foreColor
    // keepLine: to the end of the text on the same line (9 pt = 12 px: 6 units a character).
    EXPECT_DOUBLE_EQ(surface.currentX(), 122);
    EXPECT_DOUBLE_EQ(surface.currentY(), 220);
}

// Without keepLine each print moves x to 0 and y down 16: 10 to 26, the empty print to 42, where
// "third" is drawn, and then to 58.
TEST_F(ChartSurface, PrintWithoutKeepLineStacksLinesDownTheLeftEdge) {
    surface.setFontSize(12);  // 16 px lines
    MoveTo(surface, 50, 10);
    surface.print("first");
    EXPECT_EQ(surface.currentX(), 0);
    EXPECT_DOUBLE_EQ(surface.currentY(), 26);
    surface.print("");
    surface.print("third");
    EXPECT_DOUBLE_EQ(last().y1, 42);
    EXPECT_DOUBLE_EQ(surface.currentY(), 58);
}

// Each operation stores a copy of the style, width, fill and scale in force when it was drawn.
TEST_F(ChartSurface, OperationsKeepTheStateTheyWereDrawnWith) {
    surface.setDrawStyle(DrawStyle::Dot);
    surface.setDrawWidth(2);
    surface.setFillStyle(FillStyle::Solid);
    surface.setFillColor(PaletteColor(14));
    surface.circle(100, 100, 5, PaletteColor(12));
    // A disc filled with the fill colour inside a rim of another colour.
    EXPECT_EQ(last().kind, Kind::Circle);
    EXPECT_EQ(last().color, PaletteColor(12));
    EXPECT_EQ(last().fillColor, PaletteColor(14));
    EXPECT_EQ(last().fillStyle, FillStyle::Solid);
    EXPECT_EQ(last().x2, 5);
    surface.line(1, 2, 3, 4, kBlack, LineMode::Box);
    EXPECT_EQ(last().kind, Kind::Box);
    EXPECT_EQ(last().drawStyle, DrawStyle::Dot);
    EXPECT_EQ(last().drawWidth, 2);
    surface.line(1, 2, 3, 4, kBlack, LineMode::FilledBox);
    EXPECT_EQ(last().kind, Kind::FilledBox);
    EXPECT_EQ(last().scale, (ScaleRect{0, 0, 640, 480}));
}

// Clear drops every earlier operation and records a single Clear in the back colour.
TEST_F(ChartSurface, ClearForgetsEarlierDrawingAndReturnsToTheCorner) {
    surface.line(0, 0, 100, 100, kBlack);
    surface.setBackColor(PaletteColor(1));
    surface.clear();
    ASSERT_EQ(surface.operations().size(), 1u);
    EXPECT_EQ(last().kind, Kind::Clear);
    EXPECT_EQ(last().color, PaletteColor(1));
    EXPECT_EQ(surface.currentX(), 0);
    EXPECT_EQ(surface.currentY(), 0);
}

// Any infinite or NaN coordinate or radius records nothing and leaves the current position
// unchanged.
TEST_F(ChartSurface, NonFiniteGeometryDrawsNothingAndKeepsThePosition) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    MoveTo(surface, 5, 6);
    const auto before = surface.operations().size();
    surface.line(0, 0, inf, 10, kBlack);
    surface.line(nan, 0, 1, 1, kBlack);
    surface.point(nan, 1, kBlack);
    surface.circle(1, 1, inf, kBlack);
    EXPECT_EQ(surface.operations().size(), before);
    EXPECT_EQ(surface.currentX(), 5);
    EXPECT_EQ(surface.currentY(), 6);
}

// The default scale is 15 twips a pixel: 640 × 15 = 9600 and 480 × 15 = 7200.
TEST(DrawingSurfaceScale, TwipsArePreservedAndADegenerateUserScaleIsRefused) {
    FixedPitchMetrics metrics;
    RecordedSurface surface(640, 480, metrics);
    EXPECT_EQ(surface.scale(), (ScaleRect{0, 0, 9600, 7200}));  // 15 twips a pixel
    surface.setScale(0, 0, 640, 384);
    surface.setScale(0, 0, 0, 100);  // no width: ignored
    EXPECT_EQ(surface.scale(), (ScaleRect{0, 0, 640, 384}));
    surface.setPixelScale();
    EXPECT_EQ(surface.scale(), (ScaleRect{0, 0, 640, 480}));
    // Text width in logical units follows the scale: 12 px of a 9 pt character is 180 twips.
    surface.setTwipScale();
    // A 9 pt character is 6 pixels wide, 6 × 15 = 90 twips.
    EXPECT_DOUBLE_EQ(surface.textWidth("A"), 90);
    EXPECT_DOUBLE_EQ(surface.textHeight("A"), 180);
}

}  // namespace
}  // namespace zavi
