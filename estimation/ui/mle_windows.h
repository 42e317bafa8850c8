#pragma once
// The windows of the maximum-likelihood program after F8 or F9 of the data editor: the analysis
// window ZV100103 with its output area, the result boxes ZV100105 (Weibull) and ZV100106
// (exponential), the censoring-type question ZV100107, and the request dialogs ZV100104 (B-life)
// and ZV100109 (parameter intervals).
//
// Every window is shown with open()/show() and says what happened by a signal; none waits in a
// loop of its own.

#include <QDialog>
#include <QWidget>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/core/recorded_surface.h"
#include "estimation/core/maximum_likelihood.h"

class QAction;
class QLineEdit;
class QPushButton;

namespace zavi {

class Messages;
class ProgramContext;
class SurfaceView;

enum class LifeModel : int { Exponential = 1, Weibull = 2 };

// The values of the request dialogs, kept from one opening to the next (0 at start-up).
struct RequestValues {
    float percent = 0;     // x of the B-life
    float confidence = 0;  // CL in percent
};

// ZV100105 / ZV100106: the estimate's lines and "閉じる" (Command1).
class ResultBox : public QDialog {
    Q_OBJECT
  public:
    ResultBox(LifeModel model, std::span<const std::string> lines, QWidget* owner);
};

// ZV100107: "定時（タイプ１）打切データ" (Command0), "定数（タイプ２）打切データ" (Command1),
// "多重打切データ" (Command2); closing it otherwise leaves type 1.
class CensoringQuestion : public QDialog {
    Q_OBJECT
  public:
    explicit CensoringQuestion(QWidget* owner);
    CensoringType chosen() const { return chosen_; }

  private:
    CensoringType chosen_ = CensoringType::TimeTerminated;
};

// ZV100104 (withPercent: "Bxライフ  x[%] =" in Text0 above "信頼率  [%] =" in Text1) or ZV100109
// (the level only). "表示" (Command0) accepts 0 < value < 100 in each box, else says
// "０以下または１００以上は指定できません" and puts the focus into the first refused box; on
// success the values are stored and the dialog is accepted. "キャンセル" (Command1) rejects it.
class RequestDialog : public QDialog {
    Q_OBJECT
  public:
    RequestDialog(const char* name, const char* heading, bool withPercent, RequestValues& values,
                  Messages& messages, QWidget* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The box's value when it is inside (0, 100); otherwise the message, and the box gets the
    // focus.
    std::optional<float> checked(QLineEdit* box);
    void display();  // "表示"

    RequestValues& values_;
    Messages& messages_;
    QLineEdit* percentBox_ = nullptr;  // Text0
    QLineEdit* levelBox_;              // Text1
    QPushButton* showButton_;          // Command0
};

// ZV100103: estimates when it opens (run()), then writes the B-life (Command0) and the
// parameter intervals (Command1) into its output area Picture1; "データ入力に復帰" (Command2)
// closes it.
class AnalysisWindow : public QWidget {
    Q_OBJECT
  public:
    // The data are the editor's records, copied: the estimation leaves the data set as it is.
    AnalysisWindow(ProgramContext& context, LifeModel model, ReliabilityDataSet records,
                   RequestValues& values, QWidget* parent = nullptr);
    ~AnalysisWindow() override;

    // The estimate of the model: its result box, then (exponential, censored data) the
    // censoring question. Refused data leave only "データ入力に復帰" enabled.
    void run();

    LifeModel model() const { return model_; }
    CensoringType censoringType() const { return censoringType_; }
    const ExponentialEstimate& exponential() const { return exponential_; }
    const WeibullEstimate& weibull() const { return weibull_; }
    // The output area's drawing (its three lines).
    const RecordedSurface& output() const { return output_; }

  signals:
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void refuse(std::string_view message);
    void askCensoringType();
    void requestLife();
    void requestInterval();
    void write(std::span<const std::string> lines);
    // "計算表": the working of the estimate.
    void openWorkingTable();

    ProgramContext& context_;
    LifeModel model_;
    ReliabilityDataSet data_;
    RequestValues& values_;
    ExponentialEstimate exponential_;
    WeibullEstimate weibull_;
    CensoringType censoringType_ = CensoringType::TimeTerminated;

    QPushButton* lifeButton_;      // Command0
    QPushButton* intervalButton_;  // Command1
    QAction* workingTableAction_;  // mnuWorkingTable
    RecordedSurface output_;
    SurfaceView* outputView_;
};

}  // namespace zavi
