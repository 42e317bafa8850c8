#pragma once
// ZAVI0601: the input window ZV060101 (width, length, median grain size, its spread and the
// number of virtual wires) and the result window ZV060102, which calibrates the constant A on
// the first run, tests the wires while it draws them and their growing voids, lists their
// lifetimes and saves them as a data file.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <chrono>
#include <functional>

#include "simulation/core/electromigration.h"
#include "simulation/ui/simulation_chart_window.h"

class QFrame;
class QLabel;
class QWidget;

namespace zavi {

class ProgramContext;

class ElectromigrationProgram : public QObject {
    Q_OBJECT
  public:
    explicit ElectromigrationProgram(ProgramContext& context);
    ~ElectromigrationProgram() override;

    void start();
    // "実 行": W, L, d and N checked in this order, then the result window with its run.
    void run();
    // "名前を付けて保存(&A)" and "結果の保存": the save dialog, then the file. Cancel is silent; a
    // file that cannot be written is reported.
    void save();

    SimulationInputWindow* inputWindow() const { return input_; }
    SimulationChartWindow* resultWindow() const { return result_; }
    const ElectromigrationRun& lastRun() const { return run_; }
    const ElectromigrationConstant& constant() const { return constant_; }

    // The save dialog: the chosen path, or an empty text on cancel. Tests answer it themselves.
    std::function<QString(QWidget* parent)> askSavePath;
    // The pause after a wire is built, until the platform's coarse timer has moved on.
    std::chrono::milliseconds timerTick{55};

  protected:
    // The key or click that ends the program after an error report.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class LiveMonitor;

    // Reads the box into the values; a refused box shows its message, is emptied and keeps the
    // focus.
    bool checkBox(int box);
    void openResult();
    void simulate();
    void redraw();
    void showEnd();

    ProgramContext& context_;
    SimulationInputWindow* input_ = nullptr;
    QPointer<SimulationChartWindow> result_;
    std::array<QLabel*, 4> labels_{};  // the two status labels and the two small labels
    QLabel* question_ = nullptr;       // the question in its frame
    QAction* saveAction_ = nullptr;
    GrainSampler sampler_;
    ElectromigrationInput values_;
    ElectromigrationConstant constant_;
    ElectromigrationRun run_;
    bool reportShown_ = false;
    const QObject* reportWindow_ = nullptr;  // the window and view that wait for a key
    const QObject* reportView_ = nullptr;
};

}  // namespace zavi
