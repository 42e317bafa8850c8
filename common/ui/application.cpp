#include "common/ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>

#include "common/ui/first_paint_probe.h"
#include "common/ui/japanese_fonts.h"

namespace zavi {

bool installQtJapaneseTranslation() {
    // Once per application: the translator lives as long as the application that owns it.
    const QString name = QStringLiteral("zavi-qtbase-ja");
    if (QCoreApplication::instance() == nullptr) {
        return false;
    }
    if (QCoreApplication::instance()->findChild<QTranslator*>(name) != nullptr) {
        return true;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(name);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void setUpApplication(const ProgramIdentity& program) {
    installJapaneseFontSubstitutions();
    installQtJapaneseTranslation();
    QApplication::setApplicationName(QString::fromUtf8(std::string(program.code)));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(program.major).arg(program.minor).arg(program.revision));
    QApplication::setWindowIcon(suiteIcon());
    exitAfterFirstPaintWhenAsked();
}

QIcon suiteIcon() {
    QPixmap pixmap(64, 64);
    pixmap.fill(QColor(0, 0, 255));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(255, 255, 0));
    QFont font(QStringLiteral("IPAPMincho"));
    font.setPixelSize(52);
    font.setBold(true);
    font.setItalic(true);
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("Z"));
    painter.end();
    return QIcon(pixmap);
}

}  // namespace zavi
