/*
 * Draws the OC charts of the two time-terminated single sampling programs: acceptance probability
 * against failure rate on a three-decade logarithmic axis. Both chart functions first draw the
 * frame, which also fixes the decade exponent e0 from λ1. They then print the title and parameters
 * in character cells, get the plans, and for each plan print a legend line and draw its curve in
 * the plan's colour. Chart units run over x 0..300 for three decades and y 0..400 for probability
 * 1 down to 0. They pass through ocChartX and ocChartY into the coordinates of the scale that
 * setOcChartScale sets.
 */
#include "testdesign/core/oc_chart.h"

#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"

namespace zavi {

namespace {

constexpr Rgb kGridBlue{0, 0, 255};
constexpr Rgb kVariablesDecadeGreen{0, 160, 0};
constexpr Rgb kAttributesDecadeGreen{0, 144, 0};
// 100 log10: one decade of the axis is 100 chart units (0.4343 ln, as the chart computes it).
constexpr double kDecadeUnits = 100 * 0.4343;

// axisPosition(1) is 0 and axisPosition(10) is about 100.0, so v from 1 to 1000 spans about 300
// units.
double axisPosition(double v) {
    return kDecadeUnits * std::log(v);
}

// The grid, the axis labels and the axis titles; returns the decade exponent.
int drawFrame(DrawingSurface& s, float lambda1, Rgb decadeGreen) {
    // Decade j holds digits m. After the first decade m starts at 2, so each decade boundary is
    // drawn once; boundaries (m 1 and 10) are green and the rest blue.
    for (int j = 0; j <= 2; ++j) {
        for (int m = j == 0 ? 1 : 2; m <= 10; ++m) {
            const int x = ocChartX(j * axisPosition(10) + axisPosition(m));
            s.line(x, ocChartY(400), x, ocChartY(0), m == 1 || m == 10 ? decadeGreen : kGridBlue);
        }
    }
    for (int k = 0; k <= 10; ++k) {
        const int y = ocChartY(400 - 40 * k);
        s.line(ocChartX(0), y, ocChartX(300), y, k == 0 || k == 10 ? decadeGreen : kGridBlue);
    }
    const int e0 = decadeExponent(lambda1);
    for (int k = 0; k <= 3; ++k) {
        PrintAt(s, 20, 12 + 12.5 * k, kBlack, shortNumber(std::pow(10.0, e0 + k)));
    }
    // Labels 0.0 to 1.0 run upward, three text rows apart, from row 19 to row 4.
    for (int k = 0; k <= 5; ++k) {
        PrintAt(s, 19 - 3 * k, 10, kBlack, formatPicture(0.2 * k, "0.0"));
    }
    PrintAt(s, 21, 31, kBlack, "故障率");
    const char* const vertical[] = {"合", "格", "確", "率"};
    for (int i = 0; i < 4; ++i) {
        PrintAt(s, 10 + i, 6, kBlack, vertical[i]);
    }
    return e0;
}

// The curve of a plan over the three decades: dots in the first decade, joined lines after;
// it ends at the first point on the zero line.
void drawCurve(DrawingSurface& s, const OcPlan& plan, const OcInputs& inputs, int e0, Rgb color) {
    double previousX = 0;
    double previousY = 0;
    // For each decade k, v = 10^(k-1)·m/10 steps from 1.0 by tenths of the decade, and λ =
    // 10^e0·v. Only the last decade reaches m = 100, ending the curve at the right edge.
    for (int k = 1; k <= 3; ++k) {
        for (int m = 10; m <= (k == 3 ? 100 : 99); ++m) {
            const double lambda = std::pow(10.0, e0 + k - 1) * m / 10;
            const double v = std::pow(10.0, k - 1) * m / 10;
            const double x = axisPosition(v);
            const double y = 400 - 400 * ocAcceptance(plan, inputs, lambda);
            const int X = ocChartX(x);
            const int Y = ocChartY(y);
            if (k == 1) {
                s.point(X, Y, color);
            } else {
                // Lines join from the previous point, so the first line of decade 2 starts at the
                // last dot of decade 1.
                s.line(previousX, previousY, X, Y, color);
            }
            previousX = X;
            previousY = Y;
            // Once the acceptance is exactly 0 the curve stops, and the remaining points are not
            // drawn.
            if (y == 400) {
                return;
            }
        }
    }
}

void printParameter(DrawingSurface& s, int row, int col, std::string_view label,
                    std::string number) {
    PrintAt(s, row, col, kBlack, std::string(label) + number);
}

// The last `width` characters of blanks + text: right-aligned, never cut.
std::string rightAligned(std::string text, std::size_t width) {
    // Text "1.500" at width 8 gets three leading blanks; text at or over the width is returned
    // whole.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace

void setOcChartScale(DrawingSurface& surface) {
    surface.setScale(0, 0, kOcChartWidth, kOcChartHeight);
    surface.setFont(FontSpec{"ＭＳ Ｐゴシック", 11.25});
}

int ocChartX(double x) {
    // Maps x = 0 to 100 and x = 300 to 399 (399.003 rounded half to even).
    return static_cast<int>(roundHalfEven(x * 300 / 301 + 100));
}

int ocChartY(double y) {
    // Maps y = 0 to 50 and y = 400 to 299 (299.38 rounded).
    return static_cast<int>(roundHalfEven(y * 250 / 401 + 50));
}

int decadeExponent(float lambda1) {
    // λ1 = 0.01: trunc(-2.1) = -2, minus 2 gives e0 = -4, so the axis runs from 10^-4 to 10^-1
    // with λ1 two decades up.
    return static_cast<int>(std::trunc(std::log10(double(lambda1)) - 0.1)) - 2;
}

std::string testTimeText(double t) {
    return rightAligned(formatPicture(t, "###0.000"), 8);
}

// Colour codes 1 to 7 are fixed colours and any other code is black. The variables chart uses 2
// and up, one for each discrimination ratio.
Rgb variablesColor(int code) {
    switch (code) {
        case 1:
            return {0, 0, 255};
        case 2:
            return {255, 0, 0};
        case 3:
            return {255, 0, 255};
        case 4:
            return {0, 144, 0};
        case 5:
            return {0, 144, 144};
        case 6:
            return {144, 144, 0};
        case 7:
            return kWhite;
        default:
            return kBlack;
    }
}

// The same table, except that code 7 becomes black rather than white and code 8 adds grey.
Rgb attributesColor(int code) {
    if (code == 7) {
        return kBlack;
    }
    if (code == 8) {
        return {128, 128, 128};
    }
    return variablesColor(code);
}

OcPlans drawVariablesChart(DrawingSurface& s, const OcInputs& in) {
    const int e0 = drawFrame(s, in.lambda1, kVariablesDecadeGreen);
    PrintAt(s, 2, 16, kBlack,
            in.replacement ? "定時打切計量１回抜取方式（取替あり）"
                           : "定時打切計量１回抜取方式（取替なし）");
    PrintAt(s, 4, 70, kBlack, "ZAVI1201");
    printParameter(s, 6, 55, "サンプル数　      n=", shortNumber(double(in.n)));
    printParameter(s, 7, 55, "生産者危険率     α=", shortNumber(in.alpha));
    printParameter(s, 8, 55, "消費者危険率     β=", shortNumber(in.beta));
    printParameter(s, 9, 55, "ロット許容故障率λ1=", shortNumber(in.lambda1));
    PrintAt(s, 11, 55, kBlack, "   判別比       打切時間");

    const OcPlans plans = variablesPlans(in);
    for (const OcPlan& plan : plans.plans) {
        int i = 0;
        // The index of the plan's ratio in kDiscriminationRatios, first equal entry, sets both the
        // colour (code 2 + i) and the legend row (12 + i).
        while (kDiscriminationRatios[i] != plan.ratio) {
            ++i;
        }
        const Rgb color = variablesColor(2 + i);
        PrintAt(s, 12 + i, 55, color,
                " λ1/λ0=" + rightAligned(formatPicture(double(plan.ratio), "#0"), 2) +
                    "   t=" + testTimeText(plan.t));
        drawCurve(s, plan, in, e0, color);
    }
    return plans;
}

OcPlans drawAttributesChart(DrawingSurface& s, const OcInputs& in) {
    const int e0 = drawFrame(s, in.lambda1, kAttributesDecadeGreen);
    PrintAt(s, 2, 13, kBlack,
            in.replacement ? "定時打切計数１回抜取ＬＴＦＲ方式 （取り替えあり）"
                           : "定時打切計数１回抜取ＬＴＦＲ方式 （取り替えなし）");
    PrintAt(s, 4, 70, kBlack, "ZAVI1202");
    printParameter(s, 7, 55, "サンプル数        n=", shortNumber(double(in.n)));
    printParameter(s, 8, 55, "ロット許容故障率 λ=", shortNumber(in.lambda1));
    printParameter(s, 9, 55, "消費者危険率     β=", shortNumber(in.beta));
    PrintAt(s, 11, 55, kBlack, "許容故障数:c  打切時間:t");

    const OcPlans plans = attributePlans(in);
    for (const OcPlan& plan : plans.plans) {
        // Colour code and legend row follow c: c = 0 draws blue on row 12, and c = 6 draws black
        // (code 7) on row 18.
        const Rgb color = attributesColor(plan.c + 1);
        PrintAt(s, plan.c + 12, 57, color,
                "      c=" + rightAligned(formatPicture(double(plan.c), "##0"), 3) +
                    "   t=" + testTimeText(plan.t));
        drawCurve(s, plan, in, e0, color);
    }
    return plans;
}

}  // namespace zavi
