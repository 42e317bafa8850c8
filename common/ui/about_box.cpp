/*
 * Builds the version box as a fixed-size dialog whose children all sit at fixed pixel positions.
 * It holds the suite's icon, the program's title, version line and description, an etched
 * separator, an OK button and a button that starts the system-information tool. openAboutBox shows
 * it window-modal without waiting and leaves it to delete itself when closed. When the tool cannot
 * be started, the box reports this through the Messages service it was given.
 */
#include "common/ui/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/ui/application.h"
#include "common/ui/messages.h"
#include "common/ui/program_context.h"
#include "common/ui/program_launcher.h"
#include "common/ui/widget_helpers.h"

namespace zavi {

namespace {

// One half of the etched separator across the box.
void separatorLine(QWidget* parent, const char* name, int y, int height, const QColor& color) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    // The line starts 8 px in and is 375 px wide, so it leaves 8 px on each side of the 391 px box
    // (8 + 375 + 8).
    line->setGeometry(8, y, 375, height);
    setBackgroundColor(line, color);
}

}  // namespace

AboutBox::AboutBox(const ProgramIdentity& program, ProgramLauncher& launcher, Messages& messages,
                   QWidget* owner)
    : QDialog(owner, kFixedDialogFlags), launcher_(launcher), messages_(messages) {
    setObjectName("frmAbout");
    setWindowTitle(QString::fromUtf8(versionBoxCaption(program)));
    setFixedSize(391, 242);

    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setGeometry(16, 16, 36, 36);
    setBackgroundColor(icon, QColor(192, 192, 192));
    icon->setAlignment(Qt::AlignCenter);
    // The 32 px pixmap is centred in the 36 px grey square, which leaves a 2 px grey rim.
    icon->setPixmap(suiteIcon().pixmap(32, 32));

    QLabel* title = placedLabel(this, "lblTitle", toQString(program.title), QRect(72, 16, 273, 32));
    QFont titleFont = title->font();
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    placedLabel(this, "lblVersion", toQString(versionBoxVersionLine(program)),
                QRect(70, 52, 273, 15));
    QLabel* description = placedLabel(
        this, "lblDescription", toQString(versionBoxDescription(program)), QRect(70, 75, 273, 78));
    description->setWordWrap(true);

    // The dark 1 px line lies directly above the light 2 px one, and together they draw the etched
    // groove.
    separatorLine(this, "Line1_1", 162, 1, QColor(128, 128, 128));
    separatorLine(this, "Line1_0", 163, 2, QColor(255, 255, 255));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setGeometry(283, 175, 98, 23);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);  // Esc rejects, which also closes

    auto* sysInfo = new QPushButton(QString::fromUtf8("ｼｽﾃﾑ情報(&S)..."), this);
    sysInfo->setObjectName("cmdSysInfo");
    sysInfo->setGeometry(284, 205, 97, 23);
    connect(sysInfo, &QPushButton::clicked, this, &AboutBox::startSystemInformationOrSay);
}

void AboutBox::startSystemInformationOrSay() {
    // On failure the box stays open, and the message takes the box as its parent.
    if (!startSystemInformation(launcher_)) {
        messages_.show(this, QString::fromUtf8("現時点ではｼｽﾃﾑ情報を使用できません"));
    }
}

AboutBox* openAboutBox(const ProgramIdentity& program, ProgramLauncher& launcher,
                       Messages& messages, QWidget* owner) {
    auto* box = new AboutBox(program, launcher, messages, owner);
    // Because of this attribute, the returned pointer is valid only until the box is closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // open() shows the box and returns at once, unlike exec().
    box->open();
    return box;
}

AboutBox* openAboutBox(const ProgramContext& context, QWidget* owner) {
    // The context's services are passed by reference, so the context must outlive the box.
    return openAboutBox(context.identity(), context.launcher(), context.messages(), owner);
}

}  // namespace zavi
