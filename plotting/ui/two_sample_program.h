#pragma once
// The two-sample Weibull plot program (ZAVI0805) on its program context: the settings screen of
// the Weibull paper without location, confidence level and panel list, the data editor with one
// grid per level under a tab strip, and the chart window that draws both levels on one paper.
//
//   settings screen --"設定完了"--> editor (levels 1 and 2) --F9--> chart window
//                   <--"設定画面へ戻る"--                   <--"データ入力へ" / closing--

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

#include "common/ui/program_context.h"

#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_description.h"
#include "plotting/core/two_sample_plot.h"
#include "workbench/core/data_workbench.h"
#include "workbench/ui/editor_host.h"

class QAction;
class QPushButton;

namespace zavi {

class DataEditorWindow;
class SettingsWindow;
class SurfaceView;
class TwoSampleProgram;

// The chart window Zv080503: the paper of both levels, "データ入力へ", and "画面COPY(&P)".
class TwoSampleChartWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit TwoSampleChartWindow(TwoSampleProgram& program, QWidget* parent = nullptr);

    // Shows the window over the whole screen, analyses the levels and draws the chart; a failed
    // analysis is reported and leaves the chart empty.
    void showChart();
    SurfaceView* view() const { return view_; }

  signals:
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    TwoSampleProgram& program_;
    SurfaceView* view_;
    QPushButton* back_;
    QAction* workingTableAction_;
    std::optional<TwoSampleAnalysis> analysis_;  // of the chart shown
};

class TwoSampleProgram : public QObject, public DataEditorHost {
    Q_OBJECT
  public:
    // The context must outlive the program.
    explicit TwoSampleProgram(ProgramContext& context, QObject* parent = nullptr);
    ~TwoSampleProgram() override;

    // Shows the settings screen.
    void start();

    // DataEditorHost.
    void functionKey8(DataEditorWindow& editor) override;
    void functionKey9(DataEditorWindow& editor) override;
    void editorReturned(DataEditorWindow& editor) override;
    void editorEnded(DataEditorWindow& editor) override;

    const PaperDescription& paper() const { return twoSamplePaper(); }
    ProgramContext& context() const { return context_; }
    AnalysisSettings& settings() { return settings_; }
    DataWorkbench& workbench() { return workbench_; }
    // The records of each level as F9 read them from the grids.
    const std::vector<std::vector<ReliabilityRecord>>& levels() const { return levels_; }

    SettingsWindow* settingsWindow() const { return settingsWindow_.get(); }
    DataEditorWindow* editor() const { return editor_.get(); }
    TwoSampleChartWindow* chartWindow() const { return chartWindow_; }

  private:
    void settingsConfirmed();
    void chartClosed();
    void end();

    ProgramContext& context_;
    AnalysisSettings settings_;
    DataWorkbench workbench_;
    std::vector<std::vector<ReliabilityRecord>> levels_;

    std::unique_ptr<SettingsWindow> settingsWindow_;
    std::unique_ptr<DataEditorWindow> editor_;
    QPointer<TwoSampleChartWindow> chartWindow_;
};

// The heading of a level's time column: "水準 1[hr]".
std::string levelTimeHeading(int level, std::string_view unit);

}  // namespace zavi
