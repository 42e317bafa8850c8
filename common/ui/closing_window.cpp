/*
 * Builds the menus of a result window and makes the window report its closing exactly once. It
 * reports the choice given to finish(), or the close-box choice when the frame closes it first.
 */
#include "common/ui/closing_window.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace zavi {

// The actions come back unconnected; the caller connects them.
ResultMenus addResultMenus(QMainWindow* window, const char* runCaption, const char* runName,
                           const char* quitCaption) {
    QMenu* file = window->menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* print = file->addAction(QString::fromUtf8("印刷(&P)"));
    print->setObjectName("mnuPrint");
    file->addSeparator();
    QAction* quit = file->addAction(QString::fromUtf8(quitCaption));
    quit->setObjectName("mnuExit");
    QMenu* run = window->menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
    QAction* item = run->addAction(QString::fromUtf8(runCaption));
    item->setObjectName(runName);
    return {print, quit, item};
}

void ClosingWindow::finish(bool choice) {
    if (finished_) {
        return;
    }
    // This is set before close() so that the close event close() sends does not emit closed() a
    // second time with the close-box choice.
    finished_ = true;
    close();
    emit closed(choice);
}

void ClosingWindow::closeEvent(QCloseEvent* event) {
    // The close is always accepted; this window never refuses it.
    event->accept();
    if (!finished_) {
        finished_ = true;
        emit closed(choiceOfCloseBox_);
    }
}

}  // namespace zavi
