/*
 * Draws the chart comparing k-out-of-n active redundant systems for n units and a lower unit
 * reliability Rl. drawRedundancyChart gets the axes from redundancyAxes, where
 * systemReliabilityAxisLow picks the lower end of the Rs axis. It prints the title, then draws the
 * frame, and then for each k from 1 to n a legend line with its text and a curve. Each curve
 * samples kOutOfNReliability across Ru from Rl to 1 and maps every point through the same
 * RedundancyAxes. The draw style is shared surface state, so every step sets it before drawing.
 */
#include "sysrel/core/active_redundancy.h"

#include <array>
#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"

namespace zavi {

namespace {

// Each item's text matches its low value; unitReliabilityRanges returns a span over this array.
constexpr std::array<UnitReliabilityRange, 6> kRanges{{
    {"[0.000,1]", 0.0f},
    {"[0.500,1]", 0.5f},
    {"[0.700,1]", 0.7f},
    {"[0.900,1]", 0.9f},
    {"[0.990,1]", 0.99f},
    {"[0.999,1]", 0.999f},
}};

constexpr std::string_view kTitle = "（Ｋ／ｎ）系システムの信頼度の比較図";
constexpr std::string_view kProgram = "ZAVI0301";
// Points of a curve: Ru = Rl + i (1 − Rl) / 150, i = 0..150.
constexpr int kCurveSteps = 150;

// Frame, grid, axis labels and texts (DISP01).
void drawFrame(DrawingSurface& s, int n, const RedundancyAxes& axes) {
    s.setDrawStyle(DrawStyle::Solid);
    // The box spans x 100..400 and y 40..340, the area RedundancyAxes maps into: Ru = Rl at x 100,
    // Ru = 1 at x 400, Rs = rlow at y 340 and Rs = 1 at y 40.
    s.line(100, 340, 400, 40, kBlack, LineMode::Box);
    PrintAt(s, 5, 54, kBlack, "ユニットの総数 : " + shortNumber(static_cast<float>(n)) + " ");
    s.setDrawStyle(DrawStyle::Dot);
    // Lines every 60 units cut the 300-unit frame into five, matching the five label steps of 0.2
    // of each axis.
    for (int i = 1; i <= 4; ++i) {
        s.line(100 + 60 * i, 340, 100 + 60 * i, 40, kBlack);
        s.line(100, 340 - 60 * i, 400, 340 - 60 * i, kBlack);
    }
    for (int i = 0; i <= 5; ++i) {
        // The Rs labels run from rlow at i = 0 to 1 at i = 5; with rlow = 0.5 they read 0.500,
        // 0.600, …, 1.000.
        const double rs = axes.rlow + 0.2 * i * (1 - axes.rlow);
        const float ru = axes.rl + 0.2f * static_cast<float>(i) * (1 - axes.rl);
        PrintAt(s, 22 - 3.8 * i, 9, kBlack, formatPicture(rs, "0.000"));
        PrintAt(s, 23, 12 + 7.5 * i, kBlack, formatPicture(ru, "0.000"));
    }
    s.setDrawStyle(DrawStyle::Solid);
    PrintAt(s, 24, 52, kBlack, "Ｒu");
    PrintAt(s, 3, 4, kBlack, "Ｒs");
    PrintAt(s, 17, 56, kBlack, "Ｒs : システムの信頼度");
    PrintAt(s, 19, 56, kBlack, "Ｒu : ユニットの信頼度");
}

// The curve of k: from the left end until it reaches the top edge of the frame.
void drawCurve(DrawingSurface& s, int k, int n, const RedundancyAxes& axes, Rgb color) {
    // With Rl = 0.9 each step is 0.1 / 150 of unit reliability.
    const float step = (1 - axes.rl) / static_cast<float>(kCurveSteps);
    double previousX = 0;
    double previousY = 0;
    for (int i = 0; i <= kCurveSteps; ++i) {
        const float ru = axes.rl + static_cast<float>(i) * step;
        const double x = axes.x(ru);
        const double y = axes.y(kOutOfNReliability(k, n, ru));
        // A rounded y of 40 or less means Rs has reached 1 at the top edge, so the curve ends
        // there instead of running along the frame.
        if (std::floor(y + 0.5) <= 40) {
            return;
        }
        // The first sample has no previous point to join, so it is drawn as a point.
        if (i == 0) {
            s.point(x, y, color);
        } else {
            s.line(previousX, previousY, x, y, color);
        }
        previousX = x;
        previousY = y;
    }
}

}  // namespace

std::span<const UnitReliabilityRange> unitReliabilityRanges() {
    return kRanges;
}

// If k > n the sum is empty and the result is 0.
double kOutOfNReliability(int k, int n, double ru) {
    double sum = 0;
    for (int j = k; j <= n; ++j) {
        double binomial = 1;  // C(n, j) as the product of (n + 1 − i) / i
        for (int i = 1; i <= j; ++i) {
            // For n = 3 and j = 2 the product is (3/1)(2/2) = 3.
            binomial *= static_cast<double>(n + 1 - i) / i;
        }
        sum += binomial * std::pow(ru, j) * std::pow(1 - ru, n - j);
    }
    return sum;
}

double systemReliabilityAxisLow(int n, float rl) {
    // Example: n = 3 and Rl = 0.9 give 0.729, then Int(7.29) / 10 = 0.7, so the axis starts at
    // 0.5.
    const double v = std::floor(10 * std::pow(static_cast<double>(rl), n)) / 10;
    if (v < 0.5) {
        return 0;
    }
    return v < 0.9 ? 0.5 : 0.9;
}

std::string redundancyLegend(int k, int n) {
    // k = 1 is tested first; since n is at least 2, the two special cases never coincide.
    if (k == 1) {
        return formatPicture(static_cast<double>(n), "#並列の場合");
    }
    if (k == n) {
        return formatPicture(static_cast<double>(n), "#直列の場合");
    }
    return formatPicture(static_cast<double>(k), "(0/") +
           formatPicture(static_cast<double>(n), "0)の場合");
}

RedundancyAxes redundancyAxes(int n, float rl) {
    return {rl, systemReliabilityAxisLow(n, rl)};
}

void drawRedundancyChart(DrawingSurface& s, int n, float rl) {
    const RedundancyAxes axes = redundancyAxes(n, rl);
    PrintAt(s, 1, 20, kBlack, kTitle);
    PrintAt(s, 1, 72, kBlack, kProgram);
    drawFrame(s, n, axes);
    for (int k = 1; k <= n; ++k) {
        const Rgb color = PaletteColor(k - 1);
        // Odd k are drawn solid and even k dotted, so neighbouring curves stay apart in
        // monochrome.
        s.setDrawStyle(k % 2 == 1 ? DrawStyle::Solid : DrawStyle::Dot);
        // Each legend line sits 16 units below the previous one, beside text row 7 + k.
        s.line(430, 104 + 16 * k, 495, 104 + 16 * k, color);
        PrintAt(s, 7 + k, 63, color, redundancyLegend(k, n));
        drawCurve(s, k, n, axes, color);
    }
    // The last k may have left the style dotted.
    s.setDrawStyle(DrawStyle::Solid);
}

}  // namespace zavi
