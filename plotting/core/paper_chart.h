#pragma once
// The chart screen of the probability plots: the reliability data chart (every record as a bar
// with its failure or censoring symbol, fifteen to a page) and the probability paper of a
// PaperDescription (grid, points, fitted line, reference line, confidence band and result
// panel), the line fitted by eye ("めのこ線"), and the checks of the reference-line dialog. The
// chart routine draws on a surface in the user scale of setChartScale; the window clears the
// surface before each redraw and shows the returned error's message.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/draw_macro.h"
#include "common/core/drawing_surface.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_axes.h"
#include "plotting/core/paper_description.h"
#include "plotting/core/paper_drawing.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

enum class ChartKind : int { DataChart = 1, ProbabilityPaper = 2 };
// The time axis of the reliability data chart.
enum class DataChartScale { Logarithmic, Linear };

// The eye-fit buttons Command1(0..3).
enum class EyeFitMove : int { Left = 0, RotateLeft = 1, RotateRight = 2, Right = 3 };

struct ReferenceLineRequest {
    bool requested = false;         // drawn by the next redraw of the paper, which clears it
    std::array<float, 2> values{};  // the two values of the dialog (kept for its next opening)
};

// What the last drawing of the paper left for the eye-fit: the axes, the points on the screen
// and the line drawn.
struct PaperView {
    bool valid = false;
    PaperAxes axes;
    std::vector<ScreenPoint> points;
    ScreenLine line;
};

// The chart state of the program (it outlives the chart window, except where noted).
struct ChartState {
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
    PaperParameters current;  // the parameters in effect (fitted or eye-fitted)
    PaperView paper;

    // The records and settings the chart was last opened on (the eye-fitted line belongs to
    // them).
    std::vector<ReliabilityRecord> openedRecords;
    std::optional<AnalysisSettings> openedSettings;

    // The paper last drawn: its analysis and the data set as that analysis left it (prepared),
    // which its calculation table shows; none after the data chart or an error.
    std::optional<PaperAnalysis> drawnAnalysis;
    std::optional<ReliabilityDataSet> drawnData;
};

// ER_MES: after an analysis error (whose message analysisErrorText gives) the chart state drops
// its reference line and its eye-fitted line.
void ER_MES(AnalysisError code, ChartState& state);

// The window opens from the editor: F8 opens the data chart in the time scale chosen in the
// scale dialog, F9 the paper (the scale stays). The movement coefficient becomes 1 and the data
// chart starts at its first page.
void openChartWindow(ChartState& state, ChartKind kind, DataChartScale dataScale);

// The chart opens on these records and settings: an eye-fitted line fitted to others is
// dropped (the paper then fits again); on the same ones it stays, as the program's state.
void keepEyeFitOnlyForSameData(ChartState& state, std::span<const ReliabilityRecord> records,
                               const AnalysisSettings& settings);

// The chart routine: redraws the current chart kind (on a cleared surface). The paper analyses
// the data set first (the description's analysis: prepareAndRank and the fit, in place); on an
// error nothing is drawn, the state is reset as by ER_MES, and the error is returned for the
// window to show its text. Only a paper drawn by this call is left for the eye-fit
// (state.paper.valid). A time range that gives no axis (validTimeRange of the paper's time axis,
// or of the data chart's scale) gives InvalidData.
AnalysisError drawChart(DrawingSurface& surface, DrawInterpreter& draw,
                        const PaperDescription& paper, const AnalysisSettings& settings,
                        ReliabilityDataSet& data, ChartState& state);

// The chart kind 1: frame, time axis, and the page of records from state.pageStart (the totals
// are recomputed on the first page); afterwards pageStart is the last record drawn.
void drawDataChart(DrawingSurface& surface, DrawInterpreter& draw, const AnalysisSettings& settings,
                   ReliabilityDataSet& data, ChartState& state);

// The chart kind 2 from an analysis without error: frame, time axis with grid, Y axis, points,
// the fitted (or eye-fitted) line, the reference line when requested (then the request is
// cleared), the confidence band and the result panel. Leaves the parameters in effect and the
// paper's view in the state.
void drawPaper(DrawingSurface& surface, DrawInterpreter& draw, const PaperDescription& paper,
               const AnalysisSettings& settings, const PaperAnalysis& analysis, ChartState& state);

// The axes of a paper inside its frame: the time axis with its grid, the horizontal grid lines
// and the labels of the Y-axis range, and the time caption under the right end ("t", the unit
// in brackets and the arrow).
void drawPaperAxes(DrawingSurface& surface, DrawInterpreter& draw, const PaperAxes& axes,
                   const YAxisRange& yAxis, std::string_view unit);

// ---------------------------------------------------------------------------------------------
// Buttons of the main row

// "次図表": true (redraw) when the data chart has more pages; the page start already points at
// the last record drawn.
bool nextDataPage(ChartState& state);
// "前図表": true (redraw) when the page start exceeds 16; it moves back by the records of this
// page and fifteen more.
bool previousDataPage(ChartState& state);
// "尺変更": toggles the data chart's scale and goes back to its first page.
void toggleDataScale(ChartState& state);
// "グラフ表示": the paper needs two records; with fewer, InsufficientData (the caller shows
// ER_MES's text; the state was reset).
AnalysisError switchToPaper(ChartState& state, int recordCount);
// "図表表示": the data chart in the logarithmic scale from its first page.
void switchToDataChart(ChartState& state);

// The buttons Command(0..6) of the main row; what they do depends on the chart kind (data
// chart / paper).
enum class ChartButton : int {
    ShowData = 0,               // "データ表示": back to the editor
    OtherChart = 1,             // "グラフ表示" / "図表表示"
    NextPageOrEyeFit = 2,       // "次図表" / "めのこ線設定"
    PreviousPageOrRelease = 3,  // "前図表" / "めのこ線解除"
    ScaleOrReferenceLine = 4,   // "尺変更" / "参考線"
    PercentPoint = 5,           // (hidden) / "パーセント点"
    End = 6,                    // "終了"
};
// The eye-fit row Command1(0..4): the four moves, then "復帰(CR)".
enum class EyeFitButton : int { Left = 0, RotateLeft = 1, RotateRight = 2, Right = 3, Return = 4 };

// Captions of Command(0..6) for a chart kind; an empty caption is a hidden button.
std::array<std::string_view, 7> mainButtonCaptions(ChartKind kind);
// Captions of the eye-fit row Command1(0..4).
std::array<std::string_view, 5> eyeFitButtonCaptions();

// ---------------------------------------------------------------------------------------------
// Eye-fit ("めのこ線")

// The effect of a move on the line: left a + k, right a - k, a left turn b + 0.01 k with
// a - 0.01 k alp, a right turn b - 0.01 k with a + 0.01 k alp (turns about x = alp).
void applyEyeFitMove(float& a, float& b, EyeFitMove move, float k, double middle);

// "めのこ線設定": Menoko_INI (the line drawn last becomes the eye-fitted line; Menoko_SUB),
// then one move of the kind of the last eye-fit move. Nothing without a drawn paper.
void startEyeFit(DrawingSurface& surface, const PaperDescription& paper,
                 const AnalysisSettings& settings, ChartState& state);
// A move: the line is moved, the inside of the plot area cleared, the points and the line
// (PaletteColor 2) drawn again, the parameters taken from the line, and the panel drawn again.
void moveEyeFit(DrawingSurface& surface, const PaperDescription& paper,
                const AnalysisSettings& settings, ChartState& state, EyeFitMove move);
// "めのこ線解除": the next redraw fits again.
void releaseEyeFit(ChartState& state);

// A positive value: NotPositive for 0 or less; BeyondSinglePrecision for a value beyond single
// precision.
InputError checkPositiveInput(std::string_view text);
// Any single-precision value.
InputError checkSinglePrecisionInput(std::string_view text);

// Enter in Text1 of the eye-fit row: the movement coefficient, unless refused (then it stays).
InputError setMovementCoefficient(ChartState& state, std::string_view text);

// ---------------------------------------------------------------------------------------------
// Reference line ("参考線") and its dialog

// The reference line of a distribution function on the paper, placed by referenceSegment;
// nullopt when its values give no distribution (the line is then not drawn).
std::optional<Segment> referenceLineSegment(const ReferenceLineForm& form,
                                            const std::array<float, 2>& values, float xMin,
                                            float xMax, const PaperAxes& axes);

// The dialog's boxes open with the values in the signed number text.
std::array<std::string, 2> referenceDialogFields(const std::array<float, 2>& values);
// The values the dialog opens with: the form's values of the parameters in effect, or those
// last entered.
std::array<float, 2> referenceDialogValues(const ReferenceLineForm& form, const ChartState& state);
// A box's text (field 0 or 1) checked as the form asks.
InputError checkReferenceInput(const ReferenceLineForm& form, int field, std::string_view text);

struct ReferenceDialogResult {
    InputError error = InputError::None;  // the dialog stays open when refused
    int field = 0;                        // the box that gets the focus when refused (0 or 1)

    bool ok() const { return error == InputError::None; }
};
// "表示": both values checked as the form asks, then the request is set (the paper is redrawn
// after the dialog).
ReferenceDialogResult acceptReferenceLine(const ReferenceLineForm& form,
                                          const std::array<std::string_view, 2>& texts,
                                          ChartState& state);
// "キャンセル".
void cancelReferenceLine(ChartState& state);

// ---------------------------------------------------------------------------------------------
// Percent-point dialog ("パーセント点")

// Enter in the box: PercentRange when the percentage is not strictly between 0 and 100.
InputError checkPercentInput(std::string_view text);

struct PercentPointResult {
    InputError error = InputError::None;  // when refused nothing is computed
    float time = 0;
    std::string text;  // the result label: "t[" + unit + "]=" and the signed number text

    bool ok() const { return error == InputError::None; }
};

// "計算": the paper's percent point of the typed percentage with the parameters in effect.
PercentPointResult percentPointResult(std::string_view text, std::string_view unit,
                                      const PaperDescription& paper,
                                      const PaperParameters& parameters);

// The probability paper is opened from the editor (F9) only with at least this many records;
// with fewer the request is ignored.
inline constexpr int kMinimumPlotRecords = 3;

// Fixed texts of the chart screen.
inline constexpr std::string_view kDataChartTitle = "［ 信頼性データ図表 ］";

}  // namespace zavi
