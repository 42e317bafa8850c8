#pragma once
// ZAVI0303: the menu ZV030300, the range dialog ZV030301, the manual axis dialog ZV030302, the
// configuration selection ZV030303 and the chart ZV030304 of the repairable system models.
//
// "入出力条件の設定" runs the dialogs one after another on a copy of the settings; the copy
// replaces the settings only when the sequence reaches its end, so an abandoned sequence leaves
// the settings (and the chart buttons) as they were.

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>
#include <optional>
#include "sysrel/ui/entry_chain.h"
#include "sysrel/ui/sysrel_chart_window.h"

#include "common/core/recorded_surface.h"
#include "sysrel/core/repairable.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zavi {

class ProgramContext;
class SurfaceView;

// Text1 takes the maximum ρ; "自動設定" and "手動設定" check it and say which was chosen.
class RepairableRangeDialog : public QDialog {
    Q_OBJECT
  public:
    RepairableRangeDialog(ProgramContext& context, QWidget* parent);

  signals:
    void automaticChosen(float maximumRho);
    void manualChosen(float maximumRho);

  private:
    std::optional<float> checkedRho();

    ProgramContext& context_;
    QLineEdit* box_;
};

// Text0..Text3: the manual MTTFF, MTBF and MTTR tops and the availability bottom. "次画面へ"
// accepts when all four pass their checks.
class RepairableAxisDialog : public QDialog {
    Q_OBJECT
  public:
    RepairableAxisDialog(ProgramContext& context, QWidget* parent);
    // The four accepted values, in the order of the boxes.
    const std::array<float, 4>& values() const { return values_; }

  private:
    bool checkBox(int index);

    ProgramContext& context_;
    std::array<QLineEdit*, 4> boxes_{};
    std::array<float, 4> values_{};
};

// The header band drawn under a window's controls, at any window size.
class RepairableHeaderView;

// Check1..Check9, all unticked at opening; "入力終了" accepts with the ticks.
class ConfigurationSelection : public QDialog {
    Q_OBJECT
  public:
    ConfigurationSelection(ProgramContext& context, QWidget* parent);
    std::array<bool, kConfigurationCount> selected() const;

  private:
    std::array<QCheckBox*, kConfigurationCount> checks_{};
};

class RepairableMenuWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit RepairableMenuWindow(ProgramContext& context, QWidget* parent = nullptr);
    ~RepairableMenuWindow() override;

    // "入出力条件の設定".
    void setUpConditions();
    // Command(2)..Command(5): the chart, when the settings pass their checks.
    void showChart(RepairableChart chart);

    const RepairableSettings& settings() const { return settings_; }
    SysrelChartWindow* chartWindow() const { return chart_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void openSelection(bool automaticAxes);
    void sequenceEnded();
    bool chartOpen() const { return chart_ && chart_->isVisible(); }

    ProgramContext& context_;
    RepairableSettings settings_;
    RepairableSettings draft_;
    bool complete_ = false;
    std::array<QPushButton*, 6> buttons_{};
    QPointer<RepairableRangeDialog> range_;
    QPointer<SysrelChartWindow> chart_;
};

}  // namespace zavi
