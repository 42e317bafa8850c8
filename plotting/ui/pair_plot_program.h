#pragma once
// The pair-data Weibull plot program (ZAVI0806): the probability-plot program on the pair paper,
// whose editor holds pairs of a time and F(t). Beyond the family's screens, F1 sorts the pairs by
// time at once, F5 and F6 open the pair file dialog, F7 does nothing, and F9 checks the pairs
// before the paper opens.

#include "plotting/ui/probability_plot_program.h"

namespace zavi {

class PairPlotProgram : public ProbabilityPlotProgram {
    Q_OBJECT
  public:
    explicit PairPlotProgram(ProgramContext& context, QObject* parent = nullptr);

    void functionKey9(DataEditorWindow& editor) override;
    bool functionKey(DataEditorWindow& editor, int key) override;
};

}  // namespace zavi
