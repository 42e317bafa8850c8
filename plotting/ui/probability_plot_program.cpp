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
    : QObject(parent),
      context_(context),
      paper_(paper),
      settings_(paper.defaults),
      workbench_(readDsize(context_.settings(), paper.dsizeLimit)) {
    workbench_.data.countWidth = paper_.countWidth;
    workbench_.grid().setPairLayout(paper_.pairData);
    workbench_.title = settings_.title;
    applyToDataSet(settings_, workbench_.data);
    setChartScale(context_.surface());

    settingsWindow_ = std::make_unique<SettingsWindow>(paper_, settings_, context_.messages());
    connect(settingsWindow_.get(), &SettingsWindow::confirmed, this,
            &ProbabilityPlotProgram::settingsConfirmed);
    connect(settingsWindow_.get(), &SettingsWindow::closedByUser, this, [this] {
        if (context_.endFlag()) {
            end();
        }
    });
}

ProbabilityPlotProgram::~ProbabilityPlotProgram() {
    if (chartWindow_) {
        QObject::disconnect(chartWindow_, nullptr, this, nullptr);
        delete chartWindow_;
    }
}

ChartWindow* ProbabilityPlotProgram::chartWindow() const {
    return chartWindow_;
}

QString ProbabilityPlotProgram::caption() const {
    return toQString(paper_.caption);
}

void ProbabilityPlotProgram::start() {
    // Closing the settings screen without "設定完了" ends the program.
    context_.setEndFlag();
    settingsWindow_->showSettings();
}

void ProbabilityPlotProgram::settingsConfirmed(bool normalizeData) {
    context_.setEndFlag(false);
    applyToDataSet(settings_, workbench_.data);
    workbench_.title = settings_.title;
    if (normalizeData) {
        normalizeForForm(workbench_.data);
    }
    if (!editor_) {
        // Built when first needed: the program starts on the settings screen alone.
        editor_ =
            std::make_unique<DataEditorWindow>(context_, editorTexts(paper_), workbench_, *this);
    }
    editor_->openEditor();
}

void ProbabilityPlotProgram::functionKey8(DataEditorWindow& editor) {
    if (!editor.readGridIntoDataSet()) {
        return;
    }
    openScaleDialog(&editor, caption(), [this](TimeScale scale) {
        if (!context_.hasEnded()) {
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
    if (chartWindow_) {
        return;
    }
    const auto records = workbench_.data.records();
    chartRecords_.assign(records.begin(), records.end());
    editor_->hide();
    keepEyeFitOnlyForSameData(chartState_, chartRecords_, settings_);
    openChartWindow(chartState_, kind, scale);
    chartWindow_ = new ChartWindow(*this);
    connect(chartWindow_, &ChartWindow::closed, this, &ProbabilityPlotProgram::chartClosed);
    chartWindow_->showChart();
}

void ProbabilityPlotProgram::restoreChartData() {
    workbench_.data.assign(chartRecords_);
}

void ProbabilityPlotProgram::chartClosed() {
    chartWindow_ = nullptr;
    if (context_.endFlag()) {
        end();
        return;
    }
    // The data set goes back to the grid's records; the grid itself was never touched.
    restoreChartData();
    editor_->showAgain();
}

void ProbabilityPlotProgram::editorReturned(DataEditorWindow&) {
    if (context_.hasEnded()) {
        return;
    }
    // A data file loaded in the editor brings its own title.
    settings_.title = workbench_.title;
    context_.setEndFlag();
    settingsWindow_->showSettings();
}

void ProbabilityPlotProgram::editorEnded(DataEditorWindow&) {
    end();
}

void ProbabilityPlotProgram::end() {
    if (context_.hasEnded()) {
        return;
    }
    context_.setEndFlag();
    if (chartWindow_) {
        chartWindow_->close();
    }
    if (editor_) {
        editor_->hide();
    }
    settingsWindow_->hide();
    context_.end();
}

}  // namespace zavi
