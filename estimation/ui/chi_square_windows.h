#pragma once
// The chi-square test program ZAVI1102 on its program context: the data editor (no settings
// screen) and, on F8, the test window ZV110203 with its boxes ZV110204 (two choices), ZV110205
// (a number) and ZV110207 (the risk level):
//
//   data editor --F8--> test window: data list --"検定開始"--> class division, parameters,
//   result table, chart --"続けますか": "検定" (same classes) | "クラス分け" (new classes)
//                                      | "データ入力" (back to the editor) | "終了" (the end)
//
// The boxes are opened with open() and continue the test when they are answered; closing a box
// by its frame abandons the step and shows the buttons that were there before it.

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "common/core/recorded_surface.h"
#include "common/core/working_table.h"
#include "estimation/core/chi_square_report.h"
#include "workbench/core/data_workbench.h"
#include "workbench/ui/editor_host.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QAction;
class QTableWidget;

namespace zavi {

class ProgramContext;
class SurfaceView;

// ZV110204: the question (Label1) and two buttons Command0, Command1 with the caller's captions.
class ChoiceBox : public QDialog {
    Q_OBJECT
  public:
    ChoiceBox(const QString& question, const QString& first, const QString& second, QWidget* owner);
    int chosen() const { return chosen_; }

  private:
    int chosen_ = 0;
};

// ZV110205: a heading (Label1), a prompt (Label2), the field Text1 and "閉じる" (Command1); Enter
// or "閉じる" accepts the box with the field's leading number.
class InputBox : public QDialog {
    Q_OBJECT
  public:
    InputBox(const QString& heading, const QString& prompt, QWidget* owner);
    double value() const;

  private:
    QLineEdit* field_;
};

// ZV110207: "１％" (Command0), "５％" (Command1), "１０％" (Command2).
class RiskBox : public QDialog {
    Q_OBJECT
  public:
    explicit RiskBox(QWidget* owner);
    int percent() const { return percent_; }

  private:
    int percent_ = 5;
};

// ZV110203.
class ChiSquareWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The records are the editor's, copied: the test sorts its own copy.
    ChiSquareWindow(ProgramContext& context, ReliabilityDataSet records, QWidget* parent = nullptr);
    ~ChiSquareWindow() override;

    // Checks and lists the data; refused data leave "検定開始" disabled.
    void run();
    // "検定開始", "検定", "クラス分け".
    void startTest();
    void testAgain();
    void divideAgain();
    // "印刷(&P)": the printer dialog, then the window's drawing once per copy.
    void print();

    const RecordedSurface& surface() const { return surface_; }
    QTableWidget* grid() const { return grid_; }
    const std::optional<ChiSquareResult>& result() const { return result_; }
    const ClassDivision& classes() const { return classes_; }
    const WeibullParameters& parameters() const { return parameters_; }

  signals:
    // endProgram: closed by "終了".
    void closed(bool endProgram);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void showContinueGroup(bool shown);  // ButFr
    void showStartButtons(bool shown);   // ButFr1
    void askNumber(const char* heading, const char* prompt, std::function<bool(double)> accept,
                   std::function<void(double)> then);
    void askChoice(const char* question, const char* first, const char* second,
                   std::function<void(int)> then);
    // A step abandoned by closing its box: the buttons of before.
    void abandon();
    void divide();
    void divided(ClassRule rule, double value);
    void test();
    void parametersGiven(const WeibullParameters& parameters, bool estimated);
    void showResult();
    // "計算表": the working of the last result (nothing before the first).
    void openWorkingTable();
    void fail(ChiSquareStatus status);
    void finish(bool endProgram);
    void listData();
    ChiSquareOutcome outcome() const;

    ProgramContext& context_;
    ReliabilityDataSet records_;
    ChiSquareData data_;
    ClassDivision classes_;
    WeibullParameters parameters_;
    std::optional<ChiSquareResult> result_;
    int riskPercent_ = 5;
    std::optional<WorkingTable> workingTable_;  // of the result shown
    QAction* workingTableAction_;
    bool hadResult_ = false;
    bool finished_ = false;

    RecordedSurface surface_;
    SurfaceView* view_;
    QTableWidget* grid_;       // MSFlexGrid1
    QPushButton* toEditor_;    // Command_0 "データ入力へ"
    QPushButton* start_;       // Command_1 "検定開始"
    QFrame* shape_;            // Shape1
    QLabel* continueLabel_;    // Label1 "続けますか"
    QPushButton* again_[4]{};  // Command_10 .. Command_13
};

// The program: its data workbench and editor, and the test window while it is open.
class ChiSquareProgram : public QObject, public DataEditorHost {
    Q_OBJECT
  public:
    explicit ChiSquareProgram(ProgramContext& context, QObject* parent = nullptr);
    ~ChiSquareProgram() override;

    // Shows the data editor.
    void start();

    void functionKey8(DataEditorWindow& editor) override;
    void functionKey9(DataEditorWindow& editor) override;
    void editorReturned(DataEditorWindow& editor) override;
    void editorEnded(DataEditorWindow& editor) override;

    DataWorkbench& workbench() { return workbench_; }
    DataEditorWindow* editor() const { return editor_.get(); }
    ChiSquareWindow* testWindow() const { return window_; }

  private:
    void end();

    ProgramContext& context_;
    DataWorkbench workbench_;
    std::unique_ptr<DataEditorWindow> editor_;
    QPointer<ChiSquareWindow> window_;
};

}  // namespace zavi
