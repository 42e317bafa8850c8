#pragma once
// The Weibull-Arrhenius analysis (ZAVI1204) on its program context: the settings screen of the
// Weibull paper with the Arrhenius section under it, the data editor with one grid per
// temperature level, and the chart window with the half-size paper beside the Arrhenius plot.
//
//   settings screen (once) --"設定完了"--> editor (levels 1 to 3) --F9--> chart window
//                                                                <--"データ入力へ" / closing--
//
// The editor's end commands end the program; closing the editor ends it too, as there is no
// settings screen to go back to.

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <array>
#include <memory>

#include "common/ui/program_context.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/ui/settings_window.h"
#include "testdesign/core/weibull_arrhenius.h"
#include "workbench/core/data_workbench.h"
#include "workbench/ui/editor_host.h"

class QAction;
class QLineEdit;
class QPushButton;

namespace zavi {

class DataEditorWindow;
class SurfaceView;
class WeibullArrheniusProgram;

// The Arrhenius section of the settings screen: Text(0) to Text(6) under their heading.
class ArrheniusSettingsSection : public QObject, public SettingsSection {
    Q_OBJECT
  public:
    explicit ArrheniusSettingsSection(WeibullArrheniusSettings& settings);

    int build(QWidget* window, int top) override;
    void showSettings() override;
    bool confirm(Messages& messages, QWidget* window) override;
    QWidget* firstControl() const override;

    QLineEdit* box(WeibullArrheniusBox which) const { return boxes_[std::size_t(which)]; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    WeibullArrheniusSettings& settings_;
    QWidget* window_ = nullptr;
    std::array<QLineEdit*, 7> boxes_{};
};

// The chart window ZV120403: the chart, "データ入力へ" at the bottom and "画面COPY(&P)".
class WeibullArrheniusChartWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit WeibullArrheniusChartWindow(WeibullArrheniusProgram& program,
                                         QWidget* parent = nullptr);

    // Shows the window, analyses the levels and draws the chart, once for this opening: a failed
    // analysis is reported once and leaves the chart empty.
    void showChart();
    SurfaceView* view() const { return view_; }
    const WeibullArrheniusAnalysis& analysis() const { return analysis_; }
    const WeibullArrheniusChart& chart() const { return chart_; }
    // "計算表": the calculation table of the chart on the screen.
    void openWorkingTable();

  signals:
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    WeibullArrheniusProgram& program_;
    SurfaceView* view_;
    QPushButton* back_;
    QAction* workingTableAction_ = nullptr;
    WeibullArrheniusAnalysis analysis_;
    WeibullArrheniusChart chart_;
};

class WeibullArrheniusProgram : public QObject, public DataEditorHost {
    Q_OBJECT
  public:
    // The context must outlive the program.
    explicit WeibullArrheniusProgram(ProgramContext& context, QObject* parent = nullptr);
    ~WeibullArrheniusProgram() override;

    // Shows the settings screen.
    void start();

    // DataEditorHost.
    void functionKey8(DataEditorWindow& editor) override;
    void functionKey9(DataEditorWindow& editor) override;
    void editorReturned(DataEditorWindow& editor) override;
    void editorEnded(DataEditorWindow& editor) override;

    ProgramContext& context() const { return context_; }
    AnalysisSettings& settings() { return settings_; }
    WeibullArrheniusSettings& arrhenius() { return arrhenius_; }
    DataWorkbench& workbench() { return workbench_; }
    // The records of each level as F9 read them from the grids.
    const std::vector<std::vector<ReliabilityRecord>>& levels() const { return levels_; }

    SettingsWindow* settingsWindow() const { return settingsWindow_.get(); }
    ArrheniusSettingsSection& section() { return section_; }
    DataEditorWindow* editor() const { return editor_.get(); }
    WeibullArrheniusChartWindow* chartWindow() const { return chartWindow_; }

  private:
    void settingsConfirmed();
    void chartClosed();
    void end();

    ProgramContext& context_;
    AnalysisSettings settings_;
    WeibullArrheniusSettings arrhenius_;
    DataWorkbench workbench_;
    std::vector<std::vector<ReliabilityRecord>> levels_;

    ArrheniusSettingsSection section_;
    std::unique_ptr<SettingsWindow> settingsWindow_;
    std::unique_ptr<DataEditorWindow> editor_;
    QPointer<WeibullArrheniusChartWindow> chartWindow_;
};

}  // namespace zavi
