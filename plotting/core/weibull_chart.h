#pragma once
// The chart screen of the Weibull plot: the reliability data chart (every record as a bar with
// its failure or censoring symbol, fifteen to a page) and the Weibull probability paper (grid,
// points, fitted line, reference line, confidence band and result panel), the line fitted by
// eye ("めのこ線"), and the checks and texts of the reference-line dialog. The chart routine
// draws on a surface in the user scale of setChartScale; the window clears the surface before
// each redraw and shows the returned error's message.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/draw_macro.h"
#include "common/core/drawing_surface.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_axes.h"
#include "plotting/core/paper_drawing.h"
#include "plotting/core/weibull_analysis.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

enum class ChartKind : int { DataChart = 1, ProbabilityPaper = 2 };
// The time axis of the reliability data chart.
enum class DataChartScale { Logarithmic, Linear };

// The eye-fit buttons Command1(0..3).
enum class EyeFitMove : int { Left = 0, RotateLeft = 1, RotateRight = 2, Right = 3 };

struct ReferenceLineRequest {
    bool requested = false;  // drawn by the next redraw of the paper, which clears it
    float m = 0;
    float eta = 0;
};

// What the last drawing of the paper left for the eye-fit: the axes, the points on the screen
// and the line drawn.
struct PaperView {
    bool valid = false;
    LogTimeAxis axis;
    ProbabilityScale scale;
    std::vector<ScreenPoint> points;
    ScreenLine line;
};

// The chart state of the program (it outlives the chart window, except where noted).
struct WeibullChartState {
    ChartKind kind = ChartKind::DataChart;
    DataChartScale dataScale = DataChartScale::Logarithmic;  // of the data chart
    int pageStart = 0;  // the last record drawn on the data chart (0 before the first page)
    int recordsOnPage = 0;
    bool morePages = false;

    bool eyeFitActive = false;
    float eyeFitA = 0;  // the eye-fitted line yb = a + b x in screen units
    float eyeFitB = 0;
    double eyeFitMiddle = 0;  // alp: the middle x of the line, the centre of a turn
    EyeFitMove lastEyeFitMove = EyeFitMove::Left;
    float movementCoefficient = 1;  // reset to 1 when the window opens

    ReferenceLineRequest reference;
    WeibullParameters current;  // the parameters in effect (fitted or eye-fitted)
    PaperView paper;
};

// ER_MES: the message of an analysis error, after which the chart state drops its reference
// line and its eye-fitted line.
std::string_view ER_MES(AnalysisError code, WeibullChartState& state);

// The window opens from the editor: F8 opens the data chart in the time scale chosen in the
// scale dialog, F9 the paper (the scale stays). The movement coefficient becomes 1 and the data
// chart starts at its first page.
void openChartWindow(WeibullChartState& state, ChartKind kind, DataChartScale dataScale);

// The chart routine: redraws the current chart kind (on a cleared surface). The paper analyses
// the data set first (prepareAndRank and the fit, in place); on an error nothing is drawn, the
// state is reset as by ER_MES, and the error is returned for the window to show its text.
// Only a paper drawn by this call is left for the eye-fit (state.paper.valid).
// A time range that is not 0 < xMin < xMax gives InvalidData.
AnalysisError drawWeibullChart(DrawingSurface& surface, DrawInterpreter& draw,
                               const AnalysisSettings& settings, ReliabilityDataSet& data,
                               WeibullChartState& state);

// The chart kind 1: frame, time axis, and the page of records from state.pageStart (the totals
// are recomputed on the first page); afterwards pageStart is the last record drawn.
void drawDataChart(DrawingSurface& surface, DrawInterpreter& draw, const AnalysisSettings& settings,
                   ReliabilityDataSet& data, WeibullChartState& state);

// The chart kind 2 from an analysis without error: frame, time axis with grid, Y axis, points,
// the fitted (or eye-fitted) line, the reference line when requested (then the request is
// cleared), the confidence band and the result panel. Leaves the parameters in effect and the
// paper's view in the state.
void drawWeibullPaper(DrawingSurface& surface, DrawInterpreter& draw,
                      const AnalysisSettings& settings, const WeibullAnalysis& analysis,
                      WeibullChartState& state);

// The result panel at the panel position (nothing when hidden): a white box with a magenta
// outline and m, eta, gamma, r, mu and sigma in PaletteColor 5.
void drawResultPanel(DrawingSurface& surface, LabelPosition position,
                     const WeibullParameters& parameters);

// ---------------------------------------------------------------------------------------------
// Buttons of the main row

// "次図表": true (redraw) when the data chart has more pages; the page start already points at
// the last record drawn.
bool nextDataPage(WeibullChartState& state);
// "前図表": true (redraw) when the page start exceeds 16; it moves back by the records of this
// page and fifteen more.
bool previousDataPage(WeibullChartState& state);
// "尺変更": toggles the data chart's scale and goes back to its first page.
void toggleDataScale(WeibullChartState& state);
// "グラフ表示": the paper needs two records; with fewer, InsufficientData (the caller shows
// ER_MES's text; the state was reset).
AnalysisError switchToPaper(WeibullChartState& state, int recordCount);
// "図表表示": the data chart in the logarithmic scale from its first page.
void switchToDataChart(WeibullChartState& state);

// Captions of Command(0..6) for a chart kind; an empty caption is a hidden button.
std::array<std::string_view, 7> mainButtonCaptions(ChartKind kind);
// Captions of the eye-fit row Command1(0..4).
std::array<std::string_view, 5> eyeFitButtonCaptions();

// ---------------------------------------------------------------------------------------------
// Eye-fit ("めのこ線")

// m and eta of a line on the paper: m = b P / (Q ln 10) (the slope in decades of time per unit
// of ordinate) and eta the time at which the line crosses the ordinate 0 (F = 1 - 1/e).
// A horizontal line gives m = 0 and an eta that is not finite.
struct EyeFitEstimate {
    float m = 0;
    float eta = 0;
};
EyeFitEstimate eyeFitEstimate(const ScreenLine& line, const LogTimeAxis& axis,
                              const ProbabilityScale& scale);

// The effect of a move on the line: left a + k, right a - k, a left turn b + 0.01 k with
// a - 0.01 k alp, a right turn b - 0.01 k with a + 0.01 k alp (turns about x = alp).
void applyEyeFitMove(float& a, float& b, EyeFitMove move, float k, double middle);

// "めのこ線設定": Menoko_INI (the line drawn last becomes the eye-fitted line; Menoko_SUB),
// then one move of the kind of the last eye-fit move. Nothing without a drawn paper.
void startEyeFit(DrawingSurface& surface, const AnalysisSettings& settings,
                 WeibullChartState& state);
// A move: the line is moved, the inside of the plot area cleared, the points and the line
// (PaletteColor 2) drawn again, m and eta taken from the line, and the panel drawn again.
void moveEyeFit(DrawingSurface& surface, const AnalysisSettings& settings, WeibullChartState& state,
                EyeFitMove move);
// "めのこ線解除": the next redraw fits again.
void releaseEyeFit(WeibullChartState& state);

// Messages of the dialogs' number checks.
inline constexpr std::string_view kNotPositiveError = "０以下は指定できません";

// A positive value: "０以下は指定できません" for 0 or less; ER_MES's "入力データが不正です。"
// for a value beyond single precision.
std::optional<std::string_view> checkPositiveInput(std::string_view text);

// Enter in Text1 of the eye-fit row: the movement coefficient, unless refused (then it stays).
std::optional<std::string_view> setMovementCoefficient(WeibullChartState& state,
                                                       std::string_view text);

// ---------------------------------------------------------------------------------------------
// Reference line ("参考線") and its dialog ZV080104

// The reference line F(t) = 1 - exp(-(t / eta)^m) (without gamma) on the paper, placed by
// referenceSegment; nullopt unless m and eta are positive and both ends can be placed.
std::optional<Segment> weibullReferenceSegment(float m, float eta, float xMin, float xMax,
                                               const LogTimeAxis& axis,
                                               const ProbabilityScale& scale);

// The dialog's boxes open with m and eta in the signed number text.
struct ReferenceDialogFields {
    std::string m;
    std::string eta;
};
ReferenceDialogFields referenceDialogFields(float m, float eta);

enum class ReferenceField { M, Eta };
struct ReferenceDialogResult {
    bool ok = false;
    std::string_view message;  // when not ok; the dialog stays open
    ReferenceField focus = ReferenceField::M;
};
// "表示": both values positive, then the request is set (the paper is redrawn after the dialog).
ReferenceDialogResult acceptReferenceLine(std::string_view mText, std::string_view etaText,
                                          WeibullChartState& state);
// "キャンセル".
void cancelReferenceLine(WeibullChartState& state);

// The probability paper is opened from the editor (F9) only with at least this many records;
// with fewer the request is ignored.
inline constexpr int kMinimumPlotRecords = 3;

// Fixed texts of the chart screen.
inline constexpr std::string_view kDataChartTitle = "［ 信頼性データ図表 ］";
inline constexpr std::string_view kWeibullPaperTitle = "[  ワイブル確率プロット  ]";

}  // namespace zavi
