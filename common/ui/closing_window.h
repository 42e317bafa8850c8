#pragma once
// A result window (a table, a chart) that closes once and says how: by one of its buttons or menu
// items (finish), or by its frame's close box.

#include <QMainWindow>

class QAction;

namespace zavi {

// The menus of a result window: "ファイル(&F)" with "印刷(&P)" (mnuPrint), a separator and the
// end item (mnuExit, "終了(&E)" unless named otherwise), and "実行(&R)" with one item of its own.
struct ResultMenus {
    QAction* print;
    QAction* quit;
    QAction* run;
};
ResultMenus addResultMenus(QMainWindow* window, const char* runCaption, const char* runName,
                           const char* quitCaption = "終了(&E)");

class ClosingWindow : public QMainWindow {
    Q_OBJECT
  public:
    // choiceOfCloseBox: what closing the window by its frame says.
    ClosingWindow(bool choiceOfCloseBox, QWidget* parent = nullptr)
        : QMainWindow(parent), choiceOfCloseBox_(choiceOfCloseBox) {}

  signals:
    // The window closed; the meaning of choice is the window's (retry, end of the program).
    void closed(bool choice);

  protected:
    // Closes the window and says the choice, once.
    void finish(bool choice);
    bool finished() const { return finished_; }
    void closeEvent(QCloseEvent* event) override;

  private:
    bool choiceOfCloseBox_;
    bool finished_ = false;
};

}  // namespace zavi
