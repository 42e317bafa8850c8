/*
 * Implements the single-grid probability-plot program. Construction sets the grid's pair layout,
 * the surface's chart scale and the screens. F8 reads the grid, asks for a time scale and opens
 * the data chart; F9 reads the grid and opens the paper. openChart copies the grid's records into
 * chartRecords_, hides the editor and opens a ChartWindow on the chart state. When that window
 * closes, the end flag decides between ending the program and returning to the editor with the
 * data set restored from chartRecords_.
 */
#include "plotting/ui/probability_plot_program.h"

#include "common/ui/qt_font_metrics.h"
#include "common/ui/widget_helpers.h"
#include "plotting/core/paper_axes.h"
#include "plotting/ui/chart_window.h"
#include "plotting/ui/settings_window.h"
#include "workbench/core/data_preparation.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/operation_dialogs.h"

namespace zavi {

DataEditorTexts editorTexts(const PaperDescription& paper) {
    DataEditorTexts texts =
        analysisEditorTexts(paper.caption, paper.editorBanner, paper.functionKey9);
    if (paper.pairData) {
        // One file dialog for F5 and F6, no failure modes, no run menu.
        texts.keyCaptions = {
            {5, QString::fromUtf8("*【F. 5】 --- データファイル")}, {6, QString()}, {7, QString()}};
        texts.runMenu8.clear();
        texts.runMenu9.clear();
    }
    return texts;
}

ProbabilityPlotProgram::ProbabilityPlotProgram(ProgramContext& context,
                                               const PaperDescription& paper, QObject* parent)
    : PaperProgramBase(context, paper, 1, parent) {
    // The single grid is laid out for pairs only on a pair paper.
    workbench_.grid().setPairLayout(paper_.pairData);
    setChartScale(context_.surface());
    makeScreens(editorTexts(paper_));
}

ChartWindow* ProbabilityPlotProgram::chartWindow() const {
    return static_cast<ChartWindow*>(chartWindowShown());
}

QString ProbabilityPlotProgram::caption() const {
    return toQString(paper_.caption);
}

void ProbabilityPlotProgram::settingsConfirmed(bool normalizeData) {
    applySettings();
    if (normalizeData) {
        normalizeForForm(workbench_.data);
    }
    openedEditor().openEditor();
}

void ProbabilityPlotProgram::functionKey8(DataEditorWindow& editor) {
    if (!editor.readGridIntoDataSet()) {
        return;
    }
    // The chart opens from the dialog's callback once a scale is chosen; if the program has ended
    // by then, nothing opens.
    openScaleDialog(&editor, caption(), [this](TimeScale scale) {
        if (!context_.hasEnded()) {
            // TimeScale::Linear maps to the linear data chart, and every other scale maps to the
            // logarithmic one.
            openChart(ChartKind::DataChart, scale == TimeScale::Linear
                                                ? DataChartScale::Linear
                                                : DataChartScale::Logarithmic);
        }
    });
}

void ProbabilityPlotProgram::functionKey9(DataEditorWindow& editor) {
    if (!editor.readGridIntoDataSet()) {
        return;
    }
    // The paper needs three records; with fewer the key does nothing.
    if (workbench_.data.size() < kMinimumPlotRecords) {
        return;
    }
    openChart(ChartKind::ProbabilityPaper, chartState_.dataScale);
}

void ProbabilityPlotProgram::openChart(ChartKind kind, DataChartScale scale) {
    // Only one chart at a time; a key pressed while one is open does nothing.
    if (chartWindowShown()) {
        return;
    }
    const auto records = workbench_.data.records();
    // The records are copied, so the data set the chart started from can be restored after redraws
    // change it.
    chartRecords_.assign(records.begin(), records.end());
    editor_->hide();
    keepEyeFitOnlyForSameData(chartState_, chartRecords_, settings_);
    openChartWindow(chartState_, kind, scale);
    // The window reads the program's chart state when it is built, so openChartWindow has to come
    // first.
    showChartWindow(new ChartWindow(*this));
}

void ProbabilityPlotProgram::restoreChartData() {
    workbench_.data.assign(chartRecords_);
}

void ProbabilityPlotProgram::chartClosed() {
    // The flag is set by the chart's 終了 through setEndFlag; without it, closing the chart returns
    // to the editor.
    if (context_.endFlag()) {
        end();
        return;
    }
    // The data set goes back to the grid's records; the grid itself was never touched.
    restoreChartData();
    // The editor is shown again only after the data set is restored, so it sees the records the
    // chart opened with.
    editor_->showAgain();
}

void ProbabilityPlotProgram::editorReturned(DataEditorWindow&) {
    returnToSettings();
}

}  // namespace zavi
