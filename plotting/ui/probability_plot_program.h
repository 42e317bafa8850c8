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

#include <QString>
#include <vector>

#include "plotting/core/paper_chart.h"
#include "plotting/ui/paper_program_base.h"

namespace zavi {

class ChartWindow;

// The texts of the program's data editor.
DataEditorTexts editorTexts(const PaperDescription& paper);

class ProbabilityPlotProgram : public PaperProgramBase {
    Q_OBJECT
  public:
    // The context and the paper must outlive the program (a test passes a context with
    // scripted services).
    ProbabilityPlotProgram(ProgramContext& context, const PaperDescription& paper,
                           QObject* parent = nullptr);

    // DataEditorHost.
    void functionKey8(DataEditorWindow& editor) override;
    void functionKey9(DataEditorWindow& editor) override;
    void editorReturned(DataEditorWindow& editor) override;

    // Opens the chart window on the data set just read from the grid.
    void openChart(ChartKind kind, DataChartScale scale);
    // "終了" of the chart: the end flag is set, so closing the chart ends the program.
    void setEndFlag() { context_.setEndFlag(); }
    // The chart rebuilds the data set before each redraw from the records it was opened with.
    void restoreChartData();

    // The paper the chart draws: the program's, or its second paper when the settings choose
    // it (the extreme-value paper of minima).
    const PaperDescription& chartPaper() const { return paperFor(paper_, settings_); }
    QString caption() const;
    Messages& messages() const { return context_.messages(); }
    ChartState& chartState() { return chartState_; }
    RecordedSurface& surface() { return context_.surface(); }
    DrawInterpreter& draw() { return context_.draw(); }
    bool endFlag() const { return context_.endFlag(); }
    bool hasEnded() const { return context_.hasEnded(); }

    // The chart window while it is open.
    ChartWindow* chartWindow() const;

  protected:
    void settingsConfirmed(bool normalizeData) override;
    void chartClosed() override;

  private:
    ChartState chartState_;
    std::vector<ReliabilityRecord> chartRecords_;  // the grid's records when the chart opened
};

}  // namespace zavi
