#pragma once
// The Kolmogorov-Smirnov table program (ZAVI1103): the settings screen, the parameter screen and
// the table window, and the order in which they follow one another:
//
//   settings screen --count button (lower bound valid)--> parameter screen
//                   <--"前画面へ" or its close box------
//   parameter screen --"入力完了" (levels valid)--> table window (filled before it shows)
//   table window --"再試行", its close box--> settings screen (lower bound kept, levels dropped)
//                --"終了", toolbar "End"--> the program ends
//   "終　了" or closing the settings screen ends the program.

#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/ui/closing_window.h"
#include "estimation/core/ks_table.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace zavi {

class ProgramContext;

// Zv110302. The count buttons Command(0..5) are Command_0 .. Command_5 (Command1 is "終　了").
class KsSettingsWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit KsSettingsWindow(ProgramContext& context, QWidget* parent = nullptr);
    QLineEdit* lowerBoundBox() const { return lowerBoundBox_; }

  signals:
    // A count button with a valid lower bound.
    void countChosen(int levelCount, std::int16_t lowerBound);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Reads and checks the lower bound; on failure the warning, the box cleared and focused.
    bool checkLowerBound(std::int16_t& value);

    ProgramContext& context_;
    QLineEdit* lowerBoundBox_;
    std::array<QPushButton*, kKsMostLevels> countButtons_{};
};

// Zv110303: made anew each time, so its fields start empty. Its fields Text(i) are Text_i.
class KsParameterWindow : public QWidget {
    Q_OBJECT
  public:
    KsParameterWindow(ProgramContext& context, int levelCount, QWidget* parent = nullptr);
    QLineEdit* levelBox(int i) const { return boxes_[std::size_t(i)]; }

  signals:
    void completed(const std::vector<double>& levels);
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    bool checkLevel(int i, double& alpha);
    void complete();

    ProgramContext& context_;
    int levelCount_;
    std::array<QLineEdit*, kKsMostLevels> boxes_{};
    QPushButton* completeButton_;
};

// Zv110301. closed(endProgram): true by "終了" and the toolbar's "End"; false by "再試行" and the
// close box.
class KsTableWindow : public ClosingWindow {
    Q_OBJECT
  public:
    KsTableWindow(ProgramContext& context, const KsTable& table, QWidget* parent = nullptr);
    QTableWidget* grid() const { return grid_; }
    // The toolbar's "Print": the message that the table cannot be printed.
    void printCommand();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    ProgramContext& context_;
    QLabel* heading_;
    QTableWidget* grid_;
    QPushButton* retryButton_;
    QPushButton* endButton_;
};

class KsTableProgram : public QObject {
    Q_OBJECT
  public:
    // The context must outlive the program.
    explicit KsTableProgram(ProgramContext& context, QObject* parent = nullptr);
    ~KsTableProgram() override;

    // Shows the settings screen.
    void start();

    KsSettingsWindow* settingsWindow() const { return settings_.get(); }
    KsParameterWindow* parameterWindow() const { return parameters_; }
    KsTableWindow* tableWindow() const { return table_; }

  private:
    void openParameters(int levelCount, std::int16_t lowerBound);
    void parametersClosed();
    void openTable(const std::vector<double>& levels);
    void tableClosed(bool endProgram);

    ProgramContext& context_;
    std::unique_ptr<KsSettingsWindow> settings_;
    QPointer<KsParameterWindow> parameters_;
    QPointer<KsTableWindow> table_;
    std::int16_t lowerBound_ = 1;
};

}  // namespace zavi
