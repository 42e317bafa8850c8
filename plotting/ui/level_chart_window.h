#pragma once
// The chart window of a program of several levels: the chart on the program's recorded surface,
// "データ入力へ" that closes the window, "ファイル(&F)" with "画面COPY(&P)" and a disabled
// "終了(&E)", "計算表(&T)" while a chart is drawn, and the help menu.

#include <QMainWindow>
#include <string>

class QAction;
class QPushButton;

namespace zavi {

class ProgramContext;
class SurfaceView;

class LevelChartWindow : public QMainWindow {
    Q_OBJECT
  public:
    SurfaceView* view() const { return view_; }

  signals:
    void closed();

  protected:
    // The window and its view are named `name` and `name`View.
    LevelChartWindow(ProgramContext& context, const QString& name, const QString& title,
                     QWidget* parent);

    // "計算表(&T)": the calculation table of the chart on the screen.
    virtual void openWorkingTable() = 0;
    // Puts "データ入力へ" in its place on the view, at every resize.
    virtual void placeBackButton() = 0;

    // After drawing: "計算表" follows whether the chart could be drawn; a refusal is reported.
    void chartDrawn(bool ok, const std::string& refusal);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    ProgramContext& context_;
    SurfaceView* view_;
    QPushButton* back_;

  private:
    QAction* workingTableAction_;
};

}  // namespace zavi
