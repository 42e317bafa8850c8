#pragma once
// The chart screen (ZV080103 of ZAVI0801): the reliability data chart and the program's
// probability paper on one window, drawn on the program's recorded surface and shown at any window
// size, with the main button row, the eye-fit row ("めのこ線"), the reference-line and
// percent-point dialogs, and printing.

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "plotting/core/paper_chart.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zavi {

class SurfaceView;
class ProbabilityPlotProgram;

class ChartWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The program's chart state says which chart to draw (openChartWindow was called).
    explicit ChartWindow(ProbabilityPlotProgram& program, QWidget* parent = nullptr);
    ~ChartWindow() override;

    // Shows the window over the whole screen and draws the chart.
    void showChart();
    // The chart routine on a cleared surface; an analysis error is reported (ER_MES) and leaves
    // the surface empty under the buttons.
    void redraw();

    // Command(0..6) of the main row and Command1(0..4) of the eye-fit row.
    void pressButton(ChartButton button);
    void pressEyeFitButton(EyeFitButton button);

    SurfaceView* view() const { return view_; }
    bool eyeFitShown() const { return eyeFitShown_; }

  signals:
    // The window was closed (with or without the program's end flag).
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    // "計算表": the calculation table of the paper on the screen.
    void openWorkingTable();
    void placeControls();
    void updateButtons();
    void showEyeFitRow(bool shown);
    void startEyeFit();
    void readMovementCoefficient();
    void openDialog(QDialog* dialog);
    void endProgram();

    ProbabilityPlotProgram& program_;
    SurfaceView* view_;
    QAction* workingTableAction_ = nullptr;
    std::array<QPushButton*, 7> main_{};
    std::array<QPushButton*, 5> eyeFit_{};
    QLabel* coefficientLabel_;
    QLineEdit* coefficientBox_;
    QPointer<QDialog> dialog_;
    bool eyeFitShown_ = false;
};

}  // namespace zavi
