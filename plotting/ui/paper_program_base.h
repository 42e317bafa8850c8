#pragma once
// The order of screens every paper program follows on its program context:
//
//   settings screen --"設定完了"--> data editor --F8/F9--> chart window
//                   <--"設定画面へ戻る"--        <--the chart closes--
//
// PaperProgramBase owns the settings, the data workbench and the three screens, starts on the
// settings screen, opens one chart window at a time and ends the program; a program adds what
// its own keys and chart do. LevelPaperProgram is the flow of the programs that keep one grid per
// level and draw all levels on one chart.

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/ui/program_context.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_description.h"
#include "workbench/core/data_workbench.h"
#include "workbench/ui/editor_host.h"

namespace zavi {

class DataEditorWindow;
class SettingsSection;
class SettingsWindow;

class PaperProgramBase : public QObject, public DataEditorHost {
    Q_OBJECT
  public:
    // An open chart window is deleted without telling the program.
    ~PaperProgramBase() override;

    // Shows the settings screen.
    void start();

    void editorEnded(DataEditorWindow& editor) override;

    const PaperDescription& paper() const { return paper_; }
    ProgramContext& context() const { return context_; }
    AnalysisSettings& settings() { return settings_; }
    DataWorkbench& workbench() { return workbench_; }
    SettingsWindow* settingsWindow() const { return settingsWindow_.get(); }
    // The data editor, built when the settings are first confirmed (null before).
    DataEditorWindow* editor() const { return editor_.get(); }

  protected:
    // The context and the paper must outlive the program; the workbench holds `groups` grids.
    PaperProgramBase(ProgramContext& context, const PaperDescription& paper, int groups,
                     QObject* parent);

    // Makes the settings screen (with the program's section under the paper's controls, which
    // must outlive it) and keeps the data editor's texts; called once by the program's
    // constructor.
    void makeScreens(const DataEditorTexts& texts, SettingsSection* section = nullptr);
    // The data editor, built on first use.
    DataEditorWindow& openedEditor();

    // "設定完了" of the settings screen.
    virtual void settingsConfirmed(bool normalizeData) = 0;
    // The chart window has closed; chartWindow() is already empty.
    virtual void chartClosed() = 0;

    // The settings take effect on the data set and the workbench's title.
    void applySettings();
    // Back to the settings screen, which takes a title the editor loaded with a data file.
    void returnToSettings();
    // Shows `window` as the program's one chart window; its closed() signal calls chartClosed().
    template <class Window>
    void showChartWindow(Window* window) {
        chart_ = window;
        connect(window, &Window::closed, this, [this] {
            chart_ = nullptr;
            chartClosed();
        });
        window->showChart();
    }
    QMainWindow* chartWindowShown() const { return chart_; }
    void end();

    ProgramContext& context_;
    const PaperDescription& paper_;
    AnalysisSettings settings_;
    DataWorkbench workbench_;

    std::unique_ptr<SettingsWindow> settingsWindow_;
    std::unique_ptr<DataEditorWindow> editor_;

  private:
    DataEditorTexts editorTexts_;
    QPointer<QMainWindow> chart_;
};

class LevelPaperProgram : public PaperProgramBase {
    Q_OBJECT
  public:
    // F8 does nothing; F9 reads every level's grid and opens the chart.
    void functionKey8(DataEditorWindow& editor) override;
    void functionKey9(DataEditorWindow& editor) override;

    // The records of each level as F9 read them from the grids.
    const std::vector<std::vector<ReliabilityRecord>>& levels() const { return levels_; }

  protected:
    // `levels` of the workbench's `grids` grids are read.
    LevelPaperProgram(ProgramContext& context, const PaperDescription& paper, int grids, int levels,
                      QObject* parent);

    // Each grid's time column is headed by its level; the editor opens.
    void settingsConfirmed(bool normalizeData) override;
    // Back to the editor unless the program has ended.
    void chartClosed() override;
    // Opens the chart window on levels().
    virtual void openLevelChart() = 0;

  private:
    int levelCount_;
    std::vector<std::vector<ReliabilityRecord>> levels_;
};

// The heading of a level's time column: "水準 1[hr]".
std::string levelTimeHeading(int level, std::string_view unit);

}  // namespace zavi
