/*
 * Runs the single-sample Weibull plot program as a cycle of a settings window, a data editor and a
 * chart window that share one settings object and one workbench. settingsConfirmed applies the
 * settings and opens the editor. F8 and F9 read the grid, then openChart copies the records, hides
 * the editor and opens at most one chart window. chartClosed restores that copy and shows the
 * editor again. The context's end flag decides whether closing a screen ends the whole program
 * through end().
 */
#include "plotting/ui/weibull_program.h"

#include "common/ui/qt_font_metrics.h"
#include "common/ui/widget_helpers.h"
#include "plotting/core/paper_axes.h"
#include "plotting/ui/chart_window.h"
#include "plotting/ui/settings_window.h"
#include "workbench/core/data_preparation.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/operation_dialogs.h"

namespace zavi {

// Function-local static: built on the first call, and the returned reference stays valid for the
// rest of the run.
const PlotProgramDescription& weibullPlotDescription() {
    static const PlotProgramDescription description{
        "ZAVI0801",
        "【ワイブル確率プロット　パラメータ一覧】",
        "◇◇◇ ワイブル確率プロット ◇◇◇",
        "*【F. 9】 --- ワイブル確率プロット",
        AnalysisSettings::weibullDefaults(),
        CountWidth::Bits16,
        kChapterMenuMaximumDsize,
    };
    return description;
}

DataEditorTexts editorTexts(const PlotProgramDescription& description) {
    return analysisEditorTexts(description.caption, description.editorBanner,
                               description.functionKey9);
}

WeibullProgram::WeibullProgram(ProgramContext& context, const PlotProgramDescription& description,
                               QObject* parent)
    : QObject(parent),
      context_(context),
      description_(description),
      settings_(description.defaults),
      workbench_(readDsize(context_.settings(), description.dsizeLimit)) {
    // The data set takes the description's count width and the default title, then gets the
    // default settings before any screen shows.
    workbench_.data.countWidth = description_.countWidth;
    workbench_.title = settings_.title;
    applyToDataSet(settings_, workbench_.data);
    setChartScale(context_.surface());

    settingsWindow_ =
        std::make_unique<SettingsWindow>(description_, settings_, context_.messages());
    connect(settingsWindow_.get(), &SettingsWindow::confirmed, this,
            &WeibullProgram::settingsConfirmed);
    // The end flag is set while the settings screen is shown, so closing it then ends the program;
    // settingsConfirmed clears the flag.
    connect(settingsWindow_.get(), &SettingsWindow::closedByUser, this, [this] {
        if (context_.endFlag()) {
            end();
        }
    });

    editor_ =
        std::make_unique<DataEditorWindow>(context_, editorTexts(description_), workbench_, *this);
}

// Disconnects first so that no closed signal from the chart window reaches chartClosed while the
// program is being destroyed.
WeibullProgram::~WeibullProgram() {
    if (chartWindow_) {
        QObject::disconnect(chartWindow_, nullptr, this, nullptr);
        delete chartWindow_;
    }
}

WeibullChartWindow* WeibullProgram::chartWindow() const {
    return chartWindow_;
}

QString WeibullProgram::caption() const {
    return toQString(description_.caption);
}

void WeibullProgram::start() {
    // Closing the settings screen without "設定完了" ends the program.
    context_.setEndFlag();
    settingsWindow_->showSettings();
}

void WeibullProgram::settingsConfirmed(bool normalizeData) {
    context_.setEndFlag(false);
    applyToDataSet(settings_, workbench_.data);
    workbench_.title = settings_.title;
    // normalizeData is false on the first confirmation of a run, so the data is adapted to the
    // data form only after later confirmations.
    if (normalizeData) {
        normalizeForForm(workbench_.data);
    }
    editor_->openEditor();
}

void WeibullProgram::functionKey8(DataEditorWindow& editor) {
    if (!editor.readGridIntoDataSet()) {
        return;
    }
    openScaleDialog(&editor, caption(), [this](TimeScale scale) {
        if (!context_.hasEnded()) {
            // Checked again because the program may have ended while the scale dialog was open.
            openChart(ChartKind::DataChart, scale == TimeScale::Linear
                                                ? DataChartScale::Linear
                                                : DataChartScale::Logarithmic);
        }
    });
}

void WeibullProgram::functionKey9(DataEditorWindow& editor) {
    if (!editor.readGridIntoDataSet()) {
        return;
    }
    // The paper needs three records; with fewer the key does nothing.
    if (workbench_.data.size() < kMinimumPlotRecords) {
        return;
    }
    openChart(ChartKind::ProbabilityPaper, chartState_.dataScale);
}

void WeibullProgram::openChart(ChartKind kind, DataChartScale scale) {
    // A key press while a chart window is open does nothing.
    if (chartWindow_) {
        return;
    }
    const auto records = workbench_.data.records();
    // Copied before the chart opens so restoreChartData can put the data set back after the chart
    // closes.
    chartRecords_.assign(records.begin(), records.end());
    editor_->hide();
    openChartWindow(chartState_, kind, scale);
    chartWindow_ = new WeibullChartWindow(*this);
    connect(chartWindow_, &WeibullChartWindow::closed, this, &WeibullProgram::chartClosed);
    chartWindow_->showChart();
}

void WeibullProgram::restoreChartData() {
    workbench_.data.assign(chartRecords_);
}

void WeibullProgram::chartClosed() {
    chartWindow_ = nullptr;
    if (context_.endFlag()) {
        end();
        return;
    }
    // The data set goes back to the grid's records; the grid itself was never touched.
    restoreChartData();
    editor_->showAgain();
}

void WeibullProgram::editorReturned(DataEditorWindow&) {
    if (context_.hasEnded()) {
        return;
    }
    // A data file loaded in the editor brings its own title.
    settings_.title = workbench_.title;
    // Set again so that closing the settings screen without confirming ends the program, as after
    // start.
    context_.setEndFlag();
    settingsWindow_->showSettings();
}

void WeibullProgram::editorEnded(DataEditorWindow&) {
    end();
}

void WeibullProgram::end() {
    // Returns at once once the context has ended, so repeated calls do nothing.
    if (context_.hasEnded()) {
        return;
    }
    context_.setEndFlag();
    if (chartWindow_) {
        chartWindow_->close();
    }
    editor_->hide();
    settingsWindow_->hide();
    context_.end();
}

}  // namespace zavi
