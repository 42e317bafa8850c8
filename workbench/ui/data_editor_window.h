#pragma once
// The data editor ZV070101: the record grid of the workbench programs, typed into through one
// input line above it, with the function keys F1 to F10 (keys, clickable labels and menus).
// One grid, or one grid per data group under a tab strip (the multi-group variant).

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

#include "common/ui/program_context.h"
#include "workbench/core/data_workbench.h"
#include "workbench/ui/editor_host.h"

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QTableView;

namespace zavi {

class ClickableLabel;
class EditorGridModel;

class DataEditorWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The context (messages, the version box, the settings of the file dialogs and the program
    // folder, their default), the workbench and the host must outlive the window. The workbench's
    // grids must not be added or removed while the window exists.
    DataEditorWindow(ProgramContext& context, DataEditorTexts texts, DataWorkbench& workbench,
                     DataEditorHost& host, QWidget* parent = nullptr);
    ~DataEditorWindow() override;

    // Shows the editor after the settings were confirmed. The one-grid editor rebuilds its grid
    // from the data set (in the current data form; a record with time 0 ends the data); the
    // multi-group editor keeps its grids and converts them to a changed data form. The cursor
    // goes to row 1, column 1.
    void openEditor();
    // Shows the editor again after a chart, maximised, with the cursor where it was.
    void showAgain();

    // The function keys F1 to F10 (also their labels and menu entries).
    void pressFunctionKey(int key);
    // "設定画面へ戻る" and Esc: reads the grid (one-grid editor), hides the editor and hands
    // back to the host. A grid that cannot be read keeps the editor open.
    void returnToSettings();
    // F10 and "終了(&E)".
    void endProgram();

    // readGrid into the workbench's data set. A cell whose number does not fit is reported
    // ("入力データが不正です。"), made current, and the data set is left unchanged.
    bool readGridIntoDataSet();

    GridPosition currentCell() const { return current_; }
    // Makes a cell current: the grid scrolls to it if needed, the input line takes its text,
    // selected, and the focus. The cell is limited to the data columns and rows 1..N + 1.
    void setCurrentCell(GridPosition cell);
    // The first row the grid shows.
    int topRow() const;
    // Scrolls so that the row is the first one shown (as far as the grid allows).
    void scrollToRow(int row);

    // The multi-group variant: the group (0-based) whose grid is shown.
    void selectGroup(int group);

    // After the grid, the title or the heading changed outside the input line (dialogs).
    void gridChanged();
    // Opens a window-modal dialog of the editor that deletes itself (the function keys wait
    // while it is open); afterDone runs when it closes.
    void openDialog(QDialog* dialog, std::function<void()> afterDone);
    // The current cell again after a dialog that leaves it where it was (N may have changed).
    void keepCurrentCell();

    DataWorkbench& workbench() { return workbench_; }
    EditorGrid& grid() { return workbench_.grid(); }
    ProgramContext& context() const { return context_; }
    const DataEditorTexts& texts() const { return texts_; }
    Messages& messages() { return context_.messages(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QTableView* view() const;
    EditorGridModel* model() const;
    void buildMenus();
    QWidget* buildFunctionKeyBox();
    void commitInputLine();
    void moveCursor(int key);
    void refreshLabels();
    void fitGridWidth();

    ProgramContext& context_;
    DataEditorTexts texts_;
    DataWorkbench& workbench_;
    DataEditorHost& host_;

    QWidget* leftPane_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    QLabel* markLabel_ = nullptr;
    QLineEdit* input_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::vector<QTableView*> views_;
    std::vector<EditorGridModel*> models_;
    std::vector<ClickableLabel*> keyLabels_;
    QPointer<QDialog> openDialog_;
    GridPosition current_;
    bool leaving_ = false;
};

}  // namespace zavi
