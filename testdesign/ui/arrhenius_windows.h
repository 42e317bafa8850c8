#pragma once
// The Arrhenius plot of typed lives (ZAVI1205): the input window and the chart window.
//
//   input window --"設定完了" (all boxes valid)--> chart window
//                <--"データ入力へ" or the close box (settings kept)--
//
// "終  了" and "終了(&E)" of the chart close both windows and end the program, as closing the
// input window does.

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "common/ui/closing_window.h"
#include "testdesign/core/arrhenius_plot.h"

class QAction;
class QLineEdit;
class QPushButton;

namespace zavi {

class HelpPanel;
class ProgramContext;
class SurfaceView;
class ArrheniusChartWindow;

class ArrheniusInputWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ArrheniusInputWindow(ProgramContext& context, QWidget* parent = nullptr);
    ~ArrheniusInputWindow() override;

    // "設定完了": reads and checks the boxes, then opens the chart.
    void confirm();
    const ArrheniusPlotSettings& settings() const { return settings_; }
    ArrheniusChartWindow* chartWindow() const { return chart_; }
    QLineEdit* box(ArrheniusPlotBox which) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void showSettings();
    void showHelp(QObject* box);
    void focusNext(QObject* box);
    void chartClosed(bool backToInput);

    ProgramContext& context_;
    ArrheniusPlotSettings settings_;
    QLineEdit* titleBox_ = nullptr;
    std::array<QLineEdit*, 12> boxes_{};  // by ArrheniusPlotBox
    QPushButton* done_ = nullptr;
    HelpPanel* help_ = nullptr;
    QPointer<ArrheniusChartWindow> chart_;
};

class ArrheniusChartWindow : public ClosingWindow {
    Q_OBJECT
  public:
    ArrheniusChartWindow(ProgramContext& context, const ArrheniusPlotSettings& settings,
                         QWidget* parent = nullptr);

    // Draws the chart anew from the settings.
    void draw();
    SurfaceView* view() const { return view_; }
    const std::optional<ArrheniusPlotResult>& result() const { return result_; }
    // "計算表": the calculation table of the chart on the screen.
    void openWorkingTable();

    // closed(backToInput): "データ入力へ" and the close box say true, the end commands false.

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    ProgramContext& context_;
    ArrheniusPlotSettings settings_;
    SurfaceView* view_;
    QPushButton* inputButton_;
    QPushButton* endButton_;
    QAction* workingTableAction_ = nullptr;
    std::optional<ArrheniusPlotResult> result_;
};

}  // namespace zavi
