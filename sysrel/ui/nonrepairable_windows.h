#pragma once
// ZAVI0302: the main window Form1, the parameter dialog Form2, the model selection Form3 and the
// chart window Form4 of the non-repairable system models.

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include "sysrel/ui/entry_chain.h"
#include "sysrel/ui/sysrel_chart_window.h"

#include "sysrel/core/nonrepairable.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace zavi {

class ProgramContext;

// The three boxes start empty at every opening; "入力完了" checks them in order and accepts the
// dialog with the parameters when all pass.
class NonRepairableParameterDialog : public QDialog {
    Q_OBJECT
  public:
    NonRepairableParameterDialog(ProgramContext& context, QWidget* parent);
    const NonRepairableParameters& parameters() const { return parameters_; }

  private:
    // CkText1..CkText3 of box 0..2: on failure the message, the box emptied and focused.
    bool checkBox(int index);
    void complete();

    ProgramContext& context_;
    std::array<QLineEdit*, 3> boxes_{};
    EntryChain* entries_;
    NonRepairableParameters parameters_;
};

// "表 示" accepts when at least one model is ticked; the ticks stay for the next opening.
class ModelSelectionDialog : public QDialog {
    Q_OBJECT
  public:
    ModelSelectionDialog(ProgramContext& context, QWidget* parent);
    std::array<bool, kNonRepairableModelCount> selected() const;

  private:
    void show_();

    ProgramContext& context_;
    std::array<QCheckBox*, kNonRepairableModelCount> checks_{};
};

class NonRepairableMainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit NonRepairableMainWindow(ProgramContext& context, QWidget* parent = nullptr);
    ~NonRepairableMainWindow() override;

    void enterParameters();  // "パラメータの入力"
    void compare();          // "信頼度による比較図"

    SysrelChartWindow* chartWindow() const { return chart_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void openChart();
    bool chartOpen() const { return chart_ && chart_->isVisible(); }

    ProgramContext& context_;
    QPushButton* compare_;
    QPointer<NonRepairableParameterDialog> parameterDialog_;
    ModelSelectionDialog* selection_;
    QPointer<SysrelChartWindow> chart_;
    NonRepairableParameters parameters_;
};

}  // namespace zavi
