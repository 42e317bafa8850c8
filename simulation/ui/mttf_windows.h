#pragma once
// ZAVI0501, ZAVI0502 and ZAVI0503: the input windows, the unit MTTF dialog of the k-out-of-n
// system, the progress dialog of the repairable system and the result windows. The three share
// the input window, the chart window and the result buttons; each adds its model.

#include <QDialog>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <vector>

#include "common/ui/messages.h"
#include "simulation/core/mttf_simulation.h"
#include "simulation/core/repairable_simulation.h"
#include "simulation/ui/simulation_chart_window.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zavi {

class ProgramContext;

// ZV050102: the MTTF of every unit, rows 1 .. n enabled; all typed again each time it opens.
class UnitMttfDialog : public QDialog {
    Q_OBJECT
  public:
    UnitMttfDialog(ProgramContext& context, int units, QWidget* parent);
    // The MTTFs of units 1 .. n when every row passed its check.
    std::optional<std::vector<double>> values() const;
    QLineEdit* box(int unit) const { return boxes_[std::size_t(unit - 1)]; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool checkRow(int unit);
    void finish();

    ProgramContext& context_;
    int units_;
    std::vector<QLineEdit*> boxes_;
    std::vector<QLabel*> labels_;
    std::vector<double> values_;
    std::vector<bool> flags_;
    QPushButton* done_;
};

// What the three programs share: the context, the input window and the result window.
class MttfProgramBase : public QObject {
    Q_OBJECT
  public:
    void start();
    SimulationInputWindow* inputWindow() const { return input_; }
    SimulationChartWindow* resultWindow() const { return result_; }

  protected:
    MttfProgramBase(ProgramContext& context, const char* title, const QStringList& labels,
                    const QString& button);
    // Shows the message of a failed check over the input window, empties the box and gives it
    // the focus back; true when the status is Ok.
    bool accept(int box, SimulationStatus status, MessageIcon icon = MessageIcon::Warning);
    // The chart window with "再試行" and "終了" at the bottom and the file menu; the input window
    // hides until it closes.
    SimulationChartWindow* openResult(const char* objectName);
    ChartHeading heading() const;

    ProgramContext& context_;
    SimulationInputWindow* input_ = nullptr;
    QPointer<SimulationChartWindow> result_;
    QString title_;
};

class KOutOfNProgram : public MttfProgramBase {
    Q_OBJECT
  public:
    explicit KOutOfNProgram(ProgramContext& context);
    void run();
    UnitMttfDialog* unitDialog() const { return dialog_; }
    const LifeSummary& lastResult() const { return last_; }
    const KOutOfNInput& values() const { return values_; }

  private:
    bool checkField(int box);
    void simulate();

    KOutOfNInput values_;
    LifeSummary last_;
    QPointer<UnitMttfDialog> dialog_;
};

class StandbyProgram : public MttfProgramBase {
    Q_OBJECT
  public:
    explicit StandbyProgram(ProgramContext& context);
    void run();
    const LifeSummary& lastResult() const { return last_; }

  private:
    bool checkField(int box);

    StandbyInput values_;
    LifeSummary last_;
};

// ZV050303 while the run lasts: the trial and the system failure under way, the time, "中止".
class RepairableRunDialog : public QDialog, public RunMonitor {
    Q_OBJECT
  public:
    RepairableRunDialog(ProgramContext& context, QWidget* parent);
    bool proceed(std::int64_t done, std::int64_t total) override;
    bool proceedWithin(std::int64_t done, std::int64_t total, std::int64_t step) override;
    bool cancelled() const { return cancelled_; }
    // After a stop: "中止" becomes "閉じる".
    void offerClose();
    QPushButton* stopButton() const { return stop_; }

  signals:
    void closeRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void show(std::int64_t trial, std::int64_t failures);

    ProgramContext& context_;
    QLabel* time_;
    QLabel* trial_;
    QLabel* failures_;
    QPushButton* stop_;
    QElapsedTimer sinceEvents_;
    bool cancelled_ = false;
    bool running_ = true;
};

class RepairableProgram : public MttfProgramBase {
    Q_OBJECT
  public:
    explicit RepairableProgram(ProgramContext& context);
    void run();
    const RepairableResult& lastResult() const { return last_; }
    RepairableRunDialog* runDialog() const { return progress_; }
    bool showingReliability() const { return reliability_; }

  private:
    bool checkField(int box);
    void drawScreen();

    RepairableInput values_;
    RepairableResult last_;
    QPointer<RepairableRunDialog> progress_;
    bool reliability_ = false;
};

}  // namespace zavi
