// The floor of a program's start-up: a bare Qt Widgets window that shows one Japanese label in
// the suite's face, and nothing else. scripts/compare-start-up times the programs' first paint
// against it.
#include <QApplication>
#include <QFont>
#include <QLabel>

#include "common/ui/first_paint_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zavi::exitAfterFirstPaintWhenAsked();
    QLabel label(QString::fromUtf8("信頼性工学"));
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(21);
    label.setFont(font);
    label.show();
    return app.exec();
}
