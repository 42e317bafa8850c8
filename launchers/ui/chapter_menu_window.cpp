/*
 * Builds the chapter menu window on a fixed blue area and keeps its list in step with a
 * ChapterMenu model. Enter, caught by an event filter, and a double click both call
 * chooseSelectedLine. That method passes the current row to menu_.choose and then either rebuilds
 * the list with showLines or starts the chosen program from the context's folder. The File menu
 * opens DsizeDialog. In that dialog, Enter in the text box only validates and moves focus to OK,
 * while OK validates, writes the setting and accepts only after a successful write.
 */
#include "launchers/ui/chapter_menu_window.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "common/core/settings_store.h"
#include "common/ui/about_box.h"
#include "common/ui/japanese_fonts.h"
#include "common/ui/messages.h"
#include "common/ui/program_launcher.h"
#include "common/ui/standard_menus.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

namespace {

// Adds font and text colour to placedLabel, which names, places and aligns the label; top-left
// alignment is the default.
QLabel* styledLabel(QWidget* parent, const char* name, const QString& text, const QFont& font,
                    const QColor& color, const QRect& place,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop) {
    QLabel* label = placedLabel(parent, name, text, place, alignment);
    label->setFont(font);
    setTextColor(label, color);
    return label;
}

}  // namespace

ChapterMenuWindow::ChapterMenuWindow(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    setObjectName("ZaviMnu0");
    setWindowTitle(toQString(context_.identity().title));

    // The 640 by 440 area is fixed, so every child below is placed by absolute coordinates on it.
    auto* area = new QWidget(this);
    area->setObjectName("ZaviMnu0Area");
    area->setFixedSize(640, 440);
    setBackgroundColor(area, QColor(0, 0, 255));
    setCentralWidget(area);

    styledLabel(area, "Label3", QString::fromUtf8("ＺＡＶＩ"),
                windowsFont(kPMinchoFace, 20.25, true, true), QColor(255, 0, 255),
                QRect(48, 8, 96, 32));
    styledLabel(area, "Label4", QString::fromUtf8("：ヨルクス　Ｗｉｎｄｏｗｓ用プログラム"),
                windowsFont(kPMinchoFace, 14.25, true), Qt::white, QRect(144, 12, 480, 24));

    // The frame is 4 pixels larger on each side than the list at 48,48 537x210 (44+4=48,
    // 545-8=537, 218-8=210), so it shows as a light green border. It is created first so the list
    // lies above it.
    auto* frame = new QFrame(area);
    frame->setObjectName("Shape1");
    frame->setGeometry(44, 44, 545, 218);
    setBackgroundColor(frame, QColor(192, 255, 192));

    list_ = new QListWidget(area);
    list_->setObjectName("SENTAKU");
    list_->setGeometry(48, 48, 537, 210);
    list_->setFont(windowsFont(kGothicFace, 12));
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The filter sees Return before the list does, so Enter chooses the line instead of reaching
    // the list's own key handling.
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { chooseSelectedLine(); });

    styledLabel(area, "Label1_0",
                QString::fromUtf8("【プログラム選択】　マウスで選択し、[RETURN]キーまたは"),
                windowsFont(kPGothicFace, 15.75), Qt::white, QRect(48, 272, 537, 24));
    styledLabel(area, "Label1_1", QString::fromUtf8("ダブルクリックで決定してください。"),
                windowsFont(kPGothicFace, 15.75), Qt::white, QRect(48, 296, 537, 24),
                Qt::AlignRight | Qt::AlignTop);
    styledLabel(area, "Label2", QString::fromUtf8("ＺＡＶＩ"),
                windowsFont(kPMinchoFace, 60, true, true), QColor(255, 255, 0),
                QRect(344, 344, 296, 89));

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* settings = file->addAction(QString::fromUtf8("設定(&S)"));
    settings->setObjectName("mnuSettings");
    connect(settings, &QAction::triggered, this, &ChapterMenuWindow::openSettings);
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    connect(quit, &QAction::triggered, this, &QWidget::close);
    addHelpMenu(menuBar(), [this] { openAboutBox(context_, this); });

    // Placed at the screen's top-left; showLines then fills the list with the twelve chapter lines
    // of the menu's start state.
    move(0, 0);
    showLines();
}

void ChapterMenuWindow::showLines() {
    // The whole list is rebuilt after every state change, since a chapter list and a topic list
    // share no lines.
    list_->clear();
    // Lines as tall as the 12-point font, so that all twelve chapters fit the list.
    const QSize lineSize(0, QFontMetrics(list_->font()).height());
    for (const std::string& line : menu_.lines()) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), list_);
        item->setSizeHint(lineSize);
    }
    // Row 0 is selected after each rebuild, so Enter right after a change chooses the first line.
    list_->setCurrentRow(0);
}

void ChapterMenuWindow::chooseSelectedLine() {
    // Row -1, when nothing is selected, or a row beyond the list gives Nothing.
    const ChapterMenuAction action = menu_.choose(list_->currentRow());
    switch (action.kind) {
        case ChapterMenuAction::Kind::Nothing:
            break;
        case ChapterMenuAction::Kind::ShowTopics:
        // menu_.choose has already switched its state, so only the list needs redrawing.
        case ChapterMenuAction::Kind::ShowChapters:
            showLines();
            break;
        case ChapterMenuAction::Kind::Launch: {
            const QString path =
                QString::fromStdString(launchPath(context_.folder().toStdString(), action.code));
            if (context_.launcher().exists(path)) {
                // A program that exists but fails to start is not reported separately.
                context_.launcher().start(path);
            } else {
                context_.messages().show(this, QString::fromUtf8("プログラムがありません"),
                                         MessageIcon::Error);
            }
            break;
        }
    }
}

bool ChapterMenuWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only Enter on the list is consumed; every other event, other keys included, goes on to
    // QMainWindow.
    if (watched == list_ && isEnterKey(event)) {
        chooseSelectedLine();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void ChapterMenuWindow::openSettings() {
    auto* dialog = new DsizeDialog(context_.messages(), context_.settings(), this);
    // WA_DeleteOnClose frees the dialog when it closes. open() returns at once, with the dialog
    // blocking only this window, so each Settings choice makes a new dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->open();
}

DsizeDialog::DsizeDialog(Messages& messages, const SettingsStore& settings, QWidget* owner)
    : QDialog(owner, kFixedDialogFlags), messages_(messages), settings_(settings) {
    setObjectName("ZaviMnu1");
    // The title is the suite application name, the same name used as the settings application key
    // below.
    setWindowTitle(QString::fromLatin1(kSuiteApplication.data(), kSuiteApplication.size()));
    setFixedSize(312, 166);

    auto* title = new QLabel(QString::fromUtf8("ＺＡＶＩプログラム設定"), this);
    title->setObjectName("lbTitle");
    title->setFont(windowsFont(kPMinchoFace, 14.25));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(8, 8, 296, 24);

    auto* rule = new QFrame(this);
    rule->setObjectName("Line1");
    rule->setFrameShape(QFrame::HLine);
    rule->setLineWidth(2);
    rule->setGeometry(8, 34, 296, 4);

    auto* caption = new QLabel(QString::fromUtf8("データの最大件数"), this);
    caption->setObjectName("Label0");
    caption->setGeometry(16, 48, 120, 22);

    text_ = new QLineEdit(this);
    text_->setObjectName("Text1");
    text_->setGeometry(144, 46, 96, 24);
    text_->setAlignment(Qt::AlignRight);
    // The box starts with the stored Dsize, or kDefaultDsize as text when the key is absent.
    text_->setText(QString::fromStdString(settings_.read(
        kSuiteApplication, kSettingsSection, kDsizeKey, std::to_string(kDefaultDsize))));
    text_->installEventFilter(this);
    selectAllOnFocus(text_);

    auto* note =
        new QLabel(QString::fromUtf8(
                       "確率紙プロットで入力できる最大件数です。(999～3000の値が指定できます。)"),
                   this);
    note->setObjectName("Label1");
    note->setWordWrap(true);
    note->setGeometry(16, 76, 280, 40);

    ok_ = new QPushButton(QString::fromUtf8("ＯＫ"), this);
    ok_->setObjectName("Command1");
    ok_->setGeometry(40, 126, 100, 28);
    // OK is the default button, which is why the event filter must consume Return in the text box.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &DsizeDialog::confirm);

    auto* cancel = new QPushButton(QString::fromUtf8("キャンセル"), this);
    cancel->setObjectName("Command2");
    cancel->setGeometry(172, 126, 100, 28);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    text_->setFocus();
}

// Shared by Enter and OK. On a rejected value it states the range, empties the box and puts focus
// back there for a new entry.
std::optional<int> DsizeDialog::checkedValue() {
    const auto value = Dsize_Check(text_->text().toStdString());
    if (!value) {
        messages_.show(this, QString::fromUtf8("指定できるのは999～7000の値です"));
        text_->clear();
        text_->setFocus();
    }
    return value;
}

void DsizeDialog::confirm() {
    const auto value = checkedValue();
    if (!value) {
        return;
    }
    // Only the rounded integer is stored, e.g. 999.5 is saved as 1000. If the write fails, the
    // dialog stays open with an error and is not accepted.
    if (!settings_.write(kSuiteApplication, kSettingsSection, kDsizeKey, std::to_string(*value))) {
        messages_.show(this, QString::fromUtf8("設定を保存できませんでした。"), MessageIcon::Error);
        return;
    }
    accept();
}

bool DsizeDialog::eventFilter(QObject* watched, QEvent* event) {
    // Return is consumed whether or not the value passes, so it never reaches the default OK
    // button and never saves.
    if (watched == text_ && isEnterKey(event)) {
        if (checkedValue()) {
            ok_->setFocus();  // nothing is saved yet
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace zavi
