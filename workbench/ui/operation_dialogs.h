#pragma once
// The data operations of the editor: sorting (ZV07010A), transforming the times (ZV070104),
// choosing the failure modes (ZV070107), and the question of the time scale asked before the
// reliability data chart (ZV07010B).

#include <QDialog>
#include <functional>

#include "workbench/core/failure_modes.h"
#include "workbench/core/time_transform.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace zavi {

class DataEditorWindow;

// "実行" sorts, "まとめ処理" sorts and merges equal records, "分割処理" sorts and writes counted
// failures out one by one; each writes the result into the grid and closes the dialog.
class SortDialog : public QDialog {
    Q_OBJECT
  public:
    explicit SortDialog(DataEditorWindow& editor);

  private:
    enum class Step { SortOnly, Merge, Split };
    void run(Step step);

    DataEditorWindow& editor_;
};

// Opened after the grid was read into the data set. The dialog stays open after each
// transformation.
class TransformDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TransformDialog(DataEditorWindow& editor);

    TimeTransform selected() const { return selected_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void choose(int number);
    void runTransform();
    void deselect();

    DataEditorWindow& editor_;
    TimeTransform selected_ = TimeTransform::None;
    QLabel* chosen_;
    QLineEdit* a_;
    QLineEdit* b_;
    QPushButton* run_;
};

// Opened in data form 3 after the grid was read into the data set.
class FailureModeDialog : public QDialog {
    Q_OBJECT
  public:
    explicit FailureModeDialog(DataEditorWindow& editor);

    const FailureModeLists& lists() const { return lists_; }

  private:
    void showLists();
    std::vector<int> selectedRows(const QListWidget* list) const;
    // Writes the data set's marks into the grid's mark column.
    void writeMarks();
    void moveRight();
    void moveLeft();
    void convert(bool toFailure);
    void saveMemory();
    void restoreMemory();

    DataEditorWindow& editor_;
    FailureModeLists lists_;
    QListWidget* analysed_;
    QListWidget* censored_;
};

enum class TimeScale { Logarithmic = 1, Linear = 2 };

// "普通尺" (linear) or "対数尺" (logarithmic). Closing the dialog otherwise chooses linear.
class ScaleDialog : public QDialog {
    Q_OBJECT
  public:
    ScaleDialog(const QString& caption, QWidget* owner);
    TimeScale scale() const { return scale_; }

  private:
    TimeScale scale_ = TimeScale::Linear;
};

// Asks for the time scale window-modally over the owner and returns at once; `chosen` runs with
// the answer when the dialog closes. The dialog deletes itself.
ScaleDialog* openScaleDialog(QWidget* owner, const QString& caption,
                             std::function<void(TimeScale)> chosen);

}  // namespace zavi
