/*
 * Builds the two fixed-size chart dialogs from shared helpers for the centred heading, the number
 * boxes and their right-aligned captions, then wires their buttons and the Enter key. Each dialog
 * filters the events of its own boxes, so Enter in a box is checked there and moves the focus on.
 * The reference-line dialog writes its outcome into the shared chart state through
 * acceptReferenceLine or cancelReferenceLine. The percent-point dialog only reads its own copy of
 * the parameters and shows the answer in a label. Input errors are reported through the shared
 * Messages object.
 */
#include "plotting/ui/chart_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/messages.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

namespace {

// The label spans the given width from the left edge with centred text, so callers pass the
// dialog's width after setFixedSize to centre it over the final size.
QLabel* heading(QWidget* parent, const char* text, int width) {
    QLabel* label = placedLabel(parent, "Label1", QString::fromUtf8(text), QRect(0, 12, width, 28),
                                Qt::AlignCenter);
    label->setFont(captionFont(14.25, true));
    setTextColor(label, QColor(0, 0, 128));
    return label;
}

// The filter object sees the box's events before the box does; both dialogs pass themselves, so
// Enter typed in a box reaches their eventFilter.
QLineEdit* numberBox(QWidget* parent, const char* name, const QRect& place, QObject* filter) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(boxFont(12));
    selectAllOnFocus(box);
    box->installEventFilter(filter);
    return box;
}

// Right-aligned and vertically centred, so the caption's text ends just left of the box placed
// beside it.
QLabel* boxCaption(QWidget* parent, const char* name, std::string_view text, const QRect& place) {
    QLabel* label =
        placedLabel(parent, name, toQString(text), place, Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(boxFont(12));
    return label;
}

}  // namespace

// ---- Reference line -------------------------------------------------------------------------

ReferenceLineDialog::ReferenceLineDialog(const PaperDescription& paper, ChartState& state,
                                         Messages& messages, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags),
      form_(paper.reference),
      state_(state),
      messages_(messages) {
    setObjectName(toQString(screenName(paper, 4)));
    setWindowTitle(toQString(paper.caption));
    setFixedSize(320, 200);
    heading(this, "【参考線表示】", width());
    // The two fields come from the form and the current state; fields[0] fills Text1 and fields[1]
    // fills Text2.
    const auto fields = referenceDialogFields(referenceDialogValues(form_, state));
    // Right-aligned, ending at the boxes; wide enough for "メディアン=".
    boxCaption(this, "Label2", form_.captions[0], QRect(4, 56, 96, 28));
    firstBox_ = numberBox(this, "Text1", QRect(104, 56, 150, 28), this);
    firstBox_->setText(toQString(fields[0]));
    boxCaption(this, "Label3", form_.captions[1], QRect(4, 96, 96, 28));
    secondBox_ = numberBox(this, "Text2", QRect(104, 96, 150, 28), this);
    secondBox_->setText(toQString(fields[1]));
    QPushButton* showButton = placedButton(this, "Command1", QString::fromUtf8("表示"),
                                           QRect(50, 144, 100, 34), captionFont());
    QPushButton* cancel = placedButton(this, "Command2", QString::fromUtf8("キャンセル"),
                                       QRect(170, 144, 100, 34), captionFont());
    // "表示" closes the dialog only if requestLine accepts both boxes; "キャンセル" clears the request in
    // the state before rejecting, so the chart redrawn on closing shows no reference line.
    connect(showButton, &QPushButton::clicked, this, &ReferenceLineDialog::requestLine);
    connect(cancel, &QPushButton::clicked, this, [this] {
        cancelReferenceLine(state_);
        reject();
    });
    firstBox_->setFocus();
}

// Enter in either box checks only that box, with index 0 for Text1 and 1 for Text2. On an error
// the message is shown and the focus stays; otherwise the focus moves from Text1 to Text2 to "表示".
// Returning true consumes Enter in every case, so the box never receives it.
bool ReferenceLineDialog::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event) && (watched == firstBox_ || watched == secondBox_)) {
        auto* box = static_cast<QLineEdit*>(watched);
        const std::string text = box->text().toStdString();
        if (const InputError error = checkReferenceInput(form_, box == firstBox_ ? 0 : 1, text);
            error != InputError::None) {
            messages_.show(this, toQString(inputErrorText(error)));
            box->setFocus();
        } else if (box == firstBox_) {
            secondBox_->setFocus();
        } else {
            // The lookup depends on the object name "Command1" given to "表示" in the constructor.
            findChild<QPushButton*>("Command1")->setFocus();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Both boxes are checked together by acceptReferenceLine, which also updates state_. On failure,
// result.field picks the box to refocus (0 for the first, any other value for the second) and the
// dialog stays open.
void ReferenceLineDialog::requestLine() {
    const std::string first = firstBox_->text().toStdString();
    const std::string second = secondBox_->text().toStdString();
    const ReferenceDialogResult result = acceptReferenceLine(form_, {first, second}, state_);
    if (!result.ok()) {
        messages_.show(this, toQString(inputErrorText(result.error)));
        (result.field == 0 ? firstBox_ : secondBox_)->setFocus();
        return;
    }
    accept();
}

// ---- Percent point --------------------------------------------------------------------------

PercentPointDialog::PercentPointDialog(const PaperDescription& paper,
                                       const PaperParameters& parameters, std::string unit,
                                       Messages& messages, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags),
      paper_(paper),
      parameters_(parameters),
      unit_(std::move(unit)),
      messages_(messages) {
    setObjectName(toQString(screenName(paper, 5)));
    setWindowTitle(toQString(paper.caption));
    setFixedSize(360, 210);
    heading(this, "【パーセント点】", width());
    boxCaption(this, "Label2", "F(t)[%]=", QRect(20, 56, 100, 28));
    percentBox_ = numberBox(this, "Text1", QRect(124, 56, 150, 28), this);
    // Starts empty and keeps the last good answer until a new one replaces it.
    result_ =
        placedLabel(this, "Label3", {}, QRect(40, 98, 300, 28), Qt::AlignLeft | Qt::AlignVCenter);
    result_->setFont(boxFont(12));
    setTextColor(result_, QColor(0, 0, 255));
    QPushButton* computeButton = placedButton(this, "Command1", QString::fromUtf8("計算"),
                                              QRect(60, 150, 100, 34), captionFont());
    QPushButton* close = placedButton(this, "Command2", QString::fromUtf8("閉じる"),
                                      QRect(200, 150, 100, 34), captionFont());
    connect(computeButton, &QPushButton::clicked, this, &PercentPointDialog::compute);
    // "閉じる" only accepts; this dialog changes no chart state.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    percentBox_->setFocus();
}

// Enter only warns about bad input and then moves the focus to "計算" whether or not the text is
// valid, so the answer is computed only by that button.
bool PercentPointDialog::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event) && watched == percentBox_) {
        if (const InputError error = checkPercentInput(percentBox_->text().toStdString());
            error != InputError::None) {
            messages_.show(this, toQString(inputErrorText(error)));
        }
        findChild<QPushButton*>("Command1")->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// percentPointResult parses the typed text and uses the unit and the copied parameters. On an
// error the previous answer stays in the label. The focus goes back to the box either way, so
// another percentage can be typed at once.
void PercentPointDialog::compute() {
    const PercentPointResult result =
        percentPointResult(percentBox_->text().toStdString(), unit_, paper_, parameters_);
    if (!result.ok()) {
        messages_.show(this, toQString(inputErrorText(result.error)));
    } else {
        result_->setText(toQString(result.text));
    }
    percentBox_->setFocus();
}

}  // namespace zavi
