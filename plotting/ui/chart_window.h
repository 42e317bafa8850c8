#pragma once
// The chart screen ZV080103: the reliability data chart and the Weibull probability paper on
// one window, drawn on the program's recorded surface and shown at any window size, with the
// main button row, the eye-fit row ("めのこ線"), the reference-line and percent-point dialogs,
// and printing.

#include <QMainWindow>
#include <QPointer>
#include <array>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zavi {

class SurfaceView;
class WeibullProgram;

class WeibullChartWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The program's chart state says which chart to draw (openChartWindow was called).
    explicit WeibullChartWindow(WeibullProgram& program, QWidget* parent = nullptr);
    ~WeibullChartWindow() override;

    // Shows the window over the whole screen and draws the chart.
    void showChart();
    // The chart routine on a cleared surface; an analysis error is reported (ER_MES) and leaves
    // the surface empty under the buttons.
    void redraw();

    // Command(0..6) of the main row and Command1(0..4) of the eye-fit row.
    void pressButton(int index);
    void pressEyeFitButton(int index);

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
    void placeControls();
    void updateButtons();
    void showEyeFitRow(bool shown);
    void startEyeFit();
    void readMovementCoefficient();
    void openDialog(QDialog* dialog);
    void endProgram();

    WeibullProgram& program_;
    SurfaceView* view_;
    std::array<QPushButton*, 7> main_{};
    std::array<QPushButton*, 5> eyeFit_{};
    QLabel* coefficientLabel_;
    QLineEdit* coefficientBox_;
    QPointer<QDialog> dialog_;
    bool eyeFitShown_ = false;
};

}  // namespace zavi
