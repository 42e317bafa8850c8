#include "plotting/ui/chart_dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/messages.h"
#include "common/ui/widget_helpers.h"
#include "plotting/core/weibull_analysis.h"

namespace zavi {

namespace {

QLabel* heading(QWidget* parent, const char* text, int width) {
    QLabel* label = placedLabel(parent, "Label1", QString::fromUtf8(text), QRect(0, 12, width, 28),
                                Qt::AlignCenter);
    label->setFont(captionFont(14.25, true));
    setTextColor(label, QColor(0, 0, 128));
    return label;
}

QLineEdit* numberBox(QWidget* parent, const char* name, const QRect& place, QObject* filter) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(boxFont(12));
    selectAllOnFocus(box);
    box->installEventFilter(filter);
    return box;
}

QLabel* boxCaption(QWidget* parent, const char* name, const char* text, const QRect& place) {
    QLabel* label = placedLabel(parent, name, QString::fromUtf8(text), place,
                                Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(boxFont(12));
    return label;
}

}  // namespace

// ---- Reference line -------------------------------------------------------------------------

ReferenceLineDialog::ReferenceLineDialog(const QString& caption, float m, float eta,
                                         WeibullChartState& state, Messages& messages,
                                         QWidget* owner)
    : QDialog(owner, kFixedDialogFlags), state_(state), messages_(messages) {
    setObjectName("ZV080104");
    setWindowTitle(caption);
    setFixedSize(320, 200);
    heading(this, "【参考線表示】", width());
    const ReferenceDialogFields fields = referenceDialogFields(m, eta);
    boxCaption(this, "Label2", "ｍ=", QRect(40, 56, 60, 28));
    mBox_ = numberBox(this, "Text1", QRect(104, 56, 150, 28), this);
    mBox_->setText(toQString(fields.m));
    boxCaption(this, "Label3", "η=", QRect(40, 96, 60, 28));
    etaBox_ = numberBox(this, "Text2", QRect(104, 96, 150, 28), this);
    etaBox_->setText(toQString(fields.eta));
    QPushButton* showButton = placedButton(this, "Command1", QString::fromUtf8("表示"),
                                           QRect(50, 144, 100, 34), captionFont());
    QPushButton* cancel = placedButton(this, "Command2", QString::fromUtf8("キャンセル"),
                                       QRect(170, 144, 100, 34), captionFont());
    connect(showButton, &QPushButton::clicked, this, &ReferenceLineDialog::requestLine);
    connect(cancel, &QPushButton::clicked, this, [this] {
        cancelReferenceLine(state_);
        reject();
    });
    mBox_->setFocus();
}

bool ReferenceLineDialog::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event) && (watched == mBox_ || watched == etaBox_)) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (const auto message = checkPositiveInput(box->text().toStdString())) {
            messages_.show(this, toQString(*message));
            box->setFocus();
        } else if (box == mBox_) {
            etaBox_->setFocus();
        } else {
            findChild<QPushButton*>("Command1")->setFocus();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ReferenceLineDialog::requestLine() {
    const ReferenceDialogResult result =
        acceptReferenceLine(mBox_->text().toStdString(), etaBox_->text().toStdString(), state_);
    if (!result.ok) {
        messages_.show(this, toQString(result.message));
        (result.focus == ReferenceField::M ? mBox_ : etaBox_)->setFocus();
        return;
    }
    accept();
}

// ---- Percent point --------------------------------------------------------------------------

PercentPointDialog::PercentPointDialog(const QString& caption, float m, float eta, std::string unit,
                                       Messages& messages, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags),
      m_(m),
      eta_(eta),
      unit_(std::move(unit)),
      messages_(messages) {
    setObjectName("ZV080105");
    setWindowTitle(caption);
    setFixedSize(360, 210);
    heading(this, "【パーセント点】", width());
    boxCaption(this, "Label2", "F(t)[%]=", QRect(20, 56, 100, 28));
    percentBox_ = numberBox(this, "Text1", QRect(124, 56, 150, 28), this);
    result_ =
        placedLabel(this, "Label3", {}, QRect(40, 98, 300, 28), Qt::AlignLeft | Qt::AlignVCenter);
    result_->setFont(boxFont(12));
    setTextColor(result_, QColor(0, 0, 255));
    QPushButton* computeButton = placedButton(this, "Command1", QString::fromUtf8("計算"),
                                              QRect(60, 150, 100, 34), captionFont());
    QPushButton* close = placedButton(this, "Command2", QString::fromUtf8("閉じる"),
                                      QRect(200, 150, 100, 34), captionFont());
    connect(computeButton, &QPushButton::clicked, this, &PercentPointDialog::compute);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    percentBox_->setFocus();
}

bool PercentPointDialog::eventFilter(QObject* watched, QEvent* event) {
    if (isEnterKey(event) && watched == percentBox_) {
        if (const auto message = checkPercentInput(percentBox_->text().toStdString())) {
            messages_.show(this, toQString(*message));
        }
        findChild<QPushButton*>("Command1")->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void PercentPointDialog::compute() {
    const PercentPointResult result =
        weibullPercentPointResult(percentBox_->text().toStdString(), unit_, m_, eta_);
    if (!result.ok) {
        messages_.show(this, toQString(result.message));
    } else {
        result_->setText(toQString(result.text));
    }
    percentBox_->setFocus();
}

}  // namespace zavi
