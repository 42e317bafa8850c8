#pragma once
// The small dialogs of the probability paper: the reference line ZV080104 ("参考線") and the
// percent point ZV080105 ("パーセント点"). Both are window-modal over the chart, which draws
// the paper again when they close.

#include <QDialog>
#include <string>

#include "plotting/core/paper_chart.h"

class QLabel;
class QLineEdit;

namespace zavi {

class Messages;

// "表示" sets the chart state's reference-line request from the two boxes (checked as the
// paper's form says); "キャンセル" clears it.
class ReferenceLineDialog : public QDialog {
    Q_OBJECT
  public:
    // The boxes open with the form's values of the parameters in effect; the paper, the state
    // and the messages must outlive the dialog.
    ReferenceLineDialog(const PaperDescription& paper, ChartState& state, Messages& messages,
                        QWidget* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void requestLine();

    const ReferenceLineForm& form_;
    ChartState& state_;
    Messages& messages_;
    QLineEdit* firstBox_;   // Text1
    QLineEdit* secondBox_;  // Text2
};

// "計算" shows the time at which the distribution of the parameters in effect reaches the typed
// percentage.
class PercentPointDialog : public QDialog {
    Q_OBJECT
  public:
    PercentPointDialog(const PaperDescription& paper, const PaperParameters& parameters,
                       std::string unit, Messages& messages, QWidget* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void compute();

    const PaperDescription& paper_;
    PaperParameters parameters_;
    std::string unit_;
    Messages& messages_;
    QLineEdit* percentBox_;
    QLabel* result_;
};

}  // namespace zavi
