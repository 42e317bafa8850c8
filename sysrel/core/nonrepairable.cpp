/*
 * Computes and draws the reliability over time of six non-repairable models. The check functions
 * validate the dialog texts, and nonRepairableParameters turns the same texts into failure rates
 * and a probability. Both go through singleOf and rateOf, so a text that passed its check is read
 * the same way afterwards. drawNonRepairableChart takes the time axis end from timeAxisEnd, draws
 * the frame and the legends of the selected models, and then samples modelReliability for each
 * selected model.
 */
#include "sysrel/core/nonrepairable.h"

#include <cmath>

#include "common/core/character_grid.h"
#include "common/core/number_text.h"
#include "common/core/palette.h"

namespace zavi {

namespace {

// Entry k − 1 is model k of modelReliability; color is the PaletteColor index.
constexpr std::array<NonRepairableModel, kNonRepairableModelCount> kModels{{
    {"基本", "基本システム・・・・・・・・・・・・・・･", 1},
    {"２並列", "２並列システム・・・・・・・・・・・・・", 2},
    {"３並列", "３並列システム・・・・・・・・・・・・・・", 3},
    {"多数決", "（２／３）多数決システム・・・・・・", 4},
    {"待機ａ", "待機システムａ（モデル１）・・・・・", 5},
    {"待機ｂ", "待機システムｂ（モデル２）・・・・･", 6},
}};

constexpr std::string_view kTitle = "非修理系モデルのシステム信頼性";
constexpr std::string_view kProgram = "ZAVI0302";
// Samples of a curve: t = i tmax / 450, i = 0..450.
constexpr int kSamples = 450;

// The single float of a typed number; infinite beyond the float range.
float singleOf(double value) {
    if (const auto single = toFloat32(value)) {
        return *single;
    }
    // When toFloat32 gives no value, the sign of the double picks the infinity.
    return value > 0 ? INFINITY : -INFINITY;
}

// The failure rate of a typed MTTF, when it is positive and finite; 0 otherwise.
float rateOf(std::string_view text) {
    // MTTF 1000 gives 0.001; a text reading 0 or less, or an infinite MTTF, gives 0.
    const float mttf = singleOf(readLeadingNumber(text));
    return mttf > 0 ? 1.0f / mttf : 0.0f;
}

bool usableRate(float rate) {
    // Rejects a zero rate and an infinite one, such as the reciprocal of a tiny MTTF that
    // overflows float.
    return std::isfinite(rate) && rate > 0;
}

// (1 − e^(−x)) / x without the cancellation of a small x; 1 at x = 0.
double saturation(double x) {
    // expm1 keeps the precision for small x: at x = 1e-10 the result is still about 1 rather than
    // a noisy difference.
    return x == 0 ? 1.0 : -std::expm1(-x) / x;
}

// t from 0 to tmax maps onto x from 50 to 500.
double xOf(double t, float tmax) {
    return 50 + 450 * t / tmax;
}
double yOf(double r) {
    // R from 0 to 1 maps onto y from 340 to 90.
    return 340 - 250 * r;
}

// Header band, texts, grid, labels, frame and legend (DISP01).
void drawFrame(DrawingSurface& s, float tmax,
               const std::array<bool, kNonRepairableModelCount>& selected) {
    s.setDrawStyle(DrawStyle::Solid);
    s.line(0, 18, 640, 18, kBlack);
    s.line(500, 0, 500, 18, kBlack);
    PrintAt(s, 1, 6, kBlack, kTitle);
    PrintAt(s, 1, 66, kBlack, kProgram);
    PrintAt(s, 4, 2, kBlack, "信頼度");
    PrintAt(s, 22, 66, kBlack, "時間");
    s.setDrawStyle(DrawStyle::Dot);
    // Horizontal lines every 50 units are steps of 0.2 in R, and vertical lines every 90 units are
    // steps of tmax / 5.
    for (int i = 0; i <= 5; ++i) {
        s.line(50, 340 - 50 * i, 500, 340 - 50 * i, kBlack);
        s.line(50 + 90 * i, 340, 50 + 90 * i, 90, kBlack);
    }
    for (int i = 0; i <= 5; ++i) {
        PrintAt(s, 22 - 3.12 * i, 3, kBlack, formatPicture(0.2 * i, "0.0"));
        PrintAt(s, 23, 5 + 11.25 * i, kBlack, shortNumber(static_cast<float>(i) * tmax / 5.0f));
    }
    s.setDrawStyle(DrawStyle::Solid);
    s.line(500, 90, 500, 340, kBlack);
    s.line(50, 90, 500, 90, kBlack);
    s.line(50, 90, 50, 340, kBlack);
    s.line(50, 340, 500, 340, kBlack);
    // Only selected models get a legend, but each keeps its own slot at y 58 + 32k, so a model's
    // position does not depend on the others.
    for (int k = 1; k <= kNonRepairableModelCount; ++k) {
        if (selected[k - 1]) {
            const NonRepairableModel& model = kModels[k - 1];
            s.line(510, 58 + 32 * k, 550, 58 + 32 * k, PaletteColor(model.color));
            PrintAt(s, 4 + 2 * k, 71, kBlack, model.legend);
        }
    }
}

}  // namespace

std::span<const NonRepairableModel, kNonRepairableModelCount> nonRepairableModels() {
    return kModels;
}

SysrelStatus checkUnitMttf(std::string_view text) {
    // The negated test also rejects NaN, which is not greater than 0.
    if (!(readLeadingNumber(text) > 0)) {
        return SysrelStatus::NotPositive;
    }
    const float lambda = rateOf(text);
    // The rate must be usable, and both 5/λ and the rounded-up axis end must stay finite in float,
    // or the chart could not be scaled.
    if (!usableRate(lambda) || !std::isfinite(5.0f / lambda) ||
        !std::isfinite(timeAxisEnd(lambda))) {
        return SysrelStatus::NotRepresentable;
    }
    return SysrelStatus::Ok;
}

SysrelStatus checkSwitchPercent(std::string_view text) {
    const double percent = readLeadingNumber(text);
    // 0 is excluded and 100 is included.
    return percent > 0 && percent <= 100 ? SysrelStatus::Ok : SysrelStatus::PercentOutOfRange;
}

SysrelStatus checkSwitchMttf(std::string_view text) {
    if (!(readLeadingNumber(text) > 0)) {
        return SysrelStatus::NotPositive;
    }
    return usableRate(rateOf(text)) ? SysrelStatus::Ok : SysrelStatus::NotRepresentable;
}

NonRepairableParameters nonRepairableParameters(std::string_view unitMttf, std::string_view percent,
                                                std::string_view switchMttf) {
    // A percent of 90 becomes p = 0.9.
    return {rateOf(unitMttf), singleOf(readLeadingNumber(percent)) * 0.01f, rateOf(switchMttf)};
}

double modelReliability(int model, const NonRepairableParameters& parameters, double t) {
    // All three exponentials share one λt, computed in double.
    const double lt = static_cast<double>(parameters.lambda) * t;
    const double e1 = std::exp(-lt);
    const double e2 = std::exp(-2 * lt);
    const double e3 = std::exp(-3 * lt);
    const double p = parameters.p;
    switch (model) {
        case 1:
            return e1;
        case 2:
            return 2 * e1 - e2;
        case 3:
            return 3 * e1 - 3 * e2 + e3;
        case 4:
            return 3 * e2 - 2 * e3;
        case 5:
            return e1 * (1 + p * p * lt);
        case 6:
            // λ (1 − e^(−2λsw t)) / (2λsw) = λt · (1 − e^(−x)) / x with x = 2λsw t.
            return e1 * (1 + lt * saturation(2.0 * parameters.lambdaSw * t));
        default:
            return 0;
    }
}

float timeAxisEnd(float lambda) {
    // Example: λ = 0.001 gives v = 5000, e = 3, power 1000, and floor(5 + 1) · 1000 = 6000.
    const float v = 5.0f / lambda;
    // ln v / ln 10 in double, as the axis has always been found: for v = 1000 it is just below
    // 3, so e = 2 and the axis ends at 1100.
    const double e = std::floor(std::log(static_cast<double>(v)) / std::log(10.0));
    const double power = std::pow(10.0, e);
    return singleOf(std::floor(v / power + 1) * power);
}

void drawNonRepairableChart(DrawingSurface& s, const NonRepairableParameters& parameters,
                            const std::array<bool, kNonRepairableModelCount>& selected) {
    const float tmax = timeAxisEnd(parameters.lambda);
    drawFrame(s, tmax, selected);
    for (int k = 1; k <= kNonRepairableModelCount; ++k) {
        if (!selected[k - 1]) {
            continue;
        }
        const Rgb color = PaletteColor(kModels[k - 1].color);
        // Every model has R(0) = 1, which is point (50, 90), so the first segment starts where the
        // curve does.
        double previousX = 50;
        double previousY = 90;
        for (int i = 0; i <= kSamples; ++i) {
            // The 450 samples advance x by one unit each across the 450-unit frame.
            const double t = static_cast<double>(i) * tmax / kSamples;
            const double x = xOf(t, tmax);
            const double y = yOf(modelReliability(k, parameters, t));
            s.line(previousX, previousY, x, y, color);
            previousX = x;
            previousY = y;
        }
    }
}

}  // namespace zavi
