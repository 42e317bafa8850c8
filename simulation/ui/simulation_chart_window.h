#pragma once
// The windows the simulation programs share: the input window (a heading, labelled text boxes
// checked one by one with Enter, "実行" and "終了", and the menus "ファイル(&F)" and "実行(&R)"),
// and the chart window that shows the program's recorded surface in the user scale 640 by 400
// with buttons placed in that scale.

#include <QMainWindow>
#include <QRectF>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace zavi {

class ProgramContext;
class SurfaceView;

class SimulationInputWindow : public QMainWindow {
    Q_OBJECT
  public:
    // labels: one row a box, the boxes named Text1, Text2, ...
    SimulationInputWindow(ProgramContext& context, const QString& heading,
                          const QStringList& labels, QWidget* parent = nullptr);

    // The check of a box (0-based), run by Enter in it; true when it passes, which moves the
    // focus on. It shows its own message.
    std::function<bool(int box)> checkBox;

    // One button under this caption in place of "実行" and "終了", and only "終了(&E)" in the
    // menus.
    void useSingleButton(const QString& caption);

    QLineEdit* box(int index) const { return boxes_[std::size_t(index)]; }
    int boxCount() const { return int(boxes_.size()); }
    QPushButton* runButton() const { return run_; }
    // When the result window closes, this window shows again, or closes when the program's end
    // flag was set.
    void returnAfter(class SimulationChartWindow* result);

  signals:
    // "実行" or "実行(&R)".
    void runRequested();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    ProgramContext& context_;
    std::vector<QLineEdit*> boxes_;
    QPushButton* run_;
    QPushButton* quit_;
    QAction* print_;
    QAction* runMenu_;
};

class SimulationChartWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit SimulationChartWindow(ProgramContext& context, QWidget* parent = nullptr);

    SurfaceView* view() const { return view_; }
    // A button at a place of the user scale 640 by 400; it moves and grows with the window.
    QPushButton* addButton(const char* name, const QString& caption, const QRectF& place);
    // A label at a place of the user scale, moving and growing with the window as the buttons.
    QLabel* addLabel(const char* name, const QRectF& place, Qt::Alignment alignment);
    // Shows what the surface recorded since the last paint, at once.
    void refreshNow();
    // The print dialog, then the chart at the printer's resolution (the buttons are not part of
    // the recorded chart, so nothing needs hiding).
    void print();
    // "ファイル(&F)" with the print item under this caption ("印刷(&P)", "画面COPY(&P)").
    QMenu* addFileMenu(const QString& printCaption);
    // "終了(&E)" in the menu: endProgram.
    void addExitItem(QMenu* menu);
    // Sets the program's end flag and closes the window.
    void endProgram();

  signals:
    void closed();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void placeButtons();

    ProgramContext& context_;
    SurfaceView* view_;
    std::vector<std::pair<QPushButton*, QRectF>> buttons_;
    std::vector<std::pair<QLabel*, QRectF>> labels_;
};

}  // namespace zavi
