#pragma once
// The two-sample Weibull plot program (ZAVI0805) on its program context: the settings screen of
// the Weibull paper without location, confidence level and panel list, the data editor with one
// grid per level under a tab strip, and the chart window that draws both levels on one paper.
//
//   settings screen --"設定完了"--> editor (levels 1 and 2) --F9--> chart window
//                   <--"設定画面へ戻る"--                   <--"データ入力へ" / closing--

#include <optional>

#include "plotting/core/two_sample_plot.h"
#include "plotting/ui/level_chart_window.h"
#include "plotting/ui/paper_program_base.h"

namespace zavi {

class TwoSampleProgram;

// The chart window Zv080503: the paper of both levels, "データ入力へ", and "画面COPY(&P)".
class TwoSampleChartWindow : public LevelChartWindow {
    Q_OBJECT
  public:
    explicit TwoSampleChartWindow(TwoSampleProgram& program, QWidget* parent = nullptr);

    // Shows the window over the whole screen, analyses the levels and draws the chart; a failed
    // analysis is reported and leaves the chart empty.
    void showChart();

  protected:
    // The working of both levels' fits.
    void openWorkingTable() override;
    void placeBackButton() override;

  private:
    TwoSampleProgram& program_;
    std::optional<TwoSampleAnalysis> analysis_;  // of the chart shown
};

class TwoSampleProgram : public LevelPaperProgram {
    Q_OBJECT
  public:
    // The context must outlive the program.
    explicit TwoSampleProgram(ProgramContext& context, QObject* parent = nullptr);

    void editorReturned(DataEditorWindow& editor) override;

    TwoSampleChartWindow* chartWindow() const {
        return static_cast<TwoSampleChartWindow*>(chartWindowShown());
    }

  protected:
    void openLevelChart() override;
};

}  // namespace zavi
