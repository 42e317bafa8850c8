#pragma once
// The chart window of the system-reliability programs: the program's chart on a recorded
// surface of its own, shown at any window size, a "閉じる" button on the chart, the "ファイル(&F)"
// menu with printing, and either a "実行(&R)" or the Help menu. The three programs differ by a
// small description of the window and by the routine that draws their chart.

#include <QMainWindow>
#include <QRectF>
#include <QSize>
#include <functional>
#include <memory>

#include "common/core/recorded_surface.h"

class QPrinter;
class QPushButton;

namespace zavi {

class ProgramContext;
class SurfaceView;

// Draws the chart on a surface whose user scale is 640 units across (and as many down as the
// window's or the printer page's proportions give).
using ChartRoutine = std::function<void(DrawingSurface&)>;

struct SysrelChartDescription {
    const char* objectName;  // "Zv030102"
    double chartHeight;      // user-scale height of the window's chart: 400 or 384
    QSize viewSize;          // the chart area in pixels when the window opens
    QRectF closeButton;      // "閉じる", in the chart's user scale
    // "画面COPY(&P)" prints the window's image (once per copy, without "閉じる"); otherwise
    // "印刷(&P)" draws the chart again on the printer page in the scale 640 by
    // 640 × page height / page width.
    bool printsWindowImage;
    bool exitEnabled;  // "終了(&E)" ends the program; disabled otherwise
    bool runMenu;      // "実行(&R)" with "閉じる(&C)"
    bool helpMenu;     // "ﾍﾙﾌﾟ(&H)" with the version box
};

class SysrelChartWindow : public QMainWindow {
    Q_OBJECT
  public:
    SysrelChartWindow(ProgramContext& context, const SysrelChartDescription& description,
                      ChartRoutine chart, QWidget* parent = nullptr);
    ~SysrelChartWindow() override;

    // Shows the window at the screen's top-left corner with the chart drawn anew.
    void showChart();
    // Hides the owner while the chart is shown, and shows it again when the chart closes.
    void showInsteadOf(QWidget* owner);
    void redraw();

    const RecordedSurface& surface() const { return *surface_; }
    SurfaceView* view() const { return view_; }
    QPushButton* closeButton() const { return close_; }

    // The print of "印刷(&P)" or "画面COPY(&P)" on a printer already chosen; false when nothing
    // could be printed.
    bool printOn(QPrinter& printer);

  signals:
    void closed();
    // "終了(&E)": the window closes and the program ends.
    void exitRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildMenus();
    void print();

    ProgramContext& context_;
    SysrelChartDescription description_;
    ChartRoutine chart_;
    std::unique_ptr<RecordedSurface> surface_;
    SurfaceView* view_;
    QPushButton* close_;
};

// The chart drawn for a printer page: the user scale is 640 units across and keeps the page's
// proportions.
std::unique_ptr<RecordedSurface> chartForPage(const ChartRoutine& chart, QSizeF page);

}  // namespace zavi
