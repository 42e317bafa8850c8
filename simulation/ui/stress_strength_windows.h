#pragma once
// ZAVI0602: the input window ZV060202 (distributions of strength and stress, their parameters,
// the axis and the number of pairs) and the result window ZV060201, which draws both densities
// and then runs the pairs while its counters show the progress.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <array>

#include "simulation/core/stress_strength.h"
#include "simulation/ui/simulation_chart_window.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zavi {

class ProgramContext;

class StressStrengthInputWindow : public QWidget {
    Q_OBJECT
  public:
    explicit StressStrengthInputWindow(ProgramContext& context, QWidget* parent = nullptr);

    // Boxes: the title, the axis minimum and maximum, and the parameter boxes of a set
    // (set 0 the strength, set 1 the stress).
    QLineEdit* titleBox() const { return title_; }
    QLineEdit* minimumBox() const { return minimum_; }
    QLineEdit* maximumBox() const { return maximum_; }
    QLineEdit* parameterBox(int set, int index) const { return sets_[set].boxes[index]; }
    QLabel* parameterLabel(int set, int index) const { return sets_[set].labels[index]; }
    QListWidget* list(int set) const { return sets_[set].list; }
    QLineEdit* countBox() const { return count_; }
    QPushButton* runButton() const { return run_; }

    LoadDistribution kind(int set) const;
    // Fills the boxes from the values and selects their distributions.
    void show(const StressStrengthInput& input);
    // Focuses the box, empties it when asked (a refused value).
    void refuse(QLineEdit* box, bool empty);

  signals:
    void runRequested();
    void endRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct SetControls {
        QListWidget* list = nullptr;
        std::array<QLabel*, 3> labels{};
        std::array<QLineEdit*, 3> boxes{};
    };
    void buildSet(int set, int left, const QString& caption);
    void relabel(int set);
    QWidget* nextAfter(QObject* control) const;
    bool checkTyped(QLineEdit* box);

    ProgramContext& context_;
    QLineEdit* title_;
    QLineEdit* minimum_;
    QLineEdit* maximum_;
    std::array<SetControls, 2> sets_;
    QLineEdit* count_;
    QPushButton* run_;
};

class StressStrengthProgram : public QObject {
    Q_OBJECT
  public:
    // Seeds the program's random source from the time of day, once.
    explicit StressStrengthProgram(ProgramContext& context);
    ~StressStrengthProgram() override;

    void start();
    // "実 行": the checks in order, then the result window with its run.
    void run();

    StressStrengthInputWindow* inputWindow() const { return input_; }
    SimulationChartWindow* resultWindow() const { return result_; }
    const StressStrengthInput& values() const { return values_; }
    const StressStrengthRun& lastRun() const { return run_; }

  protected:
    // Keeps the counters of the result window at their places as it is resized.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool readInput();
    void placeCounters();
    void openResult();
    void simulate();

    ProgramContext& context_;
    StressStrengthInputWindow* input_ = nullptr;
    QPointer<SimulationChartWindow> result_;
    const QObject* resultView_ = nullptr;  // the result window's view, to recognise its events
    std::array<QLabel*, 4> status_{};  // the heading and the three counters of the result window
    LoadSampler sampler_;
    StressStrengthInput values_;
    StressStrengthRun run_;
};

}  // namespace zavi
