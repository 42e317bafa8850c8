#pragma once
// What one probability-paper program is made of. The programs of the family (the Weibull,
// normal, lognormal and extreme-value papers) share their screens, their chart routine, their
// data chart, their eye-fit, reference-line and percent-point dialogs and their analysis steps;
// each is a PaperDescription: its texts, defaults and limits, and the paper itself (the
// transforms that make its distribution a straight line, the axes, the parameters of a line and
// what the result panel, the reference line and the percent point make of them).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/drawing_surface.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_axes.h"
#include "plotting/core/paper_drawing.h"
#include "plotting/core/paper_fit.h"
#include "plotting/core/plotting_positions.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

// The parameters in effect on a paper, fitted or taken from the eye-fitted line, in the paper's
// own order (the Weibull paper: m, η, γ), and the correlation of the last least-squares fit.
// Single precision, as the programs keep them.
struct PaperParameters {
    std::array<float, 3> values{};
    float r = 0;

    friend bool operator==(const PaperParameters&, const PaperParameters&) = default;
};

// The axes of a drawn paper: where a time lies across it, which time lies at a position, and
// the probability scale up it.
struct PaperAxes {
    TimeAxisKind kind = TimeAxisKind::Logarithmic;
    std::optional<LogTimeAxis> logarithmic;  // for TimeAxisKind::Logarithmic
    LinearTimeAxis linear;                   // for TimeAxisKind::Linear
    ProbabilityScale scale;

    // nullopt unless the time range fits the axis (0 < xMin < xMax for a logarithmic axis,
    // xMin < xMax for a linear one, both finite).
    static std::optional<PaperAxes> make(TimeAxisKind kind, float xMin, float xMax,
                                         const ProbabilityScale& scale);
    double xOf(double t) const;
    double timeAt(double x) const;
    const PlotArea& area() const { return scale.area; }
};

// The analysis of one redraw of the paper.
struct PaperAnalysis {
    AnalysisError error = AnalysisError::None;
    RankedData ranked;
    bool fitted = false;  // false while the eye-fitted line replaces the fit
    PaperParameters parameters;
    std::optional<ConfidenceBand> band;
    // The working of the least-squares fit (none while the eye-fitted line stands for it).
    std::optional<FitWorking> working;
};

// What the chart state contributes to an analysis.
struct AnalysisContext {
    bool eyeFitActive = false;            // the eye-fitted line replaces the fit
    bool referenceLineRequested = false;  // a location search keeps the last location
    PaperParameters current;              // the parameters in effect before this redraw
};

// What a box of the reference-line dialog accepts (any single-precision number, and besides).
enum class ValueCheck {
    Positive,  // above 0: "０以下は指定できません"
    NonZero,   // not 0: "０は指定できません"
    Any,
};

// The reference-line dialog ("参考線") of a paper: two boxes and the distribution they give.
struct ReferenceLineForm {
    std::array<std::string_view, 2> captions;  // the Weibull paper: "m=", "η="
    std::array<ValueCheck, 2> checks{ValueCheck::Positive, ValueCheck::Positive};
    // The values the boxes open with, from the parameters in effect; nullptr: the values last
    // entered in the dialog (0 before the first).
    std::array<float, 2> (*valuesOf)(const PaperParameters& current) = nullptr;
    // The distribution function of the two values and its inverse, the time at which it
    // reaches F; NaN where the values give no distribution.
    double (*cdf)(double t, const std::array<float, 2>& values) = nullptr;
    double (*timeAt)(double F, const std::array<float, 2>& values) = nullptr;
    Rgb color{128, 0, 0};  // of the line: PaletteColor 4 unless the paper says otherwise
};

// A value of a paper's parameter panel, which the command-line tool prints under its name.
struct PanelValue {
    std::string_view name;   // "mu"
    std::string_view label;  // " μ ="
    double value = 0;
    std::string_view picture;  // "0.000E-#0"
};

// How a paper's chart looks where the members of the family differ.
struct PaperStyle {
    // The plot frame: the inner and outer frame, or one rectangle of line width 3.
    bool doubleFrame = true;
    // "( H(t)で計算 )" above the probability axis.
    bool hazardNote = true;
    // The top of the probability caption ("F(t)[%]") at x = 10.
    double probabilityCaptionY = 11;
    PointMarker marker = PointMarker::BlueDisc;
};

struct PaperDescription {
    // The program.
    std::string_view caption;          // every window's caption: "ZAVI0801"
    std::string_view settingsHeading;  // "【ワイブル確率プロット　パラメータ一覧】"
    std::string_view editorBanner;  // "◇◇◇ ワイブル確率プロット ◇◇◇"
    std::string_view functionKey9;  // the editor's F9 label
    AnalysisSettings defaults;
    CountWidth countWidth = CountWidth::Bits16;
    int dsizeLimit = 7000;  // the largest "Dsize" accepted
    SettingsScreen screen;  // the controls of the settings screen beyond the common ones

    // The paper.
    std::string_view chartTitle;  // "[  ワイブル確率プロット  ]"
    PlotArea area;                // the plot area of the paper
    TimeAxisKind timeAxis = TimeAxisKind::Logarithmic;
    double (*ordinate)(double F) = nullptr;         // y of a probability, increasing with F
    YAxisRange (*yAxisRange)(int range) = nullptr;  // the grid lines and labels of range 1..5
    std::string_view probabilityCaption;            // "F(t)[%]", left of the top of the axis
    PaperStyle style{};
    // The editor holds pairs of a time and its F(t) (a pair grid) instead of records.
    bool pairData = false;

    // The analysis of a redraw: the data set prepared and ranked in place, then the fit (or the
    // eye-fitted line's parameters), and the confidence band.
    PaperAnalysis (*analyze)(ReliabilityDataSet& data, const AnalysisSettings& settings,
                             const AnalysisContext& context) = nullptr;
    // The time at which a plotted time is drawn (the Weibull paper: t − γ).
    double (*plottedTime)(float t, const PaperParameters& parameters) = nullptr;
    // The parameters of a line on the paper (the eye-fitted line); the location and r carry
    // over from those in effect.
    PaperParameters (*parametersOfLine)(const ScreenLine& line, const PaperAxes& axes,
                                        const PaperParameters& current) = nullptr;
    // The result panel at a position (nothing when hidden).
    void (*drawPanel)(DrawingSurface& surface, LabelPosition position,
                      const PaperParameters& parameters) = nullptr;
    ReferenceLineForm reference;
    // The percent point: the time at which the distribution of the parameters reaches the
    // percentage; NaN where none exists.
    float (*percentPoint)(double percent, const PaperParameters& parameters) = nullptr;
    // The values of the parameter panel (papers whose panel is a list of values; nullptr for
    // the Weibull paper, whose panel is its own).
    std::vector<PanelValue> (*panelValues)(const PaperParameters& parameters) = nullptr;
    // The results the calculation table lists; nullptr: the panel's values.
    std::vector<PanelValue> (*resultValues)(const PaperParameters& parameters) = nullptr;

    // The paper drawn instead when the settings choose the second option of the screen's
    // choice frame (the extreme-value paper of minima); nullptr: none.
    const PaperDescription* second = nullptr;
};

// The paper that the settings choose: the description itself, or its second paper.
const PaperDescription& paperFor(const PaperDescription& paper, const AnalysisSettings& settings);

// The name of a screen of the program: "ZV" with the chapter and topic of the caption and the
// screen's number ("ZAVI0801", 3: "ZV080103").
std::string screenName(const PaperDescription& paper, int screen);

}  // namespace zavi
