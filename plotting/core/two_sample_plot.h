#pragma once
// The two-sample Weibull plot: two data sets ("水準", levels) on one Weibull paper, each with its
// own plotting positions, least-squares line, colour, marker and line of parameters under the
// paper. Each level is prepared, ranked and fitted as the Weibull plot does it (prepareAndRank,
// fitLine) with the location parameter 0.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/core/draw_macro.h"
#include "common/core/drawing_surface.h"
#include "common/core/working_table.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_axes.h"
#include "plotting/core/paper_description.h"
#include "plotting/core/plotting_positions.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

// The level slots of the multi-group editor; the two-sample plot uses the first two.
inline constexpr int kLevelSlots = 3;
inline constexpr int kTwoSampleLevels = 2;
// The B-life percentage of the legend.
inline constexpr double kLegendBLifePercent = 50;

// Colour of a level slot (1..3): red, purple, green.
Rgb levelColor(int level);
// The marker of a level slot at (x, y) in its colour: a filled circle of radius 2, a filled
// square of half-width 2, or a small triangle of four horizontal strokes of half-widths 0 to 3.
void drawLevelMarker(DrawingSurface& surface, int level, double x, double y);

// The fit of one level.
struct LevelFit {
    RankedData ranked;
    std::vector<float> ordinates;  // y(F) of each point, single precision as fitted
    float m = 0;
    float eta = 0;
    float r = 0;
    double mu = 0;                // eta Gamma(1 + 1/m)
    double sigma = 0;             // eta sqrt(Gamma(1 + 2/m) - Gamma(1 + 1/m)^2)
    float bLife = 0;              // t_B = eta (-ln(1 - B/100))^(1/m) for B = 50
    ReliabilityDataSet prepared;  // the level's records as ranked
    FitWorking working;           // of the fit
};

enum class TwoSampleStatus {
    Ok,
    TooFewRecords,  // a level with fewer than two records: "データの数が不足しています。水準" g
    Analysis,  // the analysis of a level failed with `error`
};

struct TwoSampleAnalysis {
    TwoSampleStatus status = TwoSampleStatus::Ok;
    int level = 0;  // the level (1-based) a failure belongs to
    AnalysisError error = AnalysisError::None;
    std::vector<LevelFit> levels;

    bool ok() const { return status == TwoSampleStatus::Ok; }
};

// Every level must hold two records; then each level in turn: a time of 0 or less is
// InvalidData (ln t does not exist), the data set of the capacity is prepared and ranked
// (DataSizeExceeded, InsufficientData with fewer than two plotted points), and the line is
// fitted (InvalidData when the points determine none). The first failure stops the analysis.
TwoSampleAnalysis analyzeTwoSample(std::span<const std::vector<ReliabilityRecord>> levels,
                                   const AnalysisSettings& settings, int capacity,
                                   CountWidth countWidth);

// The calculation table of a successful analysis: each level's sections as the Weibull paper's
// (its records, sums and results, the B50 life among them), their keys and captions marked
// with the level.
WorkingTable twoSampleWorkingTable(const PaperDescription& paper, const AnalysisSettings& settings,
                                   const TwoSampleAnalysis& analysis);

// The message of a level without enough data: "データの数が不足しています。水準" and the level.
std::string tooFewLevelDataText(int level);

// The message of a failed analysis (empty when it succeeded).
std::string twoSampleMessage(const TwoSampleAnalysis& analysis);

// The chart's user scale: (0, -16) at the top-left to (639, 463) at the bottom-right, so that
// every y lies 16 units above the screen row it would have on the other papers.
void setTwoSampleChartScale(DrawingSurface& surface);

// The chart of a successful analysis on a cleared surface in the scale above: the title, the
// paper (double frame, logarithmic time axis with its grid, the Y-axis range with its edges),
// then each level's points, its line (fitted again in screen units, weighted as the settings
// say) and its legend.
void drawTwoSampleChart(DrawingSurface& surface, DrawInterpreter& draw,
                        const PaperDescription& paper, const AnalysisSettings& settings,
                        const TwoSampleAnalysis& analysis);

// Where and what a level's legend shows: its rows are 2g + firstRow and the one under it, its
// label stands at `column` and the numbers 6, 15 and 28 columns right of it, each estimate's hat
// `hatShift` columns right of its symbol; the B life is the fit's B50 unless another is given.
struct LevelLegend {
    double firstRow = 23;
    double column = 9;
    double hatShift = 0.25;
    float bPercent = float(kLegendBLifePercent);  // shown in single precision
    std::optional<float> bLife;
};

// The two legend rows of a level (1-based), in the level's colour.
void drawLevelLegend(DrawingSurface& surface, int level, const LevelFit& fit,
                     const LevelLegend& legend = {});

// A level's points on a paper, those inside the area with the level's marker, and its line
// (fitted again in screen units, weighted or not) in the level's colour; the markers' fill does
// not carry over to what is drawn after.
void drawLevelPoints(DrawingSurface& surface, int level, const LevelFit& fit, const PaperAxes& axes,
                     const ProbabilityScale& scale, const PlotArea& area, bool weighted,
                     void (*marker)(DrawingSurface&, int, double, double) = drawLevelMarker);

// A time of 0 or less among the records: it has no logarithm.
bool anyTimeNotPositive(std::span<const ReliabilityRecord> records);

// The settings screen of a Weibull paper of levels: without the location parameter's frame, the
// panel list and the confidence level.
SettingsScreen levelPaperScreen();
// The settings a Weibull paper of levels starts with: its title, the time axis from 10 to xMax,
// the location parameter 0 set by hand and no confidence level.
AnalysisSettings levelPaperDefaults(std::string title, float xMax);

// The description of the two-sample plot program: its texts, defaults and settings screen, and
// its paper (the Weibull paper with grid lines at its edges). Its analysis is analyzeTwoSample,
// not the description's single-paper one.
const PaperDescription& twoSamplePaper();

}  // namespace zavi
