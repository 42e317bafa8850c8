#pragma once
// A probability-plot program (one PaperDescription) on its program context: its settings, its
// data workbench and its chart state, and the order of its screens:
//
//   settings screen --"設定完了"--> data editor --F8 (after the scale question)--> data chart
//                   <--"設定画面へ戻る"--         --F9 (three records or more)---> paper
//                                               <--the chart closes (the grid kept)--
//
// "終了" in the editor or the chart, or closing the settings screen, ends the program (the
// context's ended() signal; main quits on it). Windows are shown with show()/open(); no screen
// waits in a loop of its own.

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include "common/ui/program_context.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/paper_description.h"
#include "workbench/core/data_workbench.h"
#include "workbench/ui/editor_host.h"

namespace zavi {

class DataEditorWindow;
class SettingsWindow;
class ChartWindow;

// The texts of the program's data editor.
DataEditorTexts editorTexts(const PaperDescription& paper);

class ProbabilityPlotProgram : public QObject, public DataEditorHost {
    Q_OBJECT
  public:
    // The context must outlive the program (a test passes one with scripted services).
    // The context and the paper must outlive the program (a test passes a context with
    // scripted services).
    ProbabilityPlotProgram(ProgramContext& context, const PaperDescription& paper,
                           QObject* parent = nullptr);
    ~ProbabilityPlotProgram() override;

    // Shows the settings screen.
    void start();

    // DataEditorHost.
    void functionKey8(DataEditorWindow& editor) override;
    void functionKey9(DataEditorWindow& editor) override;
    void editorReturned(DataEditorWindow& editor) override;
    void editorEnded(DataEditorWindow& editor) override;

    // Opens the chart window on the data set just read from the grid.
    void openChart(ChartKind kind, DataChartScale scale);
    // "終了" of the chart: the end flag is set, so closing the chart ends the program.
    void setEndFlag() { context_.setEndFlag(); }
    // The chart rebuilds the data set before each redraw from the records it was opened with.
    void restoreChartData();

    const PaperDescription& paper() const { return paper_; }
    // The paper the chart draws: the program's, or its second paper when the settings choose
    // it (the extreme-value paper of minima).
    const PaperDescription& chartPaper() const { return paperFor(paper_, settings_); }
    QString caption() const;
    ProgramContext& context() const { return context_; }
    Messages& messages() const { return context_.messages(); }
    AnalysisSettings& settings() { return settings_; }
    DataWorkbench& workbench() { return workbench_; }
    ChartState& chartState() { return chartState_; }
    RecordedSurface& surface() { return context_.surface(); }
    DrawInterpreter& draw() { return context_.draw(); }
    bool endFlag() const { return context_.endFlag(); }
    bool hasEnded() const { return context_.hasEnded(); }

    SettingsWindow* settingsWindow() const { return settingsWindow_.get(); }
    // The data editor, built when the settings are first confirmed (null before).
    DataEditorWindow* editor() const { return editor_.get(); }
    // The chart window while it is open.
    ChartWindow* chartWindow() const;

  private:
    void settingsConfirmed(bool normalizeData);
    void chartClosed();
    void end();

    ProgramContext& context_;
    const PaperDescription& paper_;
    AnalysisSettings settings_;
    DataWorkbench workbench_;
    ChartState chartState_;
    std::vector<ReliabilityRecord> chartRecords_;  // the grid's records when the chart opened

    // The windows refer to the members above and go first.
    std::unique_ptr<SettingsWindow> settingsWindow_;
    std::unique_ptr<DataEditorWindow> editor_;
    QPointer<ChartWindow> chartWindow_;
};

}  // namespace zavi
