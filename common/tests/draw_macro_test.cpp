/*
 * Checks that DrawInterpreter turns macro strings into line operations on a RecordedSurface whose
 * scale makes one unit one pixel, reading back only the recorded Line operations and the surface's
 * current position and colour. Each test gets a fresh surface and interpreter from the fixture,
 * and within a test the interpreter keeps its scale from one DrawMacro or DrawCommand call to the
 * next, so tests that need a clean slate call surface.clear() themselves.
 */
#include <gtest/gtest.h>

#include "common/core/draw_macro.h"
#include "common/core/recorded_surface.h"

namespace zavi {
namespace {

struct Segment {
    double x1, y1, x2, y2;
    // The defaulted equality compares all four coordinates exactly, so expected segments must be
    // the exact doubles the interpreter produces.
    friend bool operator==(const Segment&, const Segment&) = default;
};

// Lets gtest print a Segment readably in failure messages instead of as raw bytes.
void PrintTo(const Segment& s, std::ostream* os) {
    *os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

struct DrawMacroTest : ::testing::Test {
    FixedPitchMetrics metrics;
    // Declared after metrics so that metrics is built before the surface that is given it.
    RecordedSurface surface{640, 480, metrics};
    DrawInterpreter draw;
    // With a 640 by 480 scale on a 640 by 480 window a macro length of 20 moves 20 pixels.
    DrawMacroTest() { surface.setScale(0, 0, 640, 480); }

    // Keeps only Line operations, so clears, text and colour changes never show up in the
    // comparison.
    std::vector<Segment> segments() const {
        std::vector<Segment> out;
        for (const SurfaceOp& op : surface.operations()) {
            if (op.kind == SurfaceOp::Kind::Line) {
                out.push_back({op.x1, op.y1, op.x2, op.y2});
            }
        }
        return out;
    }
    void startAt(double x, double y) {
        surface.setCurrentX(x);
        surface.setCurrentY(y);
    }
};

// Traced from (100, 100): U20 goes to (100, 80), G3 draws to (97, 83), BE3 moves back to (100, 80)
// without drawing, and H3 draws to (103, 83), where the position stays.
TEST_F(DrawMacroTest, ArrowUpDrawsShaftAndHeadAndEndsAtTheRightStroke) {
    startAt(100, 100);
    draw.DrawMacro(surface, "U20 G3 BE3 H3");
    EXPECT_EQ(segments(), (std::vector<Segment>{
                              {100, 100, 100, 80}, {100, 80, 97, 83}, {100, 80, 103, 83}}));
    EXPECT_EQ(surface.currentX(), 103);
    EXPECT_EQ(surface.currentY(), 83);
}

TEST_F(DrawMacroTest, EveryDirectionIncludingTheReversedFAndH) {
    struct Case {
        const char* macro;
        double dx, dy;
    };
    // y grows downwards; F is up-left and H down-right.
    const Case cases[] = {{"U2", 0, -2}, {"D2", 0, 2},   {"L2", -2, 0}, {"R2", 2, 0},
                          {"E2", 2, -2}, {"F2", -2, -2}, {"G2", -2, 2}, {"H2", 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.macro);
        surface.clear();
        startAt(50, 50);
        draw.DrawMacro(surface, c.macro);
        EXPECT_EQ(segments(), (std::vector<Segment>{{50, 50, 50 + c.dx, 50 + c.dy}}));
    }
}

// BF1 moves up-left one unit, 75,30 to 74,29. BH.5 moves to (10.5, 10.5) and F.5 draws back to
// (10, 10); two blank BE5 moves add up to (30, 10) before G10 draws.
TEST_F(DrawMacroTest, BlankMovesDrawNothing) {
    startAt(75, 30);
    draw.DrawMacro(surface, "BF1");
    EXPECT_TRUE(segments().empty());
    EXPECT_EQ(surface.currentX(), 74);
    EXPECT_EQ(surface.currentY(), 29);

    startAt(10, 10);
    draw.DrawMacro(surface, "BH.5 F.5");
    EXPECT_EQ(segments(), (std::vector<Segment>{{10.5, 10.5, 10, 10}}));

    surface.clear();
    startAt(20, 20);
    draw.DrawMacro(surface, "BE5 BE5 G10");
    EXPECT_EQ(segments(), (std::vector<Segment>{{30, 10, 20, 20}}));
}

// S 2 doubles R10 to 20 and still doubles D1 in the next macro; C takes a packed colour value,
// unscaled, so C0 is black and C255 is pure red.
TEST_F(DrawMacroTest, ScaleMultipliesLengthsButNotColoursAndPersists) {
    draw.DrawCommand(surface, "S", 2);
    startAt(0, 0);
    draw.DrawMacro(surface, "R10");
    draw.DrawMacro(surface, "D1");
    EXPECT_EQ(segments(), (std::vector<Segment>{{0, 0, 20, 0}, {20, 0, 20, 2}}));
    surface.setForeColor(kWhite);
    draw.DrawCommand(surface, "C", 0);
    EXPECT_EQ(surface.foreColor(), kBlack);
    draw.DrawMacro(surface, "C255");
    EXPECT_EQ(surface.foreColor(), (Rgb{255, 0, 0}));
    EXPECT_EQ(draw.scale(), 2.0f);
}

// Every macro here leaves no line and the position at (40, 40).
TEST_F(DrawMacroTest, UnknownLettersLoneBAndEmptyTokensDoNothing) {
    startAt(40, 40);
    for (const char* macro : {"X5", "u5", "B", "BX3", "  ", "", "BUU3"}) {
        SCOPED_TRACE(macro);
        draw.DrawMacro(surface, macro);
        EXPECT_TRUE(segments().empty());
        EXPECT_EQ(surface.currentX(), 40);
        EXPECT_EQ(surface.currentY(), 40);
    }
    // A command text of more than one letter (or "B" and more than one) is no command.
    draw.DrawCommand(surface, "UU", 3);
    draw.DrawCommand(surface, "BUU", 3);
    EXPECT_TRUE(segments().empty());
    draw.DrawMacro(surface, "R5  D5");  // the empty token between two blanks is skipped
    EXPECT_EQ(segments(), (std::vector<Segment>{{40, 40, 45, 40}, {45, 40, 45, 45}}));
}

// The zero-length segment from the empty value D is still recorded as a line.
TEST_F(DrawMacroTest, ValuesAreReadLeniently) {
    startAt(0, 0);
    draw.DrawMacro(surface, "R3abc D R.5");  // "3abc" is 3, an empty value 0
    EXPECT_EQ(segments(),
              (std::vector<Segment>{{0, 0, 3, 0}, {3, 0, 3, 0}, {3, 0, 3.5, 0}}));
}

// A length beyond the float range is dropped even after S0, and colour values outside the packed
// range leave the colour black.
TEST_F(DrawMacroTest, OverflowingLengthsDrawNothing) {
    startAt(5, 5);
    draw.DrawMacro(surface, "R1e39");  // beyond the float range
    draw.DrawMacro(surface, "S0 R1e39");
    draw.DrawMacro(surface, "C1e30 C-1");  // not a colour: ignored
    EXPECT_TRUE(segments().empty());
    EXPECT_EQ(surface.currentX(), 5);
    EXPECT_EQ(surface.foreColor(), kBlack);
}

// SetDrawColor takes a palette index (12 is red), and later lines are drawn in that colour.
TEST_F(DrawMacroTest, SetDrawColorUsesThePalette) {
    SetDrawColor(surface, 12);
    EXPECT_EQ(surface.foreColor(), (Rgb{255, 0, 0}));
    startAt(0, 0);
    draw.DrawMacro(surface, "R4");
    EXPECT_EQ(surface.operations().back().color, (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace zavi
