/*
 * Builds the editor's two small number dialogs and the shared dialog helpers. Each dialog is a
 * fixed-size child of the editor window. Its right-aligned boxes are read with readRowNumber. A
 * number out of range is reported through the editor's messages, and the focus goes back to that
 * box. Enter in a box is caught by the dialog's eventFilter instead of reaching the dialog's own
 * key handling. On success ShowFromNumberDialog scrolls the editor and accepts. DeleteRangeDialog
 * changes the editor's grid, calls gridChanged so the views and input line follow, and then
 * accepts.
 */
#include "workbench/ui/editor_dialogs.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/number_text.h"
#include "common/ui/messages.h"
#include "workbench/ui/data_editor_window.h"
#include "workbench/ui/dialog_helpers.h"

namespace zavi {

using namespace workbench_ui;

namespace workbench_ui {

QString countText(int value) {
    // formatPicture takes a double, so the int count is widened before it is formatted with the
    // picture "###0".
    return toQString(formatPicture(static_cast<double>(value), "###0"));
}

QLabel* dialogHeading(QWidget* parent, const char* objectName, const char* text,
                      const QRect& place) {
    QLabel* label =
        placedLabel(parent, objectName, QString::fromUtf8(text), place, Qt::AlignCenter);
    label->setFont(windowsFont(kPGothicFace, 14.25, true));
    setTextColor(label, QColor(0, 0, 128));
    return label;
}

QPushButton* dialogButton(QWidget* parent, const char* objectName, const char* caption,
                          const QRect& place) {
    // Object names are plain ASCII and go through Latin-1; captions carry Japanese text and are
    // decoded as UTF-8.
    return placedButton(parent, QString::fromLatin1(objectName), QString::fromUtf8(caption), place);
}

}  // namespace workbench_ui

namespace {

// A right-aligned number box in the dialogs' Gothic font, set up with selectAllOnFocus.
QLineEdit* numberBox(QWidget* parent, const char* name, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setFont(windowsFont(kGothicFace, 12));
    box->setAlignment(Qt::AlignRight);
    selectAllOnFocus(box);
    return box;
}

}  // namespace

ShowFromNumberDialog::ShowFromNumberDialog(DataEditorWindow& editor)
    : QDialog(&editor, kFixedDialogFlags), editor_(editor) {
    setObjectName("ZV070102");
    setWindowTitle(editor.texts().caption);
    setFixedSize(360, 130);
    dialogHeading(this, "Label1", "データ表示(番号指定) ", QRect(10, 10, 340, 28));
    QLabel* prompt =
        placedLabel(this, "Label2", QString::fromUtf8("何番目のデータから表示しますか"),
                    QRect(20, 56, 230, 24), Qt::AlignLeft | Qt::AlignVCenter);
    prompt->setFont(windowsFont(kPGothicFace, 11));
    number_ = numberBox(this, "Text1", QRect(256, 54, 84, 28));
    // Routes Enter in the box to showFromNumber, so Enter runs the dialog's action rather than the
    // dialog's default key handling.
    number_->installEventFilter(this);
    number_->setFocus();
}

bool ShowFromNumberDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == number_ && isEnterKey(event)) {
        showFromNumber();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowFromNumberDialog::showFromNumber() {
    const int rows = editor_.grid().rows();
    // Checked against the grid's full row count, not the record count. With 7000 rows, any entry
    // outside the range gives the message "1～7000の値を指定してください".
    const std::optional<int> row = readRowNumber(number_->text().toStdString(), rows);
    if (!row) {
        editor_.messages().show(this, QString::fromUtf8("1～") + countText(rows) +
                                          QString::fromUtf8("の値を指定してください"));
        // The bad entry stays in the box, selected, so typing again replaces it.
        number_->setFocus();
        number_->selectAll();
        return;
    }
    // The dialog accepts only after the scroll, so a closed dialog always means the grid has
    // moved.
    editor_.scrollToRow(*row);
    accept();
}

DeleteRangeDialog::DeleteRangeDialog(DataEditorWindow& editor)
    : QDialog(&editor, kFixedDialogFlags), editor_(editor) {
    setObjectName("ZV070103");
    setWindowTitle(editor.texts().caption);
    setFixedSize(380, 170);
    dialogHeading(this, "Label1", "データ削除(範囲指定)", QRect(10, 10, 360, 28));
    QLabel* prompt = placedLabel(this, "Label2", QString::fromUtf8("削除範囲を指定してください"),
                                 QRect(20, 48, 340, 22), Qt::AlignLeft | Qt::AlignVCenter);
    prompt->setFont(windowsFont(kPGothicFace, 11));
    from_ = numberBox(this, "Text1", QRect(70, 78, 90, 28));
    auto* line = new QFrame(this);
    line->setObjectName("Line1");
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(172, 90, 36, 3);
    to_ = numberBox(this, "Text2", QRect(220, 78, 90, 28));
    QPushButton* all = dialogButton(this, "Command1", "全削除", QRect(20, 124, 104, 30));
    run_ = dialogButton(this, "Command2", "削除実行", QRect(138, 124, 104, 30));
    QPushButton* cancel = dialogButton(this, "Command3", "キャンセル", QRect(256, 124, 104, 30));
    connect(all, &QPushButton::clicked, this, &DeleteRangeDialog::deleteAll);
    connect(run_, &QPushButton::clicked, this, &DeleteRangeDialog::deleteRange);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Both boxes are filtered so that Enter steps from one to the next, as eventFilter does.
    from_->installEventFilter(this);
    to_->installEventFilter(this);
    from_->setFocus();
}

std::optional<int> DeleteRangeDialog::bound(QLineEdit* box, bool allowAll) {
    // Limited by the records present, not the grid's rows. With 25 records the message reads
    // "指定できるのは1～25です". allowAll is passed through to readRowNumber unchanged: false for the from
    // box, true for the to box.
    const int n = editor_.grid().recordCount();
    const std::optional<int> value = readRowNumber(box->text().toStdString(), n, allowAll);
    if (!value) {
        editor_.messages().show(this, QString::fromUtf8("指定できるのは1～") + countText(n) +
                                          QString::fromUtf8("です"));
    }
    return value;
}

bool DeleteRangeDialog::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event)) {
        // Enter in the from box moves on to the to box only when the number is valid; otherwise
        // the box keeps the focus with its text selected.
        if (watched == from_) {
            if (bound(from_, false)) {
                to_->setFocus();
            } else {
                from_->setFocus();
                from_->selectAll();
            }
            return true;
        }
        if (watched == to_) {
            // Enter in the to box shows the message if the value is bad, but moves to the run
            // button either way. A second Enter clicks it, and deleteRange checks both bounds
            // again.
            bound(to_, true);
            run_->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DeleteRangeDialog::deleteRange() {
    // Both bounds are read again at click time, because the boxes may have changed since Enter.
    // The from bound is checked first, so only the first bad bound gets a message.
    const std::optional<int> from = bound(from_, false);
    if (!from) {
        from_->setFocus();
        return;
    }
    const std::optional<int> to = bound(to_, true);
    if (!to) {
        to_->setFocus();
        return;
    }
    deleteRows(editor_.grid(), *from, *to);
    // The grid changed outside the input line, so the editor must refresh its model and current
    // cell before the dialog closes.
    editor_.gridChanged();
    accept();
}

void DeleteRangeDialog::deleteAll() {
    // Clears every record without reading either box and without asking first.
    deleteAllRows(editor_.grid());
    editor_.gridChanged();
    accept();
}

}  // namespace zavi
