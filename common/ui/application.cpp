#include "common/ui/application.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>

#include "common/ui/japanese_fonts.h"

namespace zavi {

void setUpApplication(const ProgramIdentity& program) {
    installJapaneseFontSubstitutions();
    QApplication::setApplicationName(QString::fromUtf8(std::string(program.code)));
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2.%3").arg(program.major).arg(program.minor).arg(program.revision));
    QApplication::setWindowIcon(suiteIcon());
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
