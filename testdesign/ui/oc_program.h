#pragma once
// The OC-curve programs: an input window and a chart window over the plans of one kind. The
// variables plan (ZAVI1201) and the attribute LTFR plan (ZAVI1202) are one program over a
// description each.
//
//   input window --"グラフ表示" (all boxes valid)--> chart window
//                <--"再試行" (the entries kept)----
//
// "終了" in either window ends the program (the context's ended() signal). Closing the chart by
// its frame is "終了" for the variables plan and "再試行" for the attribute plan.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <vector>

#include "testdesign/core/design_inputs.h"
#include "testdesign/core/oc_chart.h"
#include "testdesign/core/oc_plans.h"
#include "common/ui/closing_window.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zavi {

class ProgramContext;
class SurfaceView;

enum class OcBox { SampleSize, ProducerRisk, ConsumerRisk, ToleranceRate };

struct OcBoxDescription {
    OcBox box;
    const char* label;
};

struct OcProgramDescription {
    const char* inputWindowName;          // "ZV120101"
    const char* chartWindowName;          // "ZV120102"
    const char* heading;                  // Label1
    std::vector<OcBoxDescription> boxes;  // Text(0).. in their order on the window
    std::vector<OcBox> checkOrder;        // the order "グラフ表示" checks them in
    int smallestSampleSize;               // 2 or 1
    bool namedMessages;                   // messages name the box: "生産者危険率(α)に…"
    bool closeBoxEnds;                    // the chart's close box is "終了" (else "再試行")
    OcPlans (*draw)(DrawingSurface& surface, const OcInputs& inputs);
};

const OcProgramDescription& variablesPlanProgram();  // ZAVI1201
const OcProgramDescription& attributePlanProgram();  // ZAVI1202

class OcChartWindow;

class OcInputWindow : public QMainWindow {
    Q_OBJECT
  public:
    OcInputWindow(ProgramContext& context, const OcProgramDescription& program,
                  QWidget* parent = nullptr);
    ~OcInputWindow() override;

    // "グラフ表示": checks the boxes in the program's order, then opens the chart.
    void showGraph();
    OcChartWindow* chartWindow() const { return chart_; }
    const OcInputs& inputs() const { return inputs_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Checks the box and stores its value; a refusal says why, empties the box and puts the
    // focus back into it. leaving: the box is losing the focus to another control.
    bool checkBox(int index, bool leaving);
    int indexOf(OcBox box) const;
    void focusAfter(int index);
    void chartClosed(bool retry);

    ProgramContext& context_;
    const OcProgramDescription& program_;
    std::array<QRadioButton*, 2> replacement_{};
    std::vector<QLineEdit*> boxes_;
    QPushButton* graphButton_ = nullptr;
    QPointer<OcChartWindow> chart_;
    OcInputs inputs_;
    bool skipNextCheck_ = false;
    bool checking_ = false;
};

class OcChartWindow : public ClosingWindow {
    Q_OBJECT
  public:
    OcChartWindow(ProgramContext& context, const OcProgramDescription& program,
                  const OcInputs& inputs, QWidget* parent = nullptr);

    // Draws the chart anew and says why it stopped, if it did.
    void draw();
    SurfaceView* view() const { return view_; }
    const OcPlans& plans() const { return plans_; }

    // closed(retry): back to the input window, or the end of the program.

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    ProgramContext& context_;
    const OcProgramDescription& program_;
    OcInputs inputs_;
    SurfaceView* view_;
    QPushButton* endButton_;
    QPushButton* retryButton_;
    OcPlans plans_;
};

}  // namespace zavi
