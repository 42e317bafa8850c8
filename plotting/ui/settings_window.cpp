/*
 * Builds the settings screen of a paper as a fixed-size window of absolutely placed controls and
 * moves values between those controls and AnalysisSettings. showSettings fills every control from
 * settingsForm(settings_) and shows the window. confirm reads the controls back through form(),
 * checks them with confirmSettings and the optional program section, and on success hides the
 * screen and emits confirmed. One event filter serves every watched control: focus shows that
 * control's help, leaving the γ or confidence box rewrites its text, and Enter moves along
 * nextFocus. Which controls appear, and where, follows paper.screen.
 */
#include "plotting/ui/settings_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "common/core/number_text.h"
#include "common/ui/messages.h"
#include "common/ui/settings_screen_parts.h"
#include "common/ui/surface_view.h"
#include "common/ui/widget_helpers.h"
#include "plotting/core/paper_description.h"

namespace zavi {

namespace {

// Width and base height of the window; a program section can only make it taller.
constexpr int kWidth = 720;
constexpr int kHeight = 560;
constexpr int kBoxHeight = 24;
constexpr int kFieldLeft = 140;  // where the controls start, right of their "◎" captions

// The help panel: a light-yellow area with the help texts in a fixed-pitch face, right of the
// controls, or from the middle of the window (45 % of its width by 40 % of its height).
constexpr QRect kHelpPlace(490, 64, 216, 296);
// With the base height 560 this gives x 360, y 280, width 324 (720 * 45 / 100) and height 224 (560
// * 40 / 100).
QRect lowerRightHelpPlace(int height) {
    return QRect(kWidth / 2, height / 2, kWidth * 45 / 100, height * 40 / 100);
}

// Any place other than LowerRight uses the fixed panel right of the controls, whatever the
// window's height.
QRect helpPlace(const SettingsScreen& screen, int height) {
    return screen.helpPanel == HelpPanelPlace::LowerRight ? lowerRightHelpPlace(height)
                                                          : kHelpPlace;
}

// Captions are given an empty object name; only the controls are named.
QLabel* caption(QWidget* parent, const char* text, const QRect& place) {
    QLabel* label =
        placedLabel(parent, "", QString::fromUtf8(text), place, Qt::AlignLeft | Qt::AlignVCenter);
    label->setFont(captionFont());
    return label;
}

// The list starts with no current row; showSettings sets one.
QListWidget* listBox(QWidget* parent, const char* name, std::span<const std::string_view> items,
                     const QRect& place) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setGeometry(place);
    list->setFont(boxFont());
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (std::string_view item : items) {
        list->addItem(toQString(item));
    }
    return list;
}

QGroupBox* frame(QWidget* parent, const char* name, const char* title, const QRect& place) {
    auto* box = new QGroupBox(QString::fromUtf8(title), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(captionFont());
    return box;
}

// The box's text converted through QString::toStdString, which gives UTF-8.
std::string text(const QLineEdit* box) {
    return box->text().toStdString();
}

}  // namespace

SettingsWindow::SettingsWindow(const PaperDescription& paper, AnalysisSettings& settings,
                               Messages& messages, QWidget* parent, SettingsSection* section)
    : QWidget(parent), paper_(paper), settings_(settings), messages_(messages), section_(section) {
    setObjectName(toQString(screenName(paper, 0)));
    setWindowTitle(toQString(paper.caption));
    // The size is fixed because every control sits at absolute coordinates within 720 by 560.
    setFixedSize(kWidth, kHeight);

    addSettingsHeading(this, paper.settingsHeading);

    caption(this, "◎表題(30文字) ", QRect(16, 66, 124, kBoxHeight));
    titleBox_ = textBox("Text1", QRect(kFieldLeft, 66, 320, kBoxHeight));

    QLabel* dataFormLabel = caption(this, "◎データ形式   ", QRect(16, 100, 124, kBoxHeight));
    dataFormBox_ = textBox("Text8", QRect(kFieldLeft, 100, 40, kBoxHeight));
    dataFormBox_->setAlignment(Qt::AlignRight);
    dataFormCaption_ =
        placedLabel(this, "Label15", {}, QRect(kFieldLeft + 52, 100, 268, kBoxHeight),
                    Qt::AlignLeft | Qt::AlignVCenter);
    dataFormCaption_->setFont(boxFont());
    setTextColor(dataFormCaption_, QColor(0, 0, 255));
    // The blue caption follows the data-form text at every change, including the setText that
    // showSettings makes.
    connect(dataFormBox_, &QLineEdit::textChanged, dataFormCaption_, [this](const QString& typed) {
        dataFormCaption_->setText(toQString(dataFormCaptionForText(typed.toStdString())));
    });

    caption(this, "◎Ｘ軸 ", QRect(16, 134, 60, kBoxHeight));
    caption(this, "最小値", QRect(kFieldLeft, 134, 48, kBoxHeight));
    xMinBox_ = textBox("Text3", QRect(kFieldLeft + 48, 134, 72, kBoxHeight));
    caption(this, "最大値", QRect(kFieldLeft + 128, 134, 48, kBoxHeight));
    xMaxBox_ = textBox("Text2", QRect(kFieldLeft + 176, 134, 72, kBoxHeight));
    caption(this, "単位", QRect(kFieldLeft + 256, 134, 34, kBoxHeight));
    unitBox_ = textBox("Text4", QRect(kFieldLeft + 290, 134, 50, kBoxHeight));

    caption(this, "◎Ｙ軸  目盛り ", QRect(16, 168, 124, kBoxHeight));
    // Only the current row index of this list reaches form(), not the item text.
    yRangeList_ = listBox(this, "List1", yRangeListItems(), QRect(kFieldLeft, 168, 180, 100));
    QLabel* labelPositionCaption = caption(this, "◎ラベル表示   ", QRect(16, 278, 124, kBoxHeight));
    labelPositionList_ =
        listBox(this, "List2", labelPositionListItems(), QRect(kFieldLeft, 278, 180, 64));

    QGroupBox* gammaFrame = frame(this, "Frame3", "◎γパラメータ ", QRect(16, 352, 444, 56));
    gammaAutomatic_ = optionButton("Option3_0", "自動計算", gammaFrame, QRect(12, 24, 96, 24));
    gammaManual_ = optionButton("Option3_1", "手動設定", gammaFrame, QRect(112, 24, 96, 24));
    // The γ box is built here instead of through textBox because its parent is the frame, not the
    // window.
    gammaBox_ = new QLineEdit(gammaFrame);
    gammaBox_->setObjectName("Text5");
    gammaBox_->setGeometry(224, 24, 120, kBoxHeight);
    gammaBox_->setFont(boxFont());
    selectAllOnFocus(gammaBox_);
    // Only the button turning on acts; setGammaAutomatic sets the other button itself, and that
    // button's toggled(false) is ignored.
    connect(gammaAutomatic_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            setGammaAutomatic(true);
        }
    });
    connect(gammaManual_, &QRadioButton::toggled, this, [this](bool on) {
        if (on) {
            setGammaAutomatic(false);
        }
    });

    QGroupBox* tieFrame = frame(this, "Frame1", "◎タイデータ処理", QRect(16, 416, 216, 56));
    pessimistic_ = optionButton("Option1_0", "悲観法", tieFrame, QRect(12, 24, 90, 24));
    optimistic_ = optionButton("Option1_1", "楽観法", tieFrame, QRect(108, 24, 90, 24));
    QGroupBox* weightFrame = frame(this, "Frame2", "◎重み付け", QRect(244, 416, 216, 56));
    noWeighting_ = optionButton("Option2_0", "行わない", weightFrame, QRect(12, 24, 96, 24));
    weighted_ = optionButton("Option2_1", "行う", weightFrame, QRect(112, 24, 90, 24));

    QLabel* confidenceCaption = caption(this, "◎信頼水準 (%) ", QRect(16, 484, 124, kBoxHeight));
    confidenceBox_ = textBox("Text6", QRect(kFieldLeft, 484, 80, kBoxHeight));
    QLabel* censorMarkCaption = caption(this, "◎打切り記号   ", QRect(16, 518, 124, kBoxHeight));
    censorMarkBox_ = textBox("Text7", QRect(kFieldLeft, 518, 80, kBoxHeight));

    done_ = placedButton(this, "Command1", QString::fromUtf8("設定完了"), QRect(540, 500, 140, 40),
                         captionFont());
    // This larger bold caption font replaces the font that placedButton gave.
    done_->setFont(captionFont(12, true));
    connect(done_, &QPushButton::clicked, this, &SettingsWindow::confirm);

    // Each watched widget is registered under its SettingsControl key, so eventFilter can find its
    // help and Enter order; the two radio buttons of a frame share one key.
    watch(titleBox_, SettingsControl::Text1);
    watch(dataFormBox_, SettingsControl::Text8);
    watch(xMinBox_, SettingsControl::Text3);
    watch(xMaxBox_, SettingsControl::Text2);
    watch(unitBox_, SettingsControl::Text4);
    watch(yRangeList_, SettingsControl::List1);
    watch(labelPositionList_, SettingsControl::List2);
    watch(gammaAutomatic_, SettingsControl::Option3);
    watch(gammaManual_, SettingsControl::Option3);
    watch(gammaBox_, SettingsControl::Text5);
    watch(pessimistic_, SettingsControl::Option1);
    watch(optimistic_, SettingsControl::Option1);
    watch(noWeighting_, SettingsControl::Option2);
    watch(weighted_, SettingsControl::Option2);
    watch(confidenceBox_, SettingsControl::Text6);
    watch(censorMarkBox_, SettingsControl::Text7);
    watch(done_, SettingsControl::Done);

    // A paper without a location parameter has neither the γ frame nor the panel list.
    gammaFrame->setVisible(paper.screen.gammaFrame);
    labelPositionCaption->setVisible(paper.screen.labelPositionList);
    labelPositionList_->setVisible(paper.screen.labelPositionList);
    // The remaining frames move up only when both the γ frame and the label list are hidden;
    // hiding just one leaves the layout as it is.
    if (!paper.screen.gammaFrame && !paper.screen.labelPositionList) {
        placeWithoutLocation(tieFrame, weightFrame, confidenceCaption, censorMarkCaption);
    }
    // Fields a paper keeps at their defaults are not shown.
    for (QWidget* w : {static_cast<QWidget*>(dataFormLabel), static_cast<QWidget*>(dataFormBox_),
                       static_cast<QWidget*>(dataFormCaption_)}) {
        // The caption, box and blue text of the data form are shown or hidden together.
        w->setVisible(paper.screen.dataForm);
    }
    confidenceCaption->setVisible(paper.screen.confidenceLevel);
    confidenceBox_->setVisible(paper.screen.confidenceLevel);
    censorMarkCaption->setVisible(paper.screen.censorMark);
    censorMarkBox_->setVisible(paper.screen.censorMark);

    // A program's own section goes under the paper's controls and makes the screen taller.
    int height = kHeight;
    if (section_) {
        // With the default layout the censor box's bottom is 541, so the section starts at 557; a
        // 100-pixel section gives max(560, 557 + 100 + 8) = 665, and 設定完了 moves to (540, 617).
        const int top = censorMarkBox_->geometry().bottom() + 16;
        height = std::max(kHeight, top + section_->build(this, top) + 8);
        setFixedSize(kWidth, height);
        done_->move(kWidth - 180, height - 48);
    }
    // The panel is made after the height is known, since its lower-right place scales with the
    // height.
    help_ = new HelpPanel(this, helpPlace(paper.screen, height));

    // At the top-left of the screen.
    move(0, 0);
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::placeWithoutLocation(QWidget* tieFrame, QWidget* weightFrame,
                                          QWidget* confidenceCaption, QWidget* censorMarkCaption) {
    // Under the Y-axis list, left of the help panel: the paper's own frame, then the tie and
    // weighting frames side by side, the level and the censor mark.
    int y = 278;
    constexpr int kFrameWidth = 166;
    // A paper's own choice frame takes the first row, two frame widths plus the 8-pixel gap, and
    // pushes everything else down by 64.
    if (const ChoiceFrame* choice = paper_.screen.choice) {
        QGroupBox* choiceFrame = frame(this, "Frame4", std::string(choice->title).c_str(),
                                       QRect(16, y, 2 * kFrameWidth + 8, 56));
        firstChoice_ = optionButton("Option4_0", std::string(choice->options[0]).c_str(),
                                    choiceFrame, QRect(12, 24, 140, 24));
        secondChoice_ = optionButton("Option4_1", std::string(choice->options[1]).c_str(),
                                     choiceFrame, QRect(170, 24, 140, 24));
        watch(firstChoice_, SettingsControl::Option4);
        watch(secondChoice_, SettingsControl::Option4);
        y += 64;
    }
    // The tie and weighting frames shrink to 166 pixels each and sit side by side, with their
    // buttons narrowed to fit.
    tieFrame->setGeometry(16, y, kFrameWidth, 56);
    pessimistic_->setGeometry(10, 24, 74, 24);
    optimistic_->setGeometry(86, 24, 74, 24);
    weightFrame->setGeometry(24 + kFrameWidth, y, kFrameWidth, 56);
    noWeighting_->setGeometry(10, 24, 90, 24);
    weighted_->setGeometry(102, 24, 60, 24);
    y += 68;
    confidenceCaption->setVisible(paper_.screen.confidenceLevel);
    confidenceBox_->setVisible(paper_.screen.confidenceLevel);
    // The confidence row takes 34 pixels only when it is shown; otherwise the censor mark moves up
    // into its place.
    if (paper_.screen.confidenceLevel) {
        confidenceCaption->move(16, y);
        confidenceBox_->move(kFieldLeft, y);
        y += 34;
    }
    censorMarkCaption->move(16, y);
    censorMarkBox_->move(kFieldLeft, y);
    // 設定完了 goes to the base-height corner; a program section, placed after this call, moves it
    // again.
    done_->move(kWidth - 180, kHeight - 48);
}

QLineEdit* SettingsWindow::textBox(const char* name, const QRect& place) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(boxFont());
    // A box's whole text is selected when it takes focus, so typing replaces it.
    selectAllOnFocus(box);
    return box;
}

QRadioButton* SettingsWindow::optionButton(const char* name, const char* text, QWidget* frame,
                                           const QRect& place) {
    auto* button = new QRadioButton(QString::fromUtf8(text), frame);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(captionFont());
    return button;
}

void SettingsWindow::watch(QWidget* widget, SettingsControl which) {
    // A widget registered again keeps only its last key, and several widgets may share one key.
    controls_[widget] = which;
    widget->installEventFilter(this);
}

// Maps a key to the widget that takes focus for it; for a radio pair that is the checked button.
QWidget* SettingsWindow::control(SettingsControl which) const {
    using C = SettingsControl;
    switch (which) {
        case C::Text1:
            return titleBox_;
        case C::Text8:
            return dataFormBox_;
        case C::Text3:
            return xMinBox_;
        case C::Text2:
            return xMaxBox_;
        case C::Text4:
            return unitBox_;
        case C::List1:
            return yRangeList_;
        case C::List2:
            return labelPositionList_;
        case C::Option3:
            return gammaAutomatic_->isChecked() ? gammaAutomatic_ : gammaManual_;
        case C::Text5:
            return gammaBox_;
        case C::Option4:
            // Without a choice frame Option4 has no widget, and the focus falls to 設定完了.
            if (firstChoice_) {
                return firstChoice_->isChecked() ? firstChoice_ : secondChoice_;
            }
            return done_;
        // On a screen with a frame of its own Enter goes to the selected option of each frame.
        case C::Option1:
            // Without a choice frame the tie key always focuses 悲観法, even while 楽観法 is checked;
            // with one, it focuses the checked button.
            return firstChoice_ && optimistic_->isChecked() ? optimistic_ : pessimistic_;
        case C::Option2:
            return firstChoice_ && weighted_->isChecked() ? weighted_ : noWeighting_;
        case C::Text6:
            return confidenceBox_;
        case C::Text7:
            return censorMarkBox_;
        case C::Done:
            return done_;
    }
    // Reached only for a value outside the listed keys.
    return done_;
}

void SettingsWindow::focusControl(SettingsControl which) {
    control(which)->setFocus(Qt::OtherFocusReason);
}

void SettingsWindow::showHelp(SettingsControl which) {
    // The help lines depend on the paper's screen as well as on the control.
    const auto lines = settingsHelpLines(which, paper_.screen);
    if (lines.empty()) {
        return;  // "設定完了" leaves the last help in place
    }
    help_->showLines(lines);
}

void SettingsWindow::setGammaAutomatic(bool automatic) {
    gammaAutomatic_->setChecked(automatic);
    gammaManual_->setChecked(!automatic);
    // The box can be edited only in manual mode.
    gammaBox_->setEnabled(!automatic);
    // The box shows what the screen would show on opening in this mode.
    if (automatic) {
        gammaBox_->setText(toQString(kAutomaticGammaText));
    } else if (gammaTextMeansAutomatic(text(gammaBox_))) {
        gammaBox_->setText(toQString(shortestNumber(settings_.gamma)));
    }
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    // Objects that were not registered through watch go straight to QWidget.
    const auto found = controls_.find(watched);
    if (found == controls_.end()) {
        return QWidget::eventFilter(watched, event);
    }
    const SettingsControl which = found->second;
    switch (event->type()) {
        case QEvent::FocusIn:
            showHelp(which);
            break;
        case QEvent::FocusOut:
            if (which == SettingsControl::Text5) {
                // Leaving the γ box derives the mode from its text: text that means automatic
                // checks 自動計算 and disables the box.
                setGammaAutomatic(gammaTextMeansAutomatic(text(gammaBox_)));
            } else if (which == SettingsControl::Text6) {
                // Leaving the confidence box replaces its text with the form that
                // confidenceTextOnLeave returns for it.
                confidenceBox_->setText(toQString(confidenceTextOnLeave(text(confidenceBox_))));
            }
            break;
        case QEvent::KeyPress:
            // Enter on "設定完了" presses it; on any other control it moves the focus on.
            if (isEnterKey(event) && which == SettingsControl::Text7 && section_) {
                section_->firstControl()->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (isEnterKey(event) && which != SettingsControl::Done) {
                // The next control depends on whether 自動計算 is checked and on the paper's screen,
                // as nextFocus is given both.
                focusControl(nextFocus(which, gammaAutomatic_->isChecked(), paper_.screen));
                // Returning true keeps the control from handling Enter itself.
                return true;
            }
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void SettingsWindow::showSettings() {
    // Every control is refilled from the current settings each time the screen is shown, so edits
    // that were never confirmed are lost.
    const SettingsForm shown = settingsForm(settings_);
    titleBox_->setText(toQString(shown.title));
    dataFormBox_->setText(toQString(shown.dataForm));
    xMinBox_->setText(toQString(shown.xMin));
    xMaxBox_->setText(toQString(shown.xMax));
    unitBox_->setText(toQString(shown.unit));
    yRangeList_->setCurrentRow(shown.yRangeIndex);
    labelPositionList_->setCurrentRow(shown.labelPositionIndex);
    // The γ text is set first; setGammaAutomatic may then replace it with the automatic text or,
    // in manual mode, with settings_.gamma when the text means automatic.
    gammaBox_->setText(toQString(shown.gamma));
    setGammaAutomatic(shown.gammaAutomatic);
    if (firstChoice_) {
        firstChoice_->setChecked(shown.firstChoice);
        secondChoice_->setChecked(!shown.firstChoice);
    }
    pessimistic_->setChecked(shown.pessimistic);
    optimistic_->setChecked(!shown.pessimistic);
    noWeighting_->setChecked(shown.noWeighting);
    weighted_->setChecked(!shown.noWeighting);
    confidenceBox_->setText(toQString(shown.confidence));
    censorMarkBox_->setText(toQString(shown.censorMark));
    if (section_) {
        section_->showSettings();
    }

    // showNormal also restores a minimized window; the focus and the help start on the title box.
    showNormal();
    raise();
    activateWindow();
    focusControl(SettingsControl::Text1);
    showHelp(SettingsControl::Text1);
}

// Only the raw text and choices are collected here; checking and converting them is left to
// confirmSettings.
SettingsForm SettingsWindow::form() const {
    SettingsForm f;
    f.title = text(titleBox_);
    f.dataForm = text(dataFormBox_);
    f.xMin = text(xMinBox_);
    f.xMax = text(xMaxBox_);
    f.unit = text(unitBox_);
    f.yRangeIndex = yRangeList_->currentRow();
    f.labelPositionIndex = labelPositionList_->currentRow();
    f.gammaAutomatic = gammaAutomatic_->isChecked();
    f.gamma = text(gammaBox_);
    // Without a choice frame firstChoice is always true.
    f.firstChoice = !secondChoice_ || !secondChoice_->isChecked();
    f.pessimistic = pessimistic_->isChecked();
    f.noWeighting = noWeighting_->isChecked();
    f.confidence = text(confidenceBox_);
    f.censorMark = text(censorMarkBox_);
    return f;
}

void SettingsWindow::confirm() {
    const SettingsConfirmation result =
        confirmSettings(form(), settings_, !confirmedOnce_, paper_.screen, paper_.timeAxis);
    if (!result.ok()) {
        messages_.show(this, toQString(inputErrorText(result.error)));
        // The focus moves to the control that confirmSettings names for the error.
        focusControl(result.focus);
        return;
    }
    // The section is checked only after the paper's own fields pass, and it reports its own
    // errors.
    if (section_ && !section_->confirm(messages_, this)) {
        return;
    }
    confirmedOnce_ = true;
    hide();
    // The signal is emitted after hide, so the receiver opens the editor with the settings screen
    // already gone.
    emit confirmed(result.normalizeData);
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    // confirm hides the window without closing it, so only a real close reaches here; closedByUser
    // therefore means the screen was left without 設定完了.
    event->accept();
    emit closedByUser();
}

}  // namespace zavi
