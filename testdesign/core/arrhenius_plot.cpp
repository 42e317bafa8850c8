/*
 * Converts the Arrhenius plot's settings to and from box texts, checks them and draws the plot.
 * applyArrheniusPlotEntries reads the boxes in a fixed order and refuses the first bad one by its
 * ArrheniusPlotBox. checkArrheniusPlotSettings repeats the same tests on stored settings, and both
 * end in checkUsableValues. drawArrheniusPlot checks again, then fits the model and builds the
 * logarithmic life axis from arrheniusLifeAxis and arrheniusLifeSteps. It plots the levels in the
 * fixed frame and adds the refitted line and the equation. arrheniusPlotHelp supplies each box's
 * help lines.
 */
#include "testdesign/core/arrhenius_plot.h"

#include <cmath>
#include <limits>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"

namespace zavi {

namespace {

using E = ArrheniusInputError;
using Box = ArrheniusPlotBox;

// The frame of the chart.
constexpr double kX0 = 50;
constexpr double kY0 = 30;
constexpr double kW = 500;
constexpr double kH = 320;
// The frame spans x 50..550 and y 30..350; points outside it are not drawn.
constexpr double kBottom = kY0 + kH;
constexpr double kRight = kX0 + kW;

// log10 k for k = 0..10 as ln k / ln 10, with log10 0 taken as 0: the life axis's walk steps
// over a digit 0 without moving.
const std::array<double, 11>& logTable() {
    // Built once, on the first call. t[0] stays 0 and t[10] is 1, so the step from 9 to 10 is 1 −
    // log10 9.
    static const std::array<double, 11> table = [] {
        std::array<double, 11> t{};
        const double ln10 = std::log(10.0);
        for (int k = 1; k <= 10; ++k) {
            t[k] = std::log(double(k)) / ln10;
        }
        return t;
    }();
    return table;
}

Box temperatureBox(int i) {
    // This relies on the three level boxes following each other in ArrheniusPlotBox, as do the
    // range tests in arrheniusPlotHelp.
    return static_cast<Box>(int(Box::Temperature1) + i);
}

Box lifeBox(int i) {
    return static_cast<Box>(int(Box::Life1) + i);
}

ArrheniusPlotRefusal refuse(E error, Box box) {
    return {error, box};
}

// The checks that follow the life axis maximum's, on the values read.
ArrheniusPlotRefusal checkUsableValues(const ArrheniusPlotSettings& s) {
    const int n = s.levels;
    for (int i = 0; i < n; ++i) {
        // An infinite life comes from an out-of-range entry and is NotANumber; NaN fails the next
        // test as NotPositive.
        if (std::isinf(s.lives[i])) {
            return refuse(E::NotANumber, lifeBox(i));
        }
        if (!(s.lives[i] > 0)) {
            return refuse(E::NotPositive, lifeBox(i));
        }
    }
    const ArrheniusRefusal temperatures =
        checkArrheniusTemperatures(std::span(s.temperatures.data(), std::size_t(n)),
                                   s.temperatureMinimum, s.temperatureMaximum);
    if (!temperatures.ok()) {
        // Maps the shared check's index: below n a level, n the axis minimum, n + 1 the maximum.
        const Box box = temperatures.box < n    ? temperatureBox(temperatures.box)
                        : temperatures.box == n ? Box::TemperatureMinimum
                                                : Box::TemperatureMaximum;
        return refuse(temperatures.error, box);
    }
    if (!std::isfinite(s.lifeMinimum)) {
        return refuse(E::NotANumber, Box::LifeMinimum);
    }
    // A minimum of at least 1 keeps bottomExponent at 0 or more, which drawLifeAxis uses as a
    // count of zeros.
    if (!(s.lifeMinimum >= 1)) {
        return refuse(E::LifeAxisBelowOne, Box::LifeMinimum);
    }
    if (!std::isfinite(s.lifeMaximum)) {
        return refuse(E::NotANumber, Box::LifeMaximum);
    }
    // The axis must also build. 100 and 100.001 both round to a bottom and top of 100, leaving no
    // steps.
    if (!(s.lifeMaximum > s.lifeMinimum) || !arrheniusLifeAxis(s.lifeMinimum, s.lifeMaximum)) {
        return refuse(E::MaximumNotAboveMinimum, Box::LifeMaximum);
    }
    return {};
}

// Prints a text with its top-left corner at a position (P_Chara2).
void printText(DrawingSurface& surface, double x, double y, Rgb color, std::string_view text) {
    MoveTo(surface, x, y);
    surface.setForeColor(color);
    surface.print(text, true);
}

Rgb levelColor(int i) {
    static constexpr int codes[] = {2, 4, 1};  // red, green, blue
    return N88Color(codes[i]);
}

void drawLifeAxis(DrawingSurface& surface, const ArrheniusLifeAxis& axis) {
    // s is chart units per decade; over 2 decades each decade is 160 high.
    const double s = kH / axis.decades;
    const std::vector<ArrheniusLifeStep> steps = arrheniusLifeSteps(axis);
    // The last step is the frame's top edge, so it gets no gridline. A digit 0 step sits at a
    // power of ten and gets the solid line.
    for (std::size_t j = 0; j + 1 < steps.size(); ++j) {
        const double y = kBottom - s * steps[j].height;
        surface.setDrawStyle(steps[j].digit == 0 ? DrawStyle::Solid : DrawStyle::Dot);
        surface.line(kX0, y, kRight, y, kBlack);
    }
    surface.setDrawStyle(DrawStyle::Solid);
    // Over up to two decades the digits 6–9 go unlabelled; over more only 1 is labelled. The first
    // and last steps are always labelled.
    const std::string_view suppressed = axis.decades <= 2 ? "6789" : "23456789";
    for (std::size_t j = 0; j < steps.size(); ++j) {
        const ArrheniusLifeStep& step = steps[j];
        // A power of ten is labelled by the digit-1 step at the same height, e.g. "10" from digit
        // 1 in decade 1 with bottomExponent 0.
        if (step.digit == 0) {
            continue;
        }
        const char digit = char('0' + step.digit);
        if (j != 0 && j + 1 != steps.size() && suppressed.find(digit) != std::string_view::npos) {
            continue;
        }
        const std::string label = std::string(1, digit) +
                                  std::string(std::size_t(step.decade + axis.bottomExponent), '0');
        // The label ends about one character left of the frame, at 7 units per character.
        printText(surface, kX0 - 7.0 * double(label.size() + 1), kBottom - s * step.height - 4,
                  N88Color(1), label);
    }
}

// The fitted line in magenta, fitted again to the plotted points in chart units.
void drawFittedLine(DrawingSurface& surface, ArrheniusPlotResult& result) {
    std::vector<ChartPoint> points;
    // Every point is refitted, including those outside the frame. x is linear in 1/T and y in
    // log10 life, so this is the model's line in chart units.
    for (const ArrheniusPlotPoint& p : result.points) {
        points.push_back({p.x, p.y});
    }
    const auto line = arrheniusChartLine(points, kX0, kY0, kW, kH);
    if (!line) {
        return;
    }
    surface.line(line->x1, line->y1, line->x2, line->y2, Rgb{255, 0, 255});
    // lineDrawn stays false and the ends stay unset when no line fits.
    result.lineDrawn = true;
    result.x1 = line->x1;
    result.y1 = line->y1;
    result.x2 = line->x2;
    result.y2 = line->y2;
}

}  // namespace

ArrheniusPlotEntries arrheniusPlotEntries(const ArrheniusPlotSettings& s) {
    ArrheniusPlotEntries e;
    e.title = s.title;
    e.levels = formatPicture(double(s.levels), "##0");
    // All three levels are formatted even with two levels, so the third level's values stay in
    // their boxes.
    for (int i = 0; i < 3; ++i) {
        e.temperatures[i] = shortNumber(s.temperatures[i]);
        e.lives[i] = shortNumber(s.lives[i]);
    }
    e.p = shortestNumber(s.p);
    e.temperatureMinimum = shortestNumber(s.temperatureMinimum);
    e.temperatureMaximum = shortestNumber(s.temperatureMaximum);
    e.lifeMinimum = shortestNumber(s.lifeMinimum);
    e.lifeMaximum = shortestNumber(s.lifeMaximum);
    return e;
}

ArrheniusPlotRefusal applyArrheniusPlotEntries(ArrheniusPlotSettings& s,
                                               const ArrheniusPlotEntries& e) {
    s.title = e.title;
    // Half-even rounding turns "2.5" into 2 and "3.4" into 3. Anything else is refused.
    const double levels = roundHalfEven(readLeadingNumber(e.levels));
    if (levels != 2 && levels != 3) {
        return refuse(E::LevelCountTwoOrThree, Box::Levels);
    }
    s.levels = static_cast<std::int16_t>(levels);
    // All three levels are read, but checkUsableValues tests only the first s.levels.
    for (int i = 0; i < 3; ++i) {
        s.temperatures[i] = readArrheniusEntry(e.temperatures[i]);
        s.lives[i] = readArrheniusEntry(e.lives[i]);
    }
    // s is updated as the boxes are read, so on a refusal the fields before the refused box
    // already hold the new values.
    s.p = readArrheniusEntry(e.p);
    if (!(s.p > 0 && s.p < 100)) {
        return refuse(E::PercentOutOfRange, Box::Percent);
    }
    s.temperatureMinimum = readArrheniusEntry(e.temperatureMinimum);
    s.temperatureMaximum = readArrheniusEntry(e.temperatureMaximum);
    // The life axis ends are read as double, unlike the float boxes; checkUsableValues tests them
    // for finiteness.
    s.lifeMinimum = readLeadingNumber(e.lifeMinimum);
    if (!(s.lifeMinimum > 0)) {
        return refuse(E::NotPositive, Box::LifeMinimum);
    }
    s.lifeMaximum = readLeadingNumber(e.lifeMaximum);
    if (!(s.lifeMaximum > 0)) {
        return refuse(E::NotPositive, Box::LifeMaximum);
    }
    return checkUsableValues(s);
}

ArrheniusPlotRefusal checkArrheniusPlotSettings(const ArrheniusPlotSettings& s) {
    // These are the same tests in the same order as applyArrheniusPlotEntries, on settings already
    // stored rather than on texts.
    if (s.levels != 2 && s.levels != 3) {
        return refuse(E::LevelCountTwoOrThree, Box::Levels);
    }
    if (!(s.p > 0 && s.p < 100)) {
        return refuse(E::PercentOutOfRange, Box::Percent);
    }
    if (!(s.lifeMinimum > 0)) {
        return refuse(E::NotPositive, Box::LifeMinimum);
    }
    if (!(s.lifeMaximum > 0)) {
        return refuse(E::NotPositive, Box::LifeMaximum);
    }
    return checkUsableValues(s);
}

std::optional<ArrheniusLifeAxis> arrheniusLifeAxis(double minimum, double maximum) {
    if (!(minimum >= 1) || !std::isfinite(maximum) || !(maximum > 0)) {
        return std::nullopt;
    }
    const auto& log10k = logTable();
    const double L = std::log10(maximum);
    const double l = std::log10(minimum);
    ArrheniusLifeAxis axis;
    // The 0.00001 keeps an exact power of ten in its own decade even when log10 comes out just
    // under the integer: 1000 gives 3.
    axis.topExponent = int(std::floor(L + 0.00001));
    axis.bottomExponent = int(std::floor(l + 0.00001));
    axis.topDigit = 10;
    // This rounds the maximum up to a whole leading digit. For 350, the fraction is .544 and log10
    // 4 = .602 is the first to reach it, so the top is 400.
    for (int k = 1; k <= 10; ++k) {
        if (log10k[k] >= (L - axis.topExponent) - 0.0002) {
            axis.topDigit = k;
            break;
        }
    }
    axis.bottomDigit = 1;
    // This rounds the minimum down. For 35, log10 3 = .477 ≤ .5442, so the bottom is 30.
    for (int k = 9; k >= 1; --k) {
        if (log10k[k] <= (l - axis.bottomExponent) + 0.0002) {
            axis.bottomDigit = k;
            break;
        }
    }
    axis.top = roundHalfEven(axis.topDigit * std::pow(10.0, axis.topExponent));
    axis.bottom = roundHalfEven(axis.bottomDigit * std::pow(10.0, axis.bottomExponent));
    axis.decades = std::log10(axis.top / axis.bottom);
    // For 30..400: decades = log10(400/30) ≈ 1.125 and steps = 10·(2−1) + (4−3) = 11.
    axis.steps = 10 * (axis.topExponent - axis.bottomExponent) + (axis.topDigit - axis.bottomDigit);
    if (!(axis.decades > 0) || !std::isfinite(axis.decades) || axis.steps <= 0) {
        return std::nullopt;
    }
    return axis;
}

std::vector<ArrheniusLifeStep> arrheniusLifeSteps(const ArrheniusLifeAxis& axis) {
    const auto& log10k = logTable();
    std::vector<ArrheniusLifeStep> steps;
    steps.reserve(std::size_t(axis.steps) + 1);
    double height = 0;
    for (int j = axis.bottomDigit; j <= axis.bottomDigit + axis.steps; ++j) {
        const int d = j % 10;
        steps.push_back({d, j / 10, height});
        // Each step adds log10(d+1) − log10 d. From 9 this reaches the next decade; from 0 it adds
        // nothing, so the 0 step shares its height with the following 1.
        height += log10k[d + 1] - log10k[d];
    }
    return steps;
}

void setArrheniusChartScale(DrawingSurface& surface) {
    surface.setScale(0, 0, kArrheniusChartWidth, kArrheniusChartHeight);
    surface.setFont(FontSpec{});
}

std::optional<ArrheniusPlotResult> drawArrheniusPlot(DrawingSurface& surface,
                                                     const ArrheniusPlotSettings& settings) {
    // Invalid settings draw nothing at all.
    if (!checkArrheniusPlotSettings(settings).ok()) {
        return std::nullopt;
    }
    const int n = settings.levels;
    const auto fit = fitArrhenius(std::span(settings.temperatures.data(), std::size_t(n)),
                                  std::span(settings.lives.data(), std::size_t(n)));
    const auto lifeAxis = arrheniusLifeAxis(settings.lifeMinimum, settings.lifeMaximum);
    // Nothing is drawn unless both the fit and the axis exist.
    if (!fit || !lifeAxis) {
        return std::nullopt;
    }
    surface.setDrawStyle(DrawStyle::Solid);
    surface.setFillStyle(FillStyle::Transparent);
    surface.line(kX0, kY0, kRight, kBottom, kBlack, LineMode::Box);
    printText(surface, kX0 + 200, 5, N88Color(2), "[ アレニウスプロット ]");

    // The reciprocal-temperature axis: the highest temperature at the left.
    const ReciprocalTemperatureAxis uAxis =
        reciprocalTemperatureAxis(settings.temperatureMinimum, settings.temperatureMaximum);
    // The left end carries the maximum temperature's reciprocal.
    const std::pair<double, float> ends[] = {{kX0, uAxis.left}, {kRight, uAxis.right}};
    for (const auto& [x, u] : ends) {
        surface.line(x, kBottom, x, kY0, kBlack);
        surface.line(x, kBottom, x, kBottom - 4, kBlack);
        printText(surface, x - 12, kBottom + 26, N88Color(1),
                  shortestNumber(reciprocalTickValue(u)));
    }
    printText(surface, kRight + 25, kBottom + 26, kBlack, "[1/T]");
    // The ℃ labels are cut to five characters, with the highest temperature under the left edge.
    printText(surface, kX0 - 12, kBottom + 42, N88Color(1),
              shortNumber(settings.temperatureMaximum).substr(0, 5));
    printText(surface, kRight - 12, kBottom + 42, N88Color(1),
              shortNumber(settings.temperatureMinimum).substr(0, 5));
    printText(surface, kRight + 25, kBottom + 10, kBlack, "[ﾟC]");
    printText(surface, kRight + 25, kBottom + 42, kBlack, "[ﾟC]");

    drawLifeAxis(surface, *lifeAxis);
    printText(surface, 10, 5, kBlack,
              "B(" + shortestNumber(settings.p) + ")[" + settings.unit + "]");

    ArrheniusPlotResult result;
    result.fit = *fit;
    const double s = kH / lifeAxis->decades;
    for (int i = 0; i < n; ++i) {
        const float u = reciprocalTemperature(settings.temperatures[i]);
        ArrheniusPlotPoint p;
        p.x = kX0 + kW * uAxis.fraction(u);
        // For axis 30..400 (s ≈ 284.4), a life of 300 has log10 10 = 1, so y ≈ 350 − 284.4 = 65.6.
        p.y = kBottom - s * std::log10(double(settings.lives[i]) / lifeAxis->bottom);
        // A point outside the frame is kept with inside false. It is not drawn but still enters
        // the refit.
        p.inside = p.x >= kX0 && p.x <= kRight && p.y >= kY0 && p.y <= kBottom;
        if (p.inside) {
            const Rgb color = levelColor(i);
            surface.setFillStyle(FillStyle::Solid);
            surface.setFillColor(color);
            surface.circle(p.x, p.y, 4, color);
            surface.setFillStyle(FillStyle::Transparent);
            surface.line(p.x, p.y, p.x, kBottom, color);
            printText(surface, p.x - 15, kBottom + 10, color,
                      shortNumber(settings.temperatures[i]).substr(0, 4));
        }
        result.points.push_back(p);
    }
    drawFittedLine(surface, result);

    surface.setForeColor(kBlack);
    Locate(surface, 27, 40);
    surface.print(arrheniusEquationText(*fit));
    Locate(surface, 28, 40);
    surface.print(activationEnergyText(*fit));
    return result;
}

std::vector<std::string> arrheniusPlotHelp(std::optional<ArrheniusPlotBox> box) {
    // With no box, the help is for the title.
    if (!box) {
        return {"【表題の設定】", "表題を変更する場合は３０文字", "以内で表題を入力して下さい。"};
    }
    const int b = int(*box);
    if (*box >= Box::Temperature1 && *box <= Box::Temperature3) {
        // The level's number, 1..3, is the box's offset from the first level box.
        const std::string k = shortNumber(float(b - int(Box::Temperature1) + 1));
        return {"【水準" + k + "の設定】",     "",
                "水準" + k + "の温度［℃］を",  "入力して下さい。",
                "［水準1<水準2<水準3］となる", "ように設定してください。"};
    }
    if (*box >= Box::Life1 && *box <= Box::Life3) {
        const std::string k = shortNumber(float(b - int(Box::Life1) + 1));
        // Both orders are listed, as the program has always shown them.
        return {"【水準" + k + "の設定】",     "",
                "水準" + k + "のライフを",     "入力して下さい。",
                "［水準1<水準2<水準3］となる", "［水準1>水準2>水準3］となる",
                "ように設定してください。"};
    }
    switch (*box) {
        case Box::Levels:
            return {"【水準数の設定】", "温度の水準数は以下のどちらか", "を選択します。",
                    "[2]=2水準の場合", "[3]=3水準の場合"};
        case Box::Percent:
            return {"【ライフの定義の設定】", "  Ｂ(10)の場合は １０", "  Ｂ(50)の場合は ５０",
                    "など１００未満の正の数字で", "表現して下さい。"};
        case Box::TemperatureMinimum:
            return {"【Ｘ軸 :最小値設定】", "アレニウスプロット図のＸ軸の", "最小値を変更します。",
                    "温度目盛[℃]の最小値を入力", "して下さい。"};
        case Box::TemperatureMaximum:
            return {"【Ｘ軸 :最大値設定】", "アレニウスプロット図のＸ軸の",
                    "最大値を変更します。", "温度目盛[℃]の最大値を入力",
                    "して下さい。",         "［最大値＞最小値］となるよう",
                    "に設定して下さい。"};
        case Box::LifeMinimum:
            return {"【Ｙ軸 :最小値設定】", "アレニウスプロット図のＹ軸の", "最小値を変更します。",
                    "ライフの最小値を入力", "して下さい。"};
        case Box::LifeMaximum:
            return {"【Ｙ軸 :最大値設定】", "アレニウスプロット図のＹ軸の",
                    "最大値を変更します。", "ライフの最大値を入力",
                    "して下さい。",         "［最大値＞最小値］となるよう",
                    "に設定して下さい。"};
        default:
            // Any other box has no help lines.
            return {};
    }
}

}  // namespace zavi
