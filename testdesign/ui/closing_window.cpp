/*
 * Makes a window report closed at most once: finish sends its own choice, the frame's close box
 * sends choiceOfCloseBox_.
 */
#include "testdesign/ui/closing_window.h"

#include <QCloseEvent>

namespace zavi {

void ClosingWindow::finish(bool choice) {
    if (finished_) {
        return;
    }
    finished_ = true;
    // close() runs closeEvent first, where finished_ is already set, so the close box's choice is
    // not sent and closed fires after the window has closed.
    close();
    emit closed(choice);
}

void ClosingWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (!finished_) {
        finished_ = true;
        emit closed(choiceOfCloseBox_);
    }
}

}  // namespace zavi
