#pragma once
// Boxes filled in one after another: Enter in a box runs its check and, when it passes, moves
// the focus to the next box, or from the last one to the button that completes the entry.

#include <QObject>
#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

namespace zavi {

class EntryChain : public QObject {
  public:
    // check(i) checks box i, says why when it fails and returns whether it passed.
    EntryChain(std::vector<QLineEdit*> boxes, QWidget* completion, std::function<bool(int)> check,
               QObject* parent);

    // Every check in order, stopping at the first failure.
    bool checkAll() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::vector<QLineEdit*> boxes_;
    QWidget* completion_;
    std::function<bool(int)> check_;
};

}  // namespace zavi
