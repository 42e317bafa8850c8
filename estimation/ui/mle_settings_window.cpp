/*
 * Builds the fixed-layout settings screen that edits the program's MleSettings through four text
 * boxes. showSettings() loads the boxes from the stored settings and focuses the title. confirm()
 * passes the typed texts to confirmMleSettings, which stores them or refuses; on success it hides
 * the screen and emits confirmed. An event filter on each box shows that box's help in the side
 * panel when it gains focus, and turns Enter into a move to the next stop. Closing the window
 * emits closedByUser; hiding it does not.
 */
#include "estimation/ui/mle_settings_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/messages.h"
#include "common/ui/settings_screen_parts.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "plotting/core/plot_messages.h"

namespace zavi {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 330;
constexpr int kBoxHeight = 24;
// Left edge of every entry box, just right of the 124-pixel captions that start at x = 16.
constexpr int kFieldLeft = 140;

// The help panel sits to the right of the entry boxes, the widest of which ends at x = 380.
constexpr QRect kHelpPlace(400, 64, 224, 200);

QLabel* caption(QWidget* parent, const char* text, const QRect& place) {
    QLabel* label =
        placedLabel(parent, "", QString::fromUtf8(text), place, Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(captionFont());
    return label;
}

}  // namespace

MleSettingsWindow::MleSettingsWindow(MleSettings& settings, Messages& messages, QWidget* parent)
    : QWidget(parent), settings_(settings), messages_(messages) {
    setObjectName("ZV100100");
    setWindowTitle(toQString(kMleCaption));
    setFixedSize(kWidth, kHeight);

    addSettingsHeading(this, kMleSettingsHeading);

    caption(this, "◎表題(30文字) ", QRect(16, 70, 124, kBoxHeight));
    titleBox_ = textBox("Text1", QRect(kFieldLeft, 70, 240, kBoxHeight));

    caption(this, "◎データ形式   ", QRect(16, 112, 124, kBoxHeight));
    dataFormBox_ = textBox("Text8", QRect(kFieldLeft, 112, 40, kBoxHeight));
    dataFormBox_->setAlignment(Qt::AlignRight);
    dataFormCaption_ = placedLabel(this, "Label15", {}, QRect(kFieldLeft, 140, 250, kBoxHeight),
                                   Qt::AlignLeft | Qt::AlignVCenter);
    dataFormCaption_->setFont(boxFont());
    setTextColor(dataFormCaption_, QColor(0, 0, 255));
    // The blue caption under the data-form box follows every change of its text, including a
    // change made by setText in showSettings().
    connect(dataFormBox_, &QLineEdit::textChanged, dataFormCaption_, [this](const QString& typed) {
        dataFormCaption_->setText(toQString(dataFormCaptionForText(typed.toStdString())));
    });

    caption(this, "◎Ｘ軸 ", QRect(16, 182, 60, kBoxHeight));
    caption(this, "単位", QRect(kFieldLeft, 182, 34, kBoxHeight));
    unitBox_ = textBox("Text4", QRect(kFieldLeft + 40, 182, 60, kBoxHeight));

    caption(this, "◎打切り記号   ", QRect(16, 224, 124, kBoxHeight));
    censorMarkBox_ = textBox("Text7", QRect(kFieldLeft, 224, 60, kBoxHeight));

    done_ = placedButton(this, "Command1", QString::fromUtf8("設定完了"), QRect(444, 276, 140, 40),
                         captionFont(12, true));
    connect(done_, &QPushButton::clicked, this, &MleSettingsWindow::confirm);

    help_ = new HelpPanel(this, kHelpPlace);

    // Enter moves title -> data form -> unit -> censor mark -> "設定完了".
    const std::pair<QWidget*, Stop> stops[] = {
        {titleBox_, {SettingsControl::Text1, dataFormBox_}},
        {dataFormBox_, {SettingsControl::Text8, unitBox_}},
        {unitBox_, {SettingsControl::Text4, censorMarkBox_}},
        {censorMarkBox_, {SettingsControl::Text7, done_}},
    };
    // Only the four boxes are watched. The button is a target of Enter but shows no help of its
    // own.
    for (const auto& [control, stop] : stops) {
        stops_[control] = stop;
        control->installEventFilter(this);
    }
    move(0, 0);
}

MleSettingsWindow::~MleSettingsWindow() = default;

QLineEdit* MleSettingsWindow::textBox(const char* name, const QRect& place) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(boxFont());
    selectAllOnFocus(box);
    return box;
}

void MleSettingsWindow::showHelp(SettingsControl which) {
    help_->showLines(settingsHelpLines(which));
}

bool MleSettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    const auto found = stops_.find(watched);
    if (found != stops_.end()) {
        if (event->type() == QEvent::FocusIn) {
            showHelp(found->second.help);
        } else if (event->type() == QEvent::KeyPress && isEnterKey(event)) {
            found->second.next->setFocus(Qt::OtherFocusReason);
            // Returning true keeps the Enter key from reaching the box itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MleSettingsWindow::showSettings() {
    const MleSettingsForm shown = mleSettingsForm(settings_);
    titleBox_->setText(toQString(shown.title));
    dataFormBox_->setText(toQString(shown.dataForm));
    unitBox_->setText(toQString(shown.unit));
    censorMarkBox_->setText(toQString(shown.censorMark));
    showNormal();
    raise();
    activateWindow();
    titleBox_->setFocus(Qt::OtherFocusReason);
    showHelp(SettingsControl::Text1);
}

void MleSettingsWindow::confirm() {
    const MleSettingsForm form{titleBox_->text().toStdString(), dataFormBox_->text().toStdString(),
                               unitBox_->text().toStdString(),
                               censorMarkBox_->text().toStdString()};
    // Every refusal from confirmMleSettings is reported as a data-form error, and the focus goes
    // back to the data-form box.
    if (!confirmMleSettings(form, settings_)) {
        messages_.show(this, toQString(inputErrorText(InputError::DataForm)));
        dataFormBox_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The first confirmation yields false and every later one true. For example: confirm, return
    // from the editor, confirm again gives confirmed(false), then confirmed(true).
    const bool normalize = confirmedOnce_;
    confirmedOnce_ = true;
    // Hiding sends no close event, so a successful confirmation never emits closedByUser.
    hide();
    emit confirmed(normalize);
}

void MleSettingsWindow::closeEvent(QCloseEvent* event) {
    // Accepting lets the window close; the receiver of closedByUser decides whether that ends the
    // program.
    event->accept();
    emit closedByUser();
}

}  // namespace zavi
