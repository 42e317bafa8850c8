#pragma once
// The Arrhenius plot of typed lives: two or three temperature levels with the life observed at
// each, on a chart of 1/T (linear) against life (logarithmic), with the fitted line, the model
// and the activation energy.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/drawing_surface.h"
#include "testdesign/core/arrhenius.h"

namespace zavi {

struct ArrheniusPlotSettings {
    std::string title = "ＺＡＶＩ．１２０５";
    std::string unit = "hr";
    std::int16_t levels = 3;  // 2 or 3; with 2 the third row is kept but not used
    std::array<float, 3> temperatures{150, 175, 200};  // ℃
    std::array<float, 3> lives{50, 35, 20};            // in the unit
    float p = 50;                                      // life definition F(t), percent
    float temperatureMinimum = 100;                    // ℃, the right end of the axis
    float temperatureMaximum = 300;                    // ℃, the left end
    double lifeMinimum = 10;
    double lifeMaximum = 1000;
};

// The boxes of the input window, in the order "設定完了" refers to them.
enum class ArrheniusPlotBox {
    Levels,
    Temperature1,
    Temperature2,
    Temperature3,
    Life1,
    Life2,
    Life3,
    Percent,
    TemperatureMinimum,
    TemperatureMaximum,
    LifeMinimum,
    LifeMaximum,
};

// The texts of the boxes as typed.
struct ArrheniusPlotEntries {
    std::string title;
    std::string levels;
    std::array<std::string, 3> temperatures;
    std::array<std::string, 3> lives;
    std::string p;
    std::string temperatureMinimum;
    std::string temperatureMaximum;
    std::string lifeMinimum;
    std::string lifeMaximum;
};

struct ArrheniusPlotRefusal {
    ArrheniusInputError error = ArrheniusInputError::None;
    ArrheniusPlotBox box = ArrheniusPlotBox::Levels;
    bool ok() const { return error == ArrheniusInputError::None; }
};

// The boxes' texts of the settings: the level count "##0", temperatures and lives in the short
// number form, the rest without its leading blank.
ArrheniusPlotEntries arrheniusPlotEntries(const ArrheniusPlotSettings& settings);

// "設定完了": reads the boxes in their order into the settings and checks them; a refusal
// leaves what was read before it stored. After the level count, p and the life axis, the
// values the chart cannot use are refused too: lives not above 0, temperatures at or below
// -273 ℃ or all equal, a temperature axis whose maximum is not above its minimum, a life axis
// below 1 or without a decade between its rounded ends.
ArrheniusPlotRefusal applyArrheniusPlotEntries(ArrheniusPlotSettings& settings,
                                               const ArrheniusPlotEntries& entries);

// The same checks on values (the command line's options).
ArrheniusPlotRefusal checkArrheniusPlotSettings(const ArrheniusPlotSettings& settings);

// The logarithmic life axis: its ends rounded out to a leading digit, and the walk over its
// steps (digit d of the decade e above the bottom one).
struct ArrheniusLifeAxis {
    int topExponent = 0;     // e_top
    int bottomExponent = 0;  // e_bot
    int topDigit = 1;        // A
    int bottomDigit = 1;     // D
    double top = 0;          // A·10^e_top, whole
    double bottom = 0;       // D·10^e_bot, whole
    double decades = 0;      // log10(top/bottom)
    int steps = 0;           // m = 10 (e_top - e_bot) + (A - D)
};
// nullopt when the minimum is below 1 or the rounded ends leave no span.
std::optional<ArrheniusLifeAxis> arrheniusLifeAxis(double minimum, double maximum);

// One step of the walk: its digit, its decade above the bottom one and its height over the
// bottom edge in decades.
struct ArrheniusLifeStep {
    int digit = 0;
    int decade = 0;
    double height = 0;
};
std::vector<ArrheniusLifeStep> arrheniusLifeSteps(const ArrheniusLifeAxis& axis);

// The chart: user scale 640 by 480, frame from (50, 30), 500 by 320.
inline constexpr double kArrheniusChartWidth = 640;
inline constexpr double kArrheniusChartHeight = 480;
void setArrheniusChartScale(DrawingSurface& surface);

struct ArrheniusPlotPoint {
    double x = 0;
    double y = 0;
    bool inside = false;  // drawn; a point outside the frame still counts in the fits
};

struct ArrheniusPlotResult {
    ArrheniusFit fit;
    std::vector<ArrheniusPlotPoint> points;
    bool lineDrawn = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the fitted line as drawn
};

// Draws the whole chart of checked settings on the surface (the caller clears it and sets the
// scale). nullopt, with nothing drawn, for settings the checks refuse.
std::optional<ArrheniusPlotResult> drawArrheniusPlot(DrawingSurface& surface,
                                                     const ArrheniusPlotSettings& settings);

// The help lines of a box (the title box: std::nullopt).
std::vector<std::string> arrheniusPlotHelp(std::optional<ArrheniusPlotBox> box);

}  // namespace zavi
