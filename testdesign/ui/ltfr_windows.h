#pragma once
// The Weibull LTFR table program (ZAVI1203): the input window, the progress window and the
// table window.
//
//   input window --"表示開始" (inputs valid)--> progress + table window (computed row by row)
//                <--"再 実 行" or its frame----
//   "終 了" / "終了(&E)" closes the table, then the input window; closing the input window asks
//   "終了しますか？" and ends the program on OK.

#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

#include "testdesign/core/design_inputs.h"
#include "testdesign/core/ltfr_table.h"
#include "common/ui/closing_window.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace zavi {

class ProgramContext;
class LtfrTableWindow;

class LtfrInputWindow : public QWidget {
    Q_OBJECT
  public:
    explicit LtfrInputWindow(ProgramContext& context, QWidget* parent = nullptr);
    ~LtfrInputWindow() override;

    // "表示開始": checks beta, m and (kind 3) x, then opens the progress and table windows.
    void startTable();
    LtfrTableWindow* tableWindow() const { return table_; }
    const LtfrSettings& settings() const { return settings_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class Box { Beta, Shape, Percent };
    // Checks the box and stores its value. Before "表示開始" is first pressed an empty box
    // passes without a message (startTable checks every box whatever its contents).
    bool check(Box box, bool emptyPasses);
    void chooseKind(int kind);
    void tableClosed(bool endProgram);

    ProgramContext& context_;
    QLineEdit* betaBox_;
    QLineEdit* shapeBox_;
    QLineEdit* percentBox_;
    QLabel* percentLabel_;
    std::array<QRadioButton*, 3> kinds_{};
    QPushButton* startButton_;
    QPointer<LtfrTableWindow> table_;
    LtfrSettings settings_;
    bool started_ = false;  // "表示開始" was pressed once
};

// ZV120304: "計算中" and a bar that reaches 91 with the last row.
class LtfrProgressWindow : public QDialog {
    Q_OBJECT
  public:
    explicit LtfrProgressWindow(QWidget* parent = nullptr);
    QProgressBar* bar() const { return bar_; }

  private:
    QProgressBar* bar_;
};

class LtfrTableWindow : public ClosingWindow {
    Q_OBJECT
  public:
    LtfrTableWindow(ProgramContext& context, const LtfrSettings& settings,
                    QWidget* parent = nullptr);
    ~LtfrTableWindow() override;

    // Shows the window and the progress window and computes the table one row of n per turn
    // of the event loop; the progress window closes with the last row.
    void start();
    bool complete() const { return table_.complete(); }
    QTableWidget* grid() const { return grid_; }
    LtfrProgressWindow* progressWindow() const { return progress_; }

    // closed(endProgram): by "終 了", or by "再 実 行" or the frame.

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void computeNextRow();

    ProgramContext& context_;
    LtfrTable table_;
    QTableWidget* grid_;
    QPushButton* rerunButton_;
    QPushButton* endButton_;
    QPointer<LtfrProgressWindow> progress_;
};

}  // namespace zavi
