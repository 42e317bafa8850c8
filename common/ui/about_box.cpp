#include "common/ui/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/ui/application.h"
#include "common/ui/messages.h"
#include "common/ui/program_launcher.h"

namespace zavi {

namespace {

QLabel* placedLabel(QWidget* parent, const char* name, const QRect& place, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// One half of the etched separator across the box.
void separatorLine(QWidget* parent, const char* name, int y, int height, const QColor& color) {
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setGeometry(8, y, 375, height);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, color);
    line->setPalette(palette);
}

}  // namespace

AboutBox::AboutBox(const ProgramIdentity& program, ProgramLauncher& launcher, Messages& messages,
                   QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      launcher_(launcher),
      messages_(messages) {
    setObjectName("frmAbout");
    setWindowTitle(QString::fromUtf8(versionBoxCaption(program)));
    setFixedSize(391, 242);

    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setGeometry(16, 16, 36, 36);
    icon->setAutoFillBackground(true);
    QPalette grey = icon->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    icon->setPalette(grey);
    icon->setAlignment(Qt::AlignCenter);
    icon->setPixmap(suiteIcon().pixmap(32, 32));

    QLabel* title = placedLabel(this, "lblTitle", QRect(72, 16, 273, 32),
                                QString::fromUtf8(std::string(program.title)));
    QFont titleFont = title->font();
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);
    placedLabel(this, "lblVersion", QRect(70, 52, 273, 15),
                QString::fromUtf8(versionBoxVersionLine(program)));
    QLabel* description = placedLabel(this, "lblDescription", QRect(70, 75, 273, 78),
                                      QString::fromUtf8(versionBoxDescription(program)));
    description->setWordWrap(true);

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
    if (!startSystemInformation(launcher_)) {
        messages_.show(this, QString::fromUtf8("現時点ではｼｽﾃﾑ情報を使用できません"));
    }
}

AboutBox* openAboutBox(const ProgramIdentity& program, ProgramLauncher& launcher,
                       Messages& messages, QWidget* owner) {
    auto* box = new AboutBox(program, launcher, messages, owner);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
    return box;
}

}  // namespace zavi
