/*
 * Builds the distribution demonstration menu and routes every way of choosing through Choose. A
 * clickable label per kDemoChoices entry, the Run menu entries, Exit and Enter in the number box
 * all pass a number to Choose. The close number shuts the window, and numbers outside 1 to
 * kDemoChoiceCount are ignored. Otherwise resolveProgram looks for the entry's program beside this
 * program's folder, then in the current directory, and a warning naming the choice's label is
 * shown when neither holds it.
 */
#include "launchers/ui/demo_menu_window.h"

#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "common/ui/clickable_label.h"
#include "common/ui/japanese_fonts.h"
#include "common/ui/messages.h"
#include "common/ui/program_launcher.h"
#include "common/ui/widget_helpers.h"
#include "launchers/core/demo_menu.h"

namespace zavi {

namespace {

// The stylesheet selector names this frame by object name, so the fill and the 1-pixel blue border
// apply to it alone and not to widgets inside it; fill.name() gives the colour as #rrggbb.
QFrame* shape(QWidget* parent, const char* name, const QRect& place, const QColor& fill) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setGeometry(place);
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1 { background-color: %2; border: 1px solid #0000ff; }")
            .arg(QString::fromLatin1(name), fill.name()));
    return frame;
}

}  // namespace

DemoMenuWindow::DemoMenuWindow(ProgramContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context) {
    setObjectName("ZV02Mu00");
    setWindowTitle(toQString(context_.identity().title));

    auto* area = new QWidget(this);
    area->setFixedSize(632, 380);
    setCentralWidget(area);

    shape(area, "Shape1", QRect(48, 40, 543, 320), QColor(0, 255, 0));
    // Shape2 lies inside Shape1, leaving Shape1's green visible above and below it as bands for
    // the heading and the prompt.
    shape(area, "Shape2", QRect(48, 80, 543, 240), QColor(0, 255, 255));

    auto* heading = new QLabel(QString::fromUtf8("確  率  分  布  モ  デ  ル"), area);
    heading->setObjectName("Label0");
    heading->setFont(windowsFont(kGothicFace, 15.75));
    heading->setAlignment(Qt::AlignCenter);
    setBackgroundColor(heading, QColor(0, 255, 0));
    heading->setGeometry(176, 48, 288, 24);

    for (const DemoChoice& choice : kDemoChoices) {
        auto* label = new ClickableLabel(toQString(choice.label), area);
        label->setObjectName(QStringLiteral("Label%1").arg(choice.number));
        label->setFont(windowsFont(kGothicFace, 12));
        label->setCursor(Qt::PointingHandCursor);
        // Choices fill two columns of five: 1 to 5 at x 72, the rest at x 328, each row 40 pixels
        // below the last. Choice 7 gets row 1, so x 328 and y 144.
        const int row = (choice.number - 1) % 5;
        const int x = choice.number <= 5 ? 72 : 328;
        label->setGeometry(x, 104 + 40 * row, 248, 24);
        // n is captured by value, so each label keeps its own number.
        connect(label, &ClickableLabel::clicked, this, [this, n = choice.number] { Choose(n); });
    }

    auto* prompt = new QLabel(QString::fromUtf8("任意の番号を入力して下さい"), area);
    prompt->setObjectName("Label11");
    prompt->setFont(windowsFont(kGothicFace, 14.25));
    setTextColor(prompt, QColor(0, 0, 255));
    setBackgroundColor(prompt, QColor(0, 255, 0));
    prompt->setGeometry(112, 328, 272, 24);

    number_ = new QLineEdit(area);
    number_->setObjectName("Text1");
    number_->setGeometry(392, 327, 64, 26);
    number_->installEventFilter(this);

    auto* corner = new QLabel(QStringLiteral("ZAVI0200 MENU"), area);
    corner->setObjectName("Label12");
    setTextColor(corner, QColor(255, 0, 0));
    corner->setAlignment(Qt::AlignRight | Qt::AlignTop);
    corner->setGeometry(464, 16, 127, 20);

    QMenu* file = menuBar()->addMenu(QString::fromUtf8("ファイル(&F)"));
    QAction* quit = file->addAction(QString::fromUtf8("終了(&E)"));
    quit->setObjectName("mnuExit");
    // Exit goes through Choose with the close number, the same path as typing it in the box.
    connect(quit, &QAction::triggered, this, [this] { Choose(kCloseDemoMenuChoice); });
    QMenu* run = menuBar()->addMenu(QString::fromUtf8("実行(&R)"));
    for (const DemoChoice& choice : kDemoChoices) {
        // Choices without menu text get a label but no Run entry.
        if (choice.menuEntry.empty()) {
            continue;
        }
        QAction* entry = run->addAction(toQString(choice.menuEntry));
        entry->setObjectName(QStringLiteral("mnuRun%1").arg(choice.number));
        connect(entry, &QAction::triggered, this, [this, n = choice.number] { Choose(n); });
    }
    number_->setFocus();
}

// The empty string tells Choose that neither place has the file.
QString DemoMenuWindow::resolveProgram(const QString& name) const {
    const QString beside = QDir(context_.folder()).filePath(name);
    if (context_.launcher().exists(beside)) {
        return beside;
    }
    const QString current = QDir::current().filePath(name);
    return context_.launcher().exists(current) ? current : QString();
}

void DemoMenuWindow::Choose(int choice) {
    // The close number is checked before the range, so it closes the menu even though it is no
    // demonstration.
    if (choice == kCloseDemoMenuChoice) {
        close();
        return;
    }
    if (choice < 1 || choice > kDemoChoiceCount) {
        return;
    }
    // Choice n reads entry n-1, so choice 3 uses kDemoChoices[2].
    const DemoChoice& entry = kDemoChoices[static_cast<std::size_t>(choice - 1)];
    const QString path = resolveProgram(toQString(entry.program));
    if (path.isEmpty()) {
        // The warning quotes the choice's own label in brackets and carries the program title as
        // caption.
        context_.messages().show(this,
                                 QString::fromUtf8("「") + toQString(entry.label) +
                                     QString::fromUtf8("」のプログラムがありません"),
                                 MessageIcon::Warning, toQString(context_.identity().title));
        return;
    }
    context_.launcher().start(path);  // other start failures are not reported
}

bool DemoMenuWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == number_) {
        if (isEnterKey(event)) {
            const auto choice = typedDemoChoice(number_->text().toStdString());
            // The box is emptied on every Enter, valid or not, and before Choose may close the
            // window.
            number_->clear();
            if (choice) {
                Choose(*choice);
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zavi
