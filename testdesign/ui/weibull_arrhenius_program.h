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

#include <QObject>
#include <array>

#include "plotting/ui/level_chart_window.h"
#include "plotting/ui/paper_program_base.h"
#include "plotting/ui/settings_window.h"
#include "testdesign/core/weibull_arrhenius.h"

class QLineEdit;

namespace zavi {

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
class WeibullArrheniusChartWindow : public LevelChartWindow {
    Q_OBJECT
  public:
    explicit WeibullArrheniusChartWindow(WeibullArrheniusProgram& program,
                                         QWidget* parent = nullptr);

    // Shows the window, analyses the levels and draws the chart, once for this opening: a failed
    // analysis is reported once and leaves the chart empty.
    void showChart();
    const WeibullArrheniusAnalysis& analysis() const { return analysis_; }
    const WeibullArrheniusChart& chart() const { return chart_; }
    // "計算表": the calculation table of the chart on the screen.
    void openWorkingTable() override;

  protected:
    void placeBackButton() override;

  private:
    WeibullArrheniusProgram& program_;
    WeibullArrheniusAnalysis analysis_;
    WeibullArrheniusChart chart_;
};

class WeibullArrheniusProgram : public LevelPaperProgram {
    Q_OBJECT
  public:
    // The context must outlive the program.
    explicit WeibullArrheniusProgram(ProgramContext& context, QObject* parent = nullptr);
    ~WeibullArrheniusProgram() override;

    void editorReturned(DataEditorWindow& editor) override;

    WeibullArrheniusSettings& arrhenius() { return arrhenius_; }
    ArrheniusSettingsSection& section() { return section_; }
    WeibullArrheniusChartWindow* chartWindow() const {
        return static_cast<WeibullArrheniusChartWindow*>(chartWindowShown());
    }

  protected:
    void openLevelChart() override;

  private:
    WeibullArrheniusSettings arrhenius_;
    ArrheniusSettingsSection section_;
};

}  // namespace zavi
