#pragma once
// ZAVI0301: the main window Zv030101 (the number of units), the range dialog Zv030104 (the
// displayed range of the unit reliability) and the chart window Zv030102 of the k-out-of-n
// comparison.

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include "sysrel/ui/sysrel_chart_window.h"

class QListWidget;

namespace zavi {

class ProgramContext;

// "実　行" confirms the selected range; closing by the frame leaves the dialog unconfirmed.
class RedundancyRangeDialog : public QDialog {
    Q_OBJECT
  public:
    explicit RedundancyRangeDialog(QWidget* parent);
    // Rl of the selected item.
    float lowerEnd() const;
    QListWidget* list() const { return list_; }

  private:
    QListWidget* list_;
};

class RedundancyMainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit RedundancyMainWindow(ProgramContext& context, QWidget* parent = nullptr);
    ~RedundancyMainWindow() override;

    // "信頼度による比較図": the range dialog, then the chart.
    void compare();

    int units() const;
    RedundancyRangeDialog* rangeDialog() const { return range_; }
    SysrelChartWindow* chartWindow() const { return chart_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void openChart();

    ProgramContext& context_;
    QListWidget* list_;
    RedundancyRangeDialog* range_;
    QPointer<SysrelChartWindow> chart_;
};

}  // namespace zavi
