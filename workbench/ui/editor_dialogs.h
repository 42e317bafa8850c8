#pragma once
// The editor's two small dialogs: showing the grid from a record number (ZV070102) and
// deleting a range of records (ZV070103).

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;

namespace zavi {

class DataEditorWindow;

class ShowFromNumberDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ShowFromNumberDialog(DataEditorWindow& editor);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showFromNumber();

    DataEditorWindow& editor_;
    QLineEdit* number_;
};

class DeleteRangeDialog : public QDialog {
    Q_OBJECT
  public:
    explicit DeleteRangeDialog(DataEditorWindow& editor);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The bound in a box, or nullopt after the message "指定できるのは1～N です".
    std::optional<int> bound(QLineEdit* box, bool allowAll);
    void deleteRange();
    void deleteAll();

    DataEditorWindow& editor_;
    QLineEdit* from_;
    QLineEdit* to_;
    QPushButton* run_;
};

}  // namespace zavi
