#pragma once
// The small dialogs of the probability paper: the reference line ZV080104 ("参考線") and the
// percent point ZV080105 ("パーセント点"). Both are window-modal over the chart, which draws
// the paper again when they close.

#include <QDialog>
#include <string>

#include "plotting/core/weibull_chart.h"

class QLabel;
class QLineEdit;

namespace zavi {

class Messages;

// "表示" sets the chart state's reference-line request from the two boxes (both must be
// positive); "キャンセル" clears it.
class ReferenceLineDialog : public QDialog {
    Q_OBJECT
  public:
    // The boxes open with m and eta; state and messages must outlive the dialog.
    ReferenceLineDialog(const QString& caption, float m, float eta, WeibullChartState& state,
                        Messages& messages, QWidget* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void requestLine();

    WeibullChartState& state_;
    Messages& messages_;
    QLineEdit* mBox_;
    QLineEdit* etaBox_;
};

// "計算" shows the time at which the fitted distribution reaches the typed percentage.
class PercentPointDialog : public QDialog {
    Q_OBJECT
  public:
    PercentPointDialog(const QString& caption, float m, float eta, std::string unit,
                       Messages& messages, QWidget* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void compute();

    float m_;
    float eta_;
    std::string unit_;
    Messages& messages_;
    QLineEdit* percentBox_;
    QLabel* result_;
};

}  // namespace zavi
