#pragma once
// ZAVI0404: the input window, the seed dialog ZV040403 and the result window of the
// spare-parts simulation.

#include <QDialog>
#include <QObject>
#include <QPointer>

#include "simulation/core/congruential.h"
#include "simulation/core/spare_parts.h"
#include "simulation/ui/simulation_chart_window.h"

class QLineEdit;

namespace zavi {

class ProgramContext;

// The seed, asked once per program run.
class SpareSeedDialog : public QDialog {
    Q_OBJECT
  public:
    SpareSeedDialog(ProgramContext& context, QWidget* parent);
    std::int32_t seed() const { return seed_; }
    QLineEdit* box() const { return box_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void confirm();

    ProgramContext& context_;
    QLineEdit* box_;
    std::int32_t seed_ = 0;
};

class SparePartsProgram : public QObject {
    Q_OBJECT
  public:
    explicit SparePartsProgram(ProgramContext& context);
    ~SparePartsProgram() override;

    void start();
    // "実行": the five checks in order, the seed dialog the first time, then the result.
    void run();

    SimulationInputWindow* inputWindow() const { return input_; }
    SimulationChartWindow* resultWindow() const { return result_; }
    SpareSeedDialog* seedDialog() const { return seedDialog_; }
    const SpareResult& lastResult() const { return last_; }
    const CongruentialGenerator& generator() const { return generator_; }

  private:
    bool checkField(int box);
    void simulate();

    ProgramContext& context_;
    SimulationInputWindow* input_ = nullptr;
    QPointer<SimulationChartWindow> result_;
    QPointer<SpareSeedDialog> seedDialog_;
    CongruentialGenerator generator_{kModelA};
    bool seeded_ = false;
    SpareInput values_;
    SpareResult last_;
};

}  // namespace zavi
