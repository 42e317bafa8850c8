/*
 * Draws the chi-square test screen on a DrawingSurface and formats the rows of its class and data
 * tables. The text parts place fixed strings by character row and column with palette colours. The
 * chart maps class boundaries onto a pixel time axis padded by one class width before the classes
 * and three after. It draws the histogram in the lower panel and the empirical staircase in the
 * upper one, then overlays the fitted Weibull density and distribution sampled every 4 pixels. The
 * functions keep no state, and the chart expects bounds and frequencies of k + 1 entries and a
 * non-empty censored list.
 */
#include "estimation/core/chi_square_report.h"

#include <algorithm>
#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"

namespace zavi {

namespace {

// Orange draws the ordinary classes, red the open last class of censored data, and magenta the
// fitted curves.
constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kMagenta{255, 0, 255};

// The chart's frame: the time axis from x = 72 to 280, the distribution panel from y = 200 (0)
// to 72 (1), the relative-frequency panel from y = 360 (0) to 232 (0.5).
constexpr double kLeft = 72;
constexpr double kRight = 280;
constexpr double kUpperTop = 72;
constexpr double kUpperBottom = 200;
constexpr double kLowerTop = 232;
constexpr double kLowerBottom = 360;

// Blanks the chart area below the header band (y from 33) before anything is drawn, so a redraw
// does not mix with an earlier chart.
void whiteArea(DrawingSurface& surface) {
    surface.line(1, 33, 310, 398, kWhite, LineMode::FilledBox);
}

}  // namespace

std::string_view chiSquareDecisionText(bool accepted) {
    return accepted ? "＞想定した分布にあてはめてもよい" : "＞想定した分布にはあてはまらない";
}

void drawChiSquareHeader(DrawingSurface& surface) {
    surface.setFillStyle(FillStyle::Transparent);
    // The filled box comes first and the outline second, so the black border stays on top of the
    // green.
    surface.line(0, 0, 637, 32, Rgb{192, 255, 192}, LineMode::FilledBox);
    surface.line(0, 0, 637, 32, kBlack, LineMode::Box);
    const auto at = [&](double x, double y, int color, std::string_view text) {
        MoveTo(surface, x, y);
        surface.setForeColor(PaletteColor(color));
        surface.print(text, true);
    };
    at(200, 3, 1, "☆☆☆　");
    at(264, 3, 0, "分布の適合度検定　");
    at(408, 3, 1, "☆☆☆");
    at(256, 19, 5, "（カイ２乗検定法）");
}

void drawChiSquareHeading(DrawingSurface& surface, std::string_view middle) {
    // Blank the row first: the headings follow one another on it.
    surface.line(41 * kCellWidth - kCellWidth, 3 * kCellHeight, 639, 4 * kCellHeight,
                 surface.backColor(), LineMode::FilledBox);
    // The star groups sit at columns 47 and 67 with the caption between them at 55, all on the row
    // blanked just above.
    PrintAt(surface, 4, 47, PaletteColor(2), "＊＊＊　");
    PrintAt(surface, 4, 55, PaletteColor(0), middle);
    PrintAt(surface, 4, 67, PaletteColor(2), "＊＊＊  ");
}

void drawChiSquareTotals(DrawingSurface& surface, const ChiSquareData& data) {
    PrintAt(surface, 16, 41, PaletteColor(0),
            "データの組数　：　" + std::to_string(data.times.size()));
    PrintAt(surface, 18, 41, PaletteColor(0), "データの総数　：　" + std::to_string(data.n));
    PrintAt(surface, 20, 41, PaletteColor(1), "故障データの組数　：　" + std::to_string(data.K));
    PrintAt(surface, 22, 41, PaletteColor(1), "故障データの総数　：　" + std::to_string(data.r));
}

void drawChiSquareResultTexts(DrawingSurface& surface, const ChiSquareOutcome& o, bool withCounts) {
    const ChiSquareResult& r = o.result;
    // Palette colour 2 marks an accepted fit and colour 4 a refused one.
    PrintAt(surface, 7, 41, PaletteColor(r.accepted ? 2 : 4), chiSquareDecisionText(r.accepted));
    PrintAt(surface, 8, 43, PaletteColor(1),
            "（危険率 " + formatPicture(double(o.riskPercent), "#0") + "％で検定）");
    PrintAt(surface, 10, 41, PaletteColor(0), "想定した分布は次のワイブル分布です。");
    PrintAt(surface, 11, 46, PaletteColor(2),
            "ｍ＝" + formatPicture(o.parameters.m, "#0.00") + "  η＝" +
                formatPicture(o.parameters.eta, "0.000E+#0") + "  γ＝0.0");
    PrintAt(surface, 15, 41, PaletteColor(1), "自由度：" + formatPicture(double(r.nu), "###0"));
    PrintAt(surface, 16, 41, PaletteColor(1),
            "カイゼロ２乗値：" + formatPicture(r.statistic, "##0.0000"));
    PrintAt(surface, 17, 41, PaletteColor(1),
            "カイ２乗％点  ：" + formatPicture(r.critical, "##0.0000"));
    if (withCounts) {
        PrintAt(surface, 18, 41, PaletteColor(1),
                "データの総数　：　" + formatPicture(double(o.data.n), "###0"));
        // The class count is last + 1: for complete data the open class was merged into class k -
        // 1, so it is k; with censored data it is k + 1.
        PrintAt(surface, 20, 41, PaletteColor(1),
                "区間数：" + formatPicture(double(r.last + 1), "##0"));
        PrintAt(surface, 22, 41, PaletteColor(1),
                "区間幅：" + formatPicture(o.classes.w, "0.000E+#0"));
    }
}

void drawChiSquareChart(DrawingSurface& surface, const ChiSquareOutcome& o) {
    const ClassDivision& c = o.classes;
    const double n = double(o.data.n);
    const int k = c.k;
    const double b0 = c.bounds.front();
    const double bk = c.bounds.back();
    // Padding example: b0 = 100, bk = 500, w = 100 gives tLo = max(0, 0) = 0 and tHi = 800, so
    // X(500) = 72 + 208 * 500 / 800 = 202.
    const double tLo = std::max(0.0, b0 - c.w);
    const double tHi = bk + 3 * c.w;
    const auto X = [&](double t) { return kLeft + (kRight - kLeft) * (t - tLo) / (tHi - tLo); };

    whiteArea(surface);
    const Rgb blue = N88Color(1);
    for (const auto& [top, bottom] :
         {std::pair{kUpperTop, kUpperBottom}, std::pair{kLowerTop, kLowerBottom}}) {
        surface.line(kLeft, top, kLeft, bottom, blue);
        surface.line(kLeft, bottom, kRight, bottom, blue);
        surface.line(kLeft, top, kLeft + 4, top, blue);
        surface.line(kLeft, (top + bottom) / 2, kLeft + 4, (top + bottom) / 2, blue);
    }
    const Rgb labels = N88Color(3);
    PrintAt(surface, 5, 7, labels, "1.0");
    PrintAt(surface, 9, 7, labels, "0.5");
    PrintAt(surface, 13, 7, labels, "0.0");
    PrintAt(surface, 15, 7, labels, "0.5");
    PrintAt(surface, 23, 7, labels, "0.0");
    for (const double b : {b0, bk}) {
        // With the same numbers, b = 500 gives floor(26 * 0.625) + 4 = 16 + 4 = 20, so the label
        // appears under both panels (rows 14 and 24) near its tick.
        const double column = std::floor(26 * (b - tLo) / (tHi - tLo)) + 4;
        const std::string text = "+" + formatPicture(b, "0.00E+#0");
        PrintAt(surface, 14, column, PaletteColor(0), text);
        PrintAt(surface, 24, column, PaletteColor(0), text);
    }

    // Histogram and staircase; the open last class in red when the last record is censored.
    const bool lastCensored = o.data.censored.back();
    double cum = 0;
    for (int j = 0; j <= k; ++j) {
        // Example: 5 of n = 20 items in a class gives f = 0.25, a box 64 pixels tall reaching y =
        // 296.
        const double f = double(c.frequencies[std::size_t(j)]) / n;
        const Rgb color = j == k && lastCensored ? kRed : kOrange;
        const double x1 = X(c.bounds[std::size_t(j)]);
        const double x2 = j < k ? X(c.bounds[std::size_t(j + 1)]) : kRight;
        surface.line(x1, kLowerBottom, x2, kLowerBottom - 256 * f, color, LineMode::Box);
        // The riser climbs at the left edge of the class from the running total to the total
        // including this class. Each tread then runs along to the next boundary at 128 pixels per
        // unit.
        surface.line(x1, kUpperBottom - 128 * cum, x1, kUpperBottom - 128 * (cum + f), color);
        cum += f;
        if (j < k) {
            surface.line(x1, kUpperBottom - 128 * cum, x2, kUpperBottom - 128 * cum, color);
        } else {
            // The open last class has no right boundary, so the staircase rises to the top line
            // (1.0) and runs across to the right edge.
            surface.line(x1, kUpperBottom - 128 * cum, x1, kUpperTop, color);
            surface.line(x1, kUpperTop, kRight, kUpperTop, color);
        }
    }

    // Fitted curves. The density is scaled by 16 (t_hi - t_lo) per unit, the histogram by 256
    // per unit of relative frequency: the two heights agree for twelve classes only, as the
    // chart has always drawn them.
    const double m = o.parameters.m;
    const double eta = o.parameters.eta;
    const double densityScale = 16 * (tHi - tLo);
    double lastX = 0, lastF = 0, lastG = 0;
    // Steps of 4 pixels from 72 to 280 give 53 samples, both ends included.
    for (double x = kLeft; x <= kRight; x += 4) {
        const double t = tLo + (x - kLeft) * (tHi - tLo) / (kRight - kLeft);
        double F = 0;
        double g = 0;
        // At t <= 0 the distribution is 0. The density is unbounded for m < 1 (drawn as 1000, then
        // clipped), equals 1/eta for m = 1, and stays 0 for m > 1.
        if (t > 0) {
            const double z = std::pow(t / eta, m);
            F = 1 - std::exp(-z);
            g = (m / eta) * std::pow(t / eta, m - 1) * std::exp(-z) * densityScale;
        } else if (m < 1) {
            g = 1000;
        } else if (m == 1) {
            g = densityScale / eta;
        }
        const double yF = kUpperBottom - 128 * F;
        // Tall densities are cut at the top of the lower panel.
        const double yG = std::max(kLowerTop, kLowerBottom - g);
        // The first sample has no previous point, so only a dot is set there; the segments start
        // from it.
        if (x == kLeft) {
            surface.point(x, yF, kBlack);
            surface.point(x, yG, kBlack);
        } else {
            surface.line(lastX, lastF, x, yF, kMagenta);
            surface.line(lastX, lastG, x, yG, kMagenta);
        }
        lastX = x;
        lastF = yF;
        lastG = yG;
    }
    PrintAt(surface, 9, 23, PaletteColor(0), "ｍ=" + formatPicture(o.parameters.m, "#0.00"));
    PrintAt(surface, 10, 23, PaletteColor(0), "η=" + formatPicture(o.parameters.eta, "0.000E+#0"));
}

std::vector<ChiSquareGridRow> chiSquareClassRows(const ChiSquareOutcome& o) {
    // Two rows per class: the boundary row with the class number, then a row of expected count n
    // p_j and observed count.
    std::vector<ChiSquareGridRow> rows;
    const double n = double(o.data.n);
    for (int j = 0; j <= o.result.last; ++j) {
        rows.push_back({formatPicture(double(j), "###0"),
                        "+" + formatPicture(o.classes.bounds[std::size_t(j)], "#####0.0000"), "",
                        ""});
        rows.push_back({"", "",
                        formatPicture(n * double(o.result.probabilities[std::size_t(j)]), "##0.00"),
                        formatPicture(double(o.result.frequencies[std::size_t(j)]), "##0")});
    }
    return rows;
}

std::vector<ChiSquareGridRow> chiSquareDataRows(const ReliabilityDataSet& sorted) {
    std::vector<ChiSquareGridRow> rows;
    for (int i = 1; i <= sorted.size(); ++i) {
        const ReliabilityRecord& record = sorted.record(i);
        std::string time = "     +" + formatPicture(record.time, "#####0.0000");
        // The "     +" prefix and the number are cut to 12 characters, the width of the time
        // column.
        time.resize(std::min<std::size_t>(time.size(), 12));
        rows.push_back({formatPicture(double(i), "###0"), time, record.mark,
                        formatPicture(double(record.count), " ##0")});
    }
    return rows;
}

}  // namespace zavi
