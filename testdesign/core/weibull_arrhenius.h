#pragma once
// The Weibull-Arrhenius analysis of an accelerated life test at three temperature levels: each
// level's data are fitted on Weibull paper as the two-sample plot fits its levels (location 0),
// each level's B life (the time by which p % have failed) is taken from its fit, and the
// Arrhenius model ln t = a + b/T is fitted to the three lives. One chart shows a half-size
// Weibull paper of the three levels beside the Arrhenius plot of their lives.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/core/draw_macro.h"
#include "common/core/drawing_surface.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_description.h"
#include "plotting/core/two_sample_plot.h"
#include "testdesign/core/arrhenius.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

inline constexpr int kWeibullArrheniusLevels = 3;

// The Arrhenius settings beside the paper's (AnalysisSettings).
struct WeibullArrheniusSettings {
    std::int16_t levels = 3;                           // only 3 is accepted
    std::array<float, 3> temperatures{150, 175, 200};  // ℃
    float p = 50;                                      // life definition F(t), percent
    float temperatureMinimum = 100;                    // ℃, the right end of the 1/T axis
    float temperatureMaximum = 300;                    // ℃, the left end
};

// The boxes of the Arrhenius section of the settings screen: Text(0) to Text(6).
enum class WeibullArrheniusBox {
    Levels,
    Temperature1,
    Temperature2,
    Temperature3,
    Percent,
    TemperatureMinimum,
    TemperatureMaximum,
};

struct WeibullArrheniusEntries {
    std::string levels;
    std::array<std::string, 3> temperatures;
    std::string p;
    std::string temperatureMinimum;
    std::string temperatureMaximum;
};

struct WeibullArrheniusRefusal {
    ArrheniusInputError error = ArrheniusInputError::None;
    WeibullArrheniusBox box = WeibullArrheniusBox::Levels;
    bool ok() const { return error == ArrheniusInputError::None; }
};

// The boxes' texts: the level count "##0", the other values as their shortest decimal text.
WeibullArrheniusEntries weibullArrheniusEntries(const WeibullArrheniusSettings& settings);

// "設定完了" after the paper's settings: the level count must be 3, 0 < p < 100; then the
// temperatures must lie above -273 ℃ and not all be equal, and the axis maximum must lie above
// its minimum (both above -273 ℃). A refusal leaves what was read before it stored.
WeibullArrheniusRefusal applyWeibullArrheniusEntries(WeibullArrheniusSettings& settings,
                                                     const WeibullArrheniusEntries& entries);
// The same checks on values.
WeibullArrheniusRefusal checkWeibullArrheniusSettings(const WeibullArrheniusSettings& settings);

// The program's description for the plotting pieces it shares: its settings screen (no γ,
// no panel list, no confidence level; the help panel in the lower right), its editor texts and
// its start-up defaults (time axis 10..50000 hr, data form 3, Y range 4).
const PaperDescription& weibullArrheniusPaper();

struct WeibullArrheniusLevel {
    LevelFit fit;
    float bLife = 0;  // η (-ln(1 - p/100))^(1/m)
};

enum class WeibullArrheniusStatus {
    Ok,
    TooFewPoints,  // fewer than two plotted points, or all at one time: "データの数が不足…水準" g
    Analysis,        // the level's analysis failed with `error` (a time of 0 or less: ER_MES 4)
    NoArrheniusFit,  // the B lives admit no Arrhenius fit
};

struct WeibullArrheniusAnalysis {
    WeibullArrheniusStatus status = WeibullArrheniusStatus::Ok;
    int level = 0;  // the level (1-based) a failure belongs to
    AnalysisError error = AnalysisError::None;
    std::vector<WeibullArrheniusLevel> levels;
    ArrheniusFit arrhenius;

    bool ok() const { return status == WeibullArrheniusStatus::Ok; }
};

// Every level is checked before anything is drawn: a time of 0 or less, too many records, fewer
// than two plotted points or plotted points all at one time stop the analysis at that level.
WeibullArrheniusAnalysis analyzeWeibullArrhenius(
    std::span<const std::vector<ReliabilityRecord>> levels, const AnalysisSettings& settings,
    const WeibullArrheniusSettings& arrhenius, int capacity, CountWidth countWidth);

// The message of a failed analysis (empty when it succeeded).
std::string weibullArrheniusMessage(const WeibullArrheniusAnalysis& analysis);

// The chart's user scale: 640 by 400 units.
inline constexpr double kWeibullArrheniusChartWidth = 640;
inline constexpr double kWeibullArrheniusChartHeight = 400;
void setWeibullArrheniusChartScale(DrawingSurface& surface);

// The panels at half size: the Weibull paper from (75, 30), 250 by 160; the Arrhenius plot from
// (410, 30), 160 by 250.
inline constexpr PlotArea kWeibullPanel{75, 30, 250, 160};
inline constexpr PlotArea kArrheniusPanel{410, 30, 160, 250};

// Where the chart put each level's life on the Arrhenius panel, and the fitted line.
struct WeibullArrheniusChart {
    struct Point {
        double x = 0;
        double y = 0;
        bool inside = false;
    };
    std::vector<Point> points;
    std::optional<ArrheniusChartLine> line;
};

// Draws the chart of a successful analysis on a cleared surface in the scale above.
WeibullArrheniusChart drawWeibullArrheniusChart(DrawingSurface& surface, DrawInterpreter& draw,
                                                const AnalysisSettings& settings,
                                                const WeibullArrheniusSettings& arrhenius,
                                                const WeibullArrheniusAnalysis& analysis);

}  // namespace zavi
