#pragma once
// ZAVI0304: the seven screens of the redundant-system design, shown one at a time in a fixed
// order: configuration ZV030401, unit MTTFs ZV030402, operating time ZV030403, unit data list
// ZV030406, structure ZV030407, system reliability ZV030408 and the chart ZV030410.
//
// VorkProgram holds the shared data and the screen number and shows the screen of that number.
// The configuration screen lives as long as the program and is only hidden; every other screen
// is made when it is shown and closed when the user leaves it. Closing one of those by its
// close box counts as "前画面へ".

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/core/recorded_surface.h"
#include "demos/core/gr_lib.h"
#include "sysrel/core/vork.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;

namespace zavi {

class ProgramContext;
class SurfaceView;
class VorkInputWindow;

class VorkProgram : public QObject {
    Q_OBJECT
  public:
    explicit VorkProgram(ProgramContext& context);
    ~VorkProgram() override;

    // Shows screen 1.
    void start();
    // Leaves the current screen for screen n (1..7). Entering screen 4 computes the results
    // from the stored entries first; when that fails the current screen stays.
    void showScreen(int n);
    void next() { showScreen(screen_ + 1); }
    void back() { showScreen(screen_ - 1); }
    // "終了" of the chart: every screen closes and the program ends.
    void endProgram();

    int screen() const { return screen_; }
    // The window of the current screen.
    QWidget* currentWindow() const;
    VorkInputWindow* inputWindow() const { return input_.get(); }

    ProgramContext& context() const { return context_; }
    VorkModel& model() { return model_; }
    const VorkResultTable& results() const { return results_; }
    const MttfResult& mttf() const { return mttf_; }
    GrLib92& graph() { return graph_; }
    // The header's date, mm-dd-yyyy.
    std::string date() const;
    // A status's message in a box captioned with the program's title.
    void warn(QWidget* owner, VorkStatus status) const;

  private:
    bool compute(QWidget* owner);

    ProgramContext& context_;
    VorkModel model_;
    VorkResultTable results_{};
    MttfResult mttf_;
    GrLib92 graph_;
    int screen_ = 0;
    std::unique_ptr<VorkInputWindow> input_;
    QPointer<QWidget> current_;
};

// A window drawn on the character grid under its controls: a 640 by 480 surface of its own.
class VorkGridView;

// Screen 1: Text2 (unit count), Command2 "式の入力へ", Text1 (relation), List1 (relations),
// Command1 "入力終了", Label2 (the unit letters).
class VorkInputWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit VorkInputWindow(VorkProgram& program);
    ~VorkInputWindow() override;

    // "式の入力へ".
    void startFormulas();
    // Enter in Text1.
    void enterRelationText();
    // "入力終了".
    void finishInput();
    // The relations as the list shows them.
    std::vector<std::string> relations() const;
    const RecordedSurface& surface() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void unitCountStep();
    void setRelations(const std::vector<std::string>& relations);

    VorkProgram& program_;
    VorkGridView* grid_;
    QLineEdit* count_;
    QPushButton* toFormulas_;
    QLineEdit* formula_;
    QListWidget* list_;
    QPushButton* done_;
    QLabel* units_;
};

// The frame of screens 2 to 7: caption, deletion on close, and the close box as "前画面へ".
class VorkScreen : public QMainWindow {
    Q_OBJECT
  public:
    explicit VorkScreen(VorkProgram& program, const char* name);
    // Closed by the program when it moves on: the close is not a "前画面へ".
    void closeForMove();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // The buttons "〈〈　前画面へ" (Command1) and "次画面へ　〉〉" (Command2) at the bottom; next
    // runs the screen's own step.
    QPushButton* addMoveButtons(QWidget* area, std::function<void()> next);
    // "実行(&R)" with "前画面へ(&B)" and "次画面へ(&N)".
    void addRunMenu(std::function<void()> next);

    VorkProgram& program_;
    QPushButton* back_ = nullptr;
    QPushButton* next_ = nullptr;

  private:
    bool moving_ = false;
};

// Screen 2: Label1_i, Text1_i (upper), Text2_i (central), Text3_i (lower) for unit i + 1.
class VorkEstimateWindow : public VorkScreen {
    Q_OBJECT
  public:
    explicit VorkEstimateWindow(VorkProgram& program);
    // "次画面へ": every unit's three boxes and their order checked.
    void finish();

  private:
    bool checkBox(int unit, int set);
    QLineEdit* box(int unit, int set) const;  // unit 1..15, set 1..3

    std::array<std::array<QLineEdit*, kVorkEstimates>, kVorkMaxUnits> boxes_{};
};

// Screen 3: Text1, the operating time.
class VorkTimeWindow : public VorkScreen {
    Q_OBJECT
  public:
    explicit VorkTimeWindow(VorkProgram& program);
    void finish();

  private:
    bool check();
    QLineEdit* box_;
};

// Screens 4, 5 and 6: the unit list, the structure and the reliabilities on the grid.
class VorkResultWindow : public VorkScreen {
    Q_OBJECT
  public:
    VorkResultWindow(VorkProgram& program, int screen);
    const RecordedSurface& surface() const;
    // "印刷(&P)": the window's image once, without "次画面へ　〉〉".
    void printOn(QPrinter& printer);

  private:
    VorkGridView* grid_;
};

// Screen 7: the chart, Command1 "〈〈　前画面へ", Command2 "再試行", Command3 "終了".
class VorkChartWindow : public VorkScreen {
    Q_OBJECT
  public:
    explicit VorkChartWindow(VorkProgram& program);
    const RecordedSurface& surface() const { return surface_; }
    // "画面COPY(&P)" on a printer already chosen: the window's image per copy, without "再試行".
    void printOn(QPrinter& printer);

  private:
    RecordedSurface surface_;
    QPushButton* retry_;
};

}  // namespace zavi
