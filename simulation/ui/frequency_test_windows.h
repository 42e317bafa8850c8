#pragma once
// ZAVI0401: the input window (seed, N, K) and the result window of the frequency test.

#include <QObject>
#include <QPointer>

#include "simulation/core/congruential.h"
#include "simulation/core/frequency_test.h"
#include "simulation/ui/simulation_chart_window.h"

namespace zavi {

class ProgramContext;

class FrequencyTestProgram : public QObject {
    Q_OBJECT
  public:
    explicit FrequencyTestProgram(ProgramContext& context);
    ~FrequencyTestProgram() override;

    // Compares the generator's version and opens the input window.
    void start();

    SimulationInputWindow* inputWindow() const { return input_; }
    SimulationChartWindow* resultWindow() const { return result_; }
    const FrequencyTestResult& lastResult() const { return last_; }
    const ZvRnd& generator() const { return generator_; }

    // "実行": the three checks in order, then the result window.
    void run();

  private:
    bool checkSeed();     // CkText1
    bool checkCount();    // CkText2
    bool checkClasses();  // CkText3
    bool refuse(int box, SimulationStatus status);
    void openResult();

    ProgramContext& context_;
    ZvRnd generator_;
    SimulationInputWindow* input_ = nullptr;
    QPointer<SimulationChartWindow> result_;
    double seed_ = 0;
    std::int32_t numberCount_ = 0;
    std::int32_t classCount_ = 0;
    FrequencyTestResult last_;
};

}  // namespace zavi
