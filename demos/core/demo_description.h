#pragma once
// A distribution demonstration described for the shared frame: its texts, its parameters and
// their rules, the characteristic values and chart ranges computed when the input is confirmed,
// the four curves, and the conversion between a percent point and its upper probability. The
// frame (menu, entry screen, chart, summary) is the same for every distribution; adding one means
// writing one description.

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "demos/core/demo_messages.h"
#include "demos/core/gr_lib.h"

namespace zavi {

inline constexpr int kDemoSets = 4;
inline constexpr int kDemoMaxParameters = 3;

// One parameter set: the values as held (single precision) and what is derived from them.
struct DemoSet {
    std::array<float, kDemoMaxParameters> p{};  // in the order of the entry screen's columns
    float mean = 0;
    float sd = 0;
    float median = 0;
    float mode = 0;
    bool twoModes = false;  // the mode label reads "mode - 1 と mode"
};

// The chart's x range (in the axis's own units: decades on a logarithmic axis) and the y ends
// of the density, cumulative hazard and hazard rate charts (R(t) runs from 0 to 1).
struct DemoRanges {
    double start = 0;
    double end = 1;
    double yDensity = 1;
    double yHazard = 1;
    double yRate = 1;
};

enum class ParameterRule {
    Any,
    Positive,          // > 0: "０以下は指定できません"
    PositiveAtMost85,  // 0 < v <= 85
    BelowOne,          // 0 < v < 1: "１以上は指定できません" at 1 and above
    CountAtMost200,    // a count: above 200 refused first, then rounded (ties to even), > 0
};

struct DemoColumn {
    std::string_view key;  // "eta": its name outside the windows
    std::string_view header;
    ParameterRule rule = ParameterRule::Positive;
    bool required = true;  // counts for the number of complete sets
    bool derived = false;  // shown only, computed from the first column (the lognormal mu)
};

// A curve of a set: its value at t, or nullopt where the point is skipped (outside the support,
// a failed evaluation, or the curve's own rule).
struct DemoCurve {
    std::string_view name;  // "R(t)"
    int samples = 64;       // N: the curve is sampled at N + 1 points
    bool cutSmall = false;  // values at or below 0.001 are skipped
    std::function<std::optional<double>(const DemoSet&, double t)> value;
};

// The summary window's conversion texts.
struct DemoSummaryTexts {
    std::string_view question = "パーセント点と上側確率の関係を求めますか";
    std::string_view toProbability = "パーセント点→上側確率";
    std::string_view toPoint = "上側確率→パーセント点";
    std::string_view pointCaption = "パーセント点 ：";
    std::string_view probabilityCaption = "上 側 確 率  ：";
};

// A single chart built in the chart window's units (sw by sh) in place of the four charts.
using DemoChartBuilder = std::function<DemoStatus(GrLib92&, const DrawingSurface&,
                                                  std::span<const DemoSet>, double sw, double sh)>;

// A conversion of the summary window (a discrete one puts the count in t).
struct DemoConversion {
    DemoStatus status = DemoStatus::Ok;
    double t = 0;
    double p = 0;
    std::string timeText;         // t "#####0.000"
    std::string probabilityText;  // 100 p "#####0.000" + "  %"
};
// A conversion of the summary window given as a whole: check, compute and format.
using DemoConverter = std::function<DemoConversion(const DemoSet&, std::string_view text)>;

// How the summary window's refusals are shown.
enum class DemoMessageStyle {
    WarningWithCode,  // warning icon, the program code as caption
    WarningUntitled,  // warning icon, the program's default caption
    PlainUntitled,    // no icon, the program's default caption
};

struct DemoDescription {
    std::string_view code;  // "ZAVI0201"
    std::string_view name;  // "指数分布": the instruction and the summary title
    std::string_view menuTitle;
    std::string_view chartSubtitle;
    std::string_view heading;                  // of the entry screen
    std::vector<std::string_view> menuItems;   // labels 1..5 or 1..6
    std::vector<std::string_view> chartMenus;  // "確率分布のグラフ(&G)", one per chart item
    std::vector<std::string_view> instructions;  // the instruction line(s) of the entry screen
    std::vector<DemoColumn> columns;
    std::array<std::string_view, kDemoSets> rowLabels;
    std::vector<std::string_view> formulaLines;
    std::string_view modeFormat = "#####0.000";
    std::string_view meanFormat = "#####0.000";
    std::string_view sdFormat = "#####0.000";
    std::string_view medianFormat = "#####0.000";

    // Characteristic values of a set (and what the frame keeps of the parameters); false when
    // one of them is not finite in single precision.
    std::function<bool(DemoSet&)> characterize;
    // The chart ranges of the confirmed sets for the axis; nullopt when not finite.
    std::function<std::optional<DemoRanges>(std::span<const DemoSet>, GrAxisMode)> ranges;
    // The curves R, f, H and lambda for the axis; t is in time units (10^x on a log axis).
    std::function<std::array<DemoCurve, 4>(GrAxisMode)> curves;
    // The axes of the chart items: one per chart menu item.
    std::vector<GrAxisMode> chartAxes{GrAxisMode::Nominal};

    std::function<std::string(const DemoSet&)> setCaption;
    std::function<std::vector<std::string>(const DemoSet&)> parameterLabels;
    // The derived column's text of a set (the lognormal "μ" column).
    std::function<std::string(float first)> derivedText;

    // Conversion: the checks of t and of p (a fraction), R(t) and R^-1(p) (nullopt when the
    // result cannot be held).
    std::function<DemoStatus(const DemoSet&, double t)> checkTime;
    std::function<DemoStatus(double p)> checkProbability;
    std::function<double(const DemoSet&, double t)> reliability;
    std::function<std::optional<double>(const DemoSet&, double p)> percentPoint;
    DemoMessageStyle messageStyle = DemoMessageStyle::WarningWithCode;
    // The entry screen's and the menu's warnings.
    DemoMessageStyle entryMessageStyle = DemoMessageStyle::WarningWithCode;
    DemoSummaryTexts summaryTexts;
    // The name of the converted point outside the windows ("t", or "c" for a count).
    std::string_view pointKey = "t";
    // When set, the chart window holds this one chart, and the conversions are these in place
    // of checkTime .. percentPoint.
    DemoChartBuilder singleChart;
    DemoConverter fromPoint;
    DemoConverter fromProbability;
    // After a conversion from p the focus goes to "上側確率→パーセント点" (else to
    // "パーセント点→上側確率").
    bool focusProbabilityAfterPoint = false;
};

const DemoDescription& exponentialDemo();
const DemoDescription& weibullDemo();
// The double exponential pair is one program: texts, characteristic values, ranges and the
// conversion follow the variant read from the executable's name, the curves the build.
enum class ExtremeVariant { Largest, Smallest };
DemoDescription doubleExponentialDemo(ExtremeVariant variant, ExtremeVariant curves);
// The variant an executable's name selects: its last character a digit below 4 is the largest
// value, anything else the smallest.
ExtremeVariant extremeVariantOfName(std::string_view executableName);
const DemoDescription& normalDemo();
const DemoDescription& lognormalDemo();
const DemoDescription& binomialDemo();
const DemoDescription& poissonDemo();

}  // namespace zavi
