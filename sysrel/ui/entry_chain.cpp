/*
 * Gives a row of line edits an Enter-driven order. The constructor makes each box select its text
 * on focus and sends its events through eventFilter. eventFilter runs the check for the box that
 * got Enter and, if it passes, focuses the next box or the completion widget. checkAll reruns the
 * checks in box order.
 */
#include "sysrel/ui/entry_chain.h"

#include <QLineEdit>

#include "common/ui/widget_helpers.h"

namespace zavi {

EntryChain::EntryChain(std::vector<QLineEdit*> boxes, QWidget* completion,
                       std::function<bool(int)> check, QObject* parent)
    : QObject(parent), boxes_(std::move(boxes)), completion_(completion), check_(std::move(check)) {
    for (QLineEdit* box : boxes_) {
        selectAllOnFocus(box);
        box->installEventFilter(this);
    }
}

bool EntryChain::checkAll() const {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (!check_(static_cast<int>(i))) {
            return false;
        }
    }
    return true;
}

bool EntryChain::eventFilter(QObject* watched, QEvent* event) {
    if (!isEnterKey(event)) {
        return false;
    }
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        if (watched == boxes_[i]) {
            if (check_(static_cast<int>(i))) {
                QWidget* next = i + 1 < boxes_.size() ? boxes_[i + 1] : completion_;
                next->setFocus();
            }
            // Enter in a watched box is consumed even when its check fails, so focus stays where
            // the check left it.
            return true;
        }
    }
    return false;
}

}  // namespace zavi
