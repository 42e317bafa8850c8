#pragma once
// The sub-windows of a distribution demonstration: parameter entry, the four-chart window and
// the summary with its conversions.

#include <QMainWindow>
#include <array>
#include <vector>

#include "common/core/recorded_surface.h"
#include "demos/core/demo_frame.h"

class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;

namespace zavi {

class DemoProgram;
class LineSample;

// Closing any sub-window tells the program, which shows the menu again or ends.
class DemoSubWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit DemoSubWindow(DemoProgram& program);

  protected:
    void closeEvent(QCloseEvent* event) override;
    // "ファイル(&F)" with its items, and the help menu after the window's own menus.
    void addEndItem(QMenu* file);
    void addHelp();

    DemoProgram& program_;
};

// The parameter entry screen: one box per parameter and set, boxes named Text<column><row>
// (Text0..Text3, Text10..Text13, Text20..Text23).
class DemoEntryWindow : public DemoSubWindow {
    Q_OBJECT
  public:
    explicit DemoEntryWindow(DemoProgram& program);

    // "入力終了".
    void finishInput();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* box(int column, int row) const;  // row 0..3
    // Stores and checks one box; false after the refusal.
    bool validate(int column, int row);
    void moveOn(int column, int row);

    std::vector<std::array<QLineEdit*, kDemoSets>> boxes_;
    QPushButton* done_ = nullptr;
    bool validating_ = false;
};

// The chart window: the four charts built with the graph library when it opens, replayed onto
// its surface and shown at any window size.
class DemoChartWindow : public DemoSubWindow {
    Q_OBJECT
  public:
    DemoChartWindow(DemoProgram& program, GrAxisMode axis);

    const RecordedSurface& surface() const { return surface_; }
    DemoStatus status() const { return status_; }
    // The screen copy onto a printer: the display lists replayed under a scale whose top-left
    // corner is (-200, -500) and whose bottom-right corner is (SW + 200, SW PH / PW).
    void printChart(QPrinter& printer);

    static constexpr int kDeviceWidth = 632;  // pixels: 9480 by 5700 twips
    static constexpr int kDeviceHeight = 380;

  private:
    void screenCopy();

    RecordedSurface surface_;
    DemoStatus status_ = DemoStatus::Ok;
};

// The summary window: characteristic values per set and the two conversions.
class DemoSummaryWindow : public DemoSubWindow {
    Q_OBJECT
  public:
    explicit DemoSummaryWindow(DemoProgram& program);

    void chooseSet(int k);  // 1..n
    void startConversion(bool fromPoint);
    void calculate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool checkBox(QLineEdit* box);

    std::array<QPushButton*, kDemoSets> setButtons_{};
    std::array<QLabel*, 4> parameterLabels_{};
    std::array<QLabel*, 4> valueLabels_{};
    LineSample* sample_ = nullptr;
    QPushButton* toProbability_ = nullptr;
    QPushButton* toPoint_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QLineEdit* pointBox_ = nullptr;
    QLineEdit* probabilityBox_ = nullptr;
    QLabel* pointResult_ = nullptr;
    QLabel* probabilityResult_ = nullptr;
    QLabel* pointCaption_ = nullptr;
    QLabel* probabilityCaption_ = nullptr;
    int chosen_ = 0;
};

}  // namespace zavi
