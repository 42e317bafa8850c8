#pragma once
// A result window of the test-design programs that closes once and says how: by one of its
// buttons or menu items (finish), or by its frame's close box.

#include <QMainWindow>

class QAction;

namespace zavi {

// The menus of every test-design window: "ファイル(&F)" with "印刷(&P)" (mnuPrint), a separator
// and "終了(&E)" (mnuExit), and "実行(&R)" with one item of its own.
struct DesignMenus {
    QAction* print;
    QAction* quit;
    QAction* run;
};
DesignMenus addDesignMenus(QMainWindow* window, const char* runCaption, const char* runName);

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
